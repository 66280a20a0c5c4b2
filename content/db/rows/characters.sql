-- Characters and enemies. Row 0 is the hero; every row names all five base stats (their sum
-- is a divisor) and is_possible_party (NULL would read as recruitable).

INSERT INTO table_character (no, name, sex, file_source, growth_type, lv_up_bonus, lv,
  atk, def, matk, mdef, agi,
  master_skill_no_1_t, master_skill_no_1_b, master_skill_no_2_t, master_skill_no_2_b,
  master_skill_no_3_t, master_skill_no_3_b, master_skill_no_4_t, master_skill_no_4_b,
  battle_file_source, ai, actions, option_hp, option_mp, resists, option_money, option_exp,
  drop_detail, is_possible_party)
VALUES
-- The party side: the hero, a recruit and the landlady of the second playthrough.
(0, '主角', '男', 'charas/player_male.png', 6, '3:[6,7],5:[7,9]', 1,
  10, 10, 10, 10, 10,  1, 1, 0, 0, 0, 0, 0, 0,
  NULL, NULL, 1, 0, 0, NULL, 0, 0, NULL, 1),
(1, '莉娜', '女', 'charas/lina.png', 3, '4:[3,8]', 1,
  6, 8, 14, 12, 10,  3, 3, 0, 0, 0, 0, 0, 0,
  NULL, NULL, 1, 0, 0, NULL, 0, 0, NULL, 1),
(2, '房东', '女', 'charas/landlady.png', 6, NULL, 1,
  10, 10, 10, 10, 10,  7, 1, 0, 0, 0, 0, 0, 0,
  NULL, NULL, 1, 0, 0, NULL, 0, 0, NULL, 1),
-- The enemies of the cave.
(10, '史莱姆', NULL, NULL, 0, NULL, 1,
  4, 3, 2, 3, 3,  3, 1, 0, 0, 0, 0, 0, 0,
  'charas/enemy/slime.png', NULL, 1, 0, 0, NULL, 0, 0,
  '道具:[1]:30', 0),
(11, '蝙蝠', NULL, NULL, 0, NULL, 2,
  5, 2, 3, 2, 9,  2, 1, 2, 5, 0, 0, 0, 0,
  'charas/enemy/bat_CHIP_.png', '1,2,-4', 1, 0, 0, NULL, 0, 0,
  '技能:[2,5]:10', 0),
(12, '小哥布林', '男', 'charas/goblin.png', 1, '6:[6,10]', 2,
  7, 5, 2, 3, 5,  1, 1, 1, 10, 0, 0, 0, 0,
  'charas/enemy/goblin.png', '1,2', 1, 0, 0, '5', 0, 0,
  '道具:[8]:15
技能:[1,10]:5', 1),
(13, '毒蘑菇', NULL, NULL, 0, NULL, 1,
  3, 2, 5, 4, 2,  5, 5, 0, 0, 0, 0, 0, 0,
  'charas/enemy/mushroom.png', '1', 1, 0, 20, NULL, 0, 0,
  '道具:[4]:30
稀有货币:[4]:90', 0),
(20, '洞窟之主', NULL, NULL, 0, NULL, 5,
  60, 8, 10, 8, 1,  5, 20, 5, 10, 0, 0, 0, 0,
  'charas/enemy/boss.png', '1', 1, 20, 0, '2,3,4,5,6,7', 300, 120,
  '道具:[5]:100
稀有货币:[3]:100', 0),
-- The last battle: 30 is the final phase, 31 to 34 the phases before it.
(30, '负面感情', NULL, NULL, 0, NULL, 6,
  12, 6, 16, 6, 4,  9, 2, 4, 2, 6, 2, 0, 0,
  'charas/enemy/negative.png', '1,2,3', 1, 40, 0, NULL, 500, 200,
  '稀有货币:[10]:100', 0),
(31, '悲伤之影', NULL, NULL, 0, NULL, 3,
  5, 4, 8, 4, 3,  3, 2, 0, 0, 0, 0, 0, 0,
  'charas/enemy/shadow_blue.png', '1', 1, 12, 0, NULL, 0, 0, NULL, 0),
(32, '愤怒之影', NULL, NULL, 0, NULL, 3,
  9, 3, 3, 3, 6,  1, 1, 0, 0, 0, 0, 0, 0,
  'charas/enemy/shadow_red.png', '1', 2, 10, 0, NULL, 0, 0, NULL, 0),
(33, '恐惧之影', NULL, NULL, 0, NULL, 3,
  6, 4, 6, 4, 5,  5, 6, 0, 0, 0, 0, 0, 0,
  'charas/enemy/shadow_black.png', '1,-1', 1, 10, 0, NULL, 0, 0, NULL, 0),
(34, '嫉妒之影', NULL, NULL, 0, NULL, 3,
  6, 5, 7, 5, 4,  2, 11, 2, 1, 0, 0, 0, 0,
  'charas/enemy/shadow_green.png', '1,2', 1, 14, 0, NULL, 0, 0, NULL, 0);

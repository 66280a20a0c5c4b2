-- Maps. The banner shows a name up to its first ':'; 虚无之间 has no music of its own (its auto
-- event plays it).

INSERT INTO table_map (map_name, map_file, map_bgm, encount, enemy_groups, battle_staging)
VALUES
('开篇', 'opening.tmx', 'home', 0.0, NULL, 3),
('银冠镇', 'town.tmx', 'town', 0.0, NULL, 3),
('北方洞窟:一层', 'cave1.tmx', 'cave', 10.0, '1,2,3', 1),
('北方洞窟:深处', 'cave2.tmx', 'cave', 0.0, NULL, 2),
('虚无之间', 'void.tmx', '', 0.0, NULL, 9);

-- Battle stagings and enemy groups. Empty enemy slots are -1, never NULL.

INSERT INTO table_battle_staging (no, encount_bgm, encount_duration, battle_bgm, battle_background, fanfare_bgm, fanfare_duration, win_bgm)
VALUES
(1, 'encount', 1.3, 'battle', 'cave.png', 'fanfare', 3.0, 'win'),
(2, 'encount_boss', 1.5, 'boss', '[96,0,96]', 'fanfare', 3.0, 'win'),
(3, 'encount', 0.2, 'battle', '', NULL, 0.0, NULL),
(9, 'encount_boss', 2.0, 'last_battle', '', 'fanfare', 4.0, 'win');

INSERT INTO table_battle_enemy_group (no, enemy_no_1, enemy_no_2, enemy_no_3, enemy_no_4)
VALUES
(1, 10, -1, -1, -1),
(2, -1, 11, -1, 11),
(3, 10, 12, 13, 10),
(10, 20, -1, -1, -1),
-- The last battle: a hand-over naming 920 fights 926 to 929, then 920.
(920, 30, -1, -1, -1),
(926, 31, -1, -1, -1),
(927, 32, 32, -1, -1),
(928, 33, -1, 33, -1),
(929, 34, -1, -1, -1),
-- Not reachable in play: a character without a master row, and a battle without enemies.
(98, 97, -1, -1, -1),
(99, -1, -1, -1, -1);

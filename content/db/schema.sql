-- The master database: every table and column the game reads.
-- Keep to what SQLite 3.8 understands (no STRICT, UPSERT, RETURNING, window functions).
-- `no` is INTEGER PRIMARY KEY everywhere so that text literals compare and sort as numbers.

CREATE TABLE table_character (
  no                  INTEGER PRIMARY KEY,   -- 0 is the hero
  name                TEXT,
  sex                 TEXT,                  -- '男' or '女'
  file_source         TEXT,                  -- chip sheet, e.g. 'charas/lina.png'
  growth_type         INTEGER,               -- growth type 0..6
  lv_up_bonus         TEXT,                  -- e.g. '3:[6,7],5:[7,9]'
  lv                  INTEGER,               -- level as an enemy
  atk INTEGER, def INTEGER, matk INTEGER, mdef INTEGER, agi INTEGER,
  master_skill_no_1_t INTEGER, master_skill_no_1_b INTEGER,
  master_skill_no_2_t INTEGER, master_skill_no_2_b INTEGER,
  master_skill_no_3_t INTEGER, master_skill_no_3_b INTEGER,
  master_skill_no_4_t INTEGER, master_skill_no_4_b INTEGER,
  battle_file_source  TEXT,                  -- two frames side by side, or a '..._CHIP_.png' sheet
  ai                  TEXT,                  -- comma list: 1..4 slot, -4 escape, other negative guard
  actions             INTEGER,               -- actions per turn (at least 1 used)
  option_hp           INTEGER, option_mp INTEGER,   -- > 0 replaces the computed maximum
  resists             TEXT,                  -- comma list of ailment codes
  option_money        INTEGER, option_exp INTEGER,
  drop_detail         TEXT,                  -- tagged drop lines
  is_possible_party   INTEGER NOT NULL DEFAULT 0  -- NULL would read as recruitable
);

CREATE TABLE table_skill_top (
  no          INTEGER PRIMARY KEY,           -- from 1; 0 means none
  name        TEXT NOT NULL,
  element     TEXT NOT NULL,                 -- '0'..'4'
  rare        INTEGER NOT NULL,
  buy_price   INTEGER NOT NULL DEFAULT 0,
  sell_price  INTEGER NOT NULL DEFAULT 0,
  description TEXT,
  property    TEXT,                          -- '大事な物' or NULL
  effect_no   INTEGER NOT NULL DEFAULT 0     -- read by the capsule shop only
);

CREATE TABLE table_skill_bottom (
  no          INTEGER PRIMARY KEY,
  name        TEXT NOT NULL,
  mp          INTEGER NOT NULL DEFAULT 0,    -- SP cost
  type        TEXT NOT NULL,                 -- two-digit skill type codes, e.g. '05,01'
  value       TEXT,                          -- comma list; shorter than type = padded with its first value
  hit         INTEGER NOT NULL DEFAULT 100,  -- percent
  category    TEXT,                          -- '物理', '特殊' (or empty)
  rare        INTEGER NOT NULL,
  buy_price   INTEGER NOT NULL DEFAULT 0,
  sell_price  INTEGER NOT NULL DEFAULT 0,
  description TEXT,
  property    TEXT,
  effect_no   INTEGER NOT NULL DEFAULT 0     -- row of table_skill_effect
);

CREATE TABLE table_skill_effect (
  no INTEGER PRIMARY KEY,
  effect_1 TEXT, effect_2 TEXT, effect_3 TEXT, effect_4 TEXT, effect_5 TEXT,
  effect_6 TEXT, effect_7 TEXT, effect_8 TEXT, effect_9 TEXT, effect_10 TEXT
);

CREATE TABLE table_item (
  no          INTEGER PRIMARY KEY,
  name        TEXT NOT NULL,
  type        TEXT,                          -- two-digit codes; 27..29 field items
  value       TEXT,
  buy_price   INTEGER NOT NULL DEFAULT 0,
  sell_price  INTEGER NOT NULL DEFAULT 0,
  description TEXT,
  property    TEXT                           -- '使い放題', '大事な物' or NULL
);

CREATE TABLE table_map (
  map_name       TEXT PRIMARY KEY,           -- banner shows it up to the first ':'
  map_file       TEXT NOT NULL,              -- under 'maps/'
  map_bgm        TEXT NOT NULL DEFAULT '',   -- '' = silence
  encount        REAL NOT NULL DEFAULT 0,    -- 0 or less: no encounters
  enemy_groups   TEXT,                       -- comma list of group numbers
  battle_staging INTEGER NOT NULL DEFAULT 1  -- NULL would read as -1
);

-- The first twelve columns are read by position: never move them. More script columns may be
-- appended with ALTER TABLE ADD COLUMN.
CREATE TABLE table_event (
  no           INTEGER PRIMARY KEY,          -- position 0; unique over all maps; 0 is the hero's
  map_name     TEXT NOT NULL,                -- position 1
  graphic      TEXT NOT NULL DEFAULT '',     -- position 2: sprite sheet, '' = none
  is_visible   INTEGER NOT NULL DEFAULT 1,   -- position 3
  is_collision INTEGER NOT NULL DEFAULT 1,   -- position 4
  start_method INTEGER NOT NULL DEFAULT 1,   -- position 5: 0 never, 1 調べる, 2 触れる, 3 自動, 4 across a counter
  memo         TEXT,                         -- position 6: not read; the event's name for people
  pos_x        INTEGER NOT NULL,             -- position 7
  pos_y        INTEGER NOT NULL,             -- position 8
  direction    INTEGER NOT NULL DEFAULT 0,   -- position 9: 0 down, 1 up, 2 left, 3 right
  appear_if    TEXT NOT NULL DEFAULT '',     -- position 10: one condition; '' = always
  disappear_if TEXT NOT NULL DEFAULT '',     -- position 11: one condition; '' = never
  event1 TEXT, event2 TEXT, event3 TEXT, event4 TEXT, event5 TEXT,
  event6 TEXT, event7 TEXT, event8 TEXT, event9 TEXT, event10 TEXT,
  event11 TEXT, event12 TEXT, event13 TEXT, event14 TEXT, event15 TEXT,
  event16 TEXT, event17 TEXT, event18 TEXT, event19 TEXT, event20 TEXT,
  event21 TEXT, event22 TEXT, event23 TEXT, event24 TEXT, event25 TEXT,
  event26 TEXT, event27 TEXT, event28 TEXT, event29 TEXT, event30 TEXT,
  event31 TEXT, event32 TEXT, event33 TEXT, event34 TEXT, event35 TEXT,
  event36 TEXT, event37 TEXT, event38 TEXT, event39 TEXT, event40 TEXT
);

CREATE TABLE table_battle_staging (
  no                INTEGER PRIMARY KEY,     -- below 1 is read as 1 by the battle
  encount_bgm       TEXT,                    -- effect at the hand-over
  encount_duration  REAL NOT NULL DEFAULT 0, -- seconds of the flash and transition
  battle_bgm        TEXT,
  battle_background TEXT,                    -- picture under 'battles/', '[r,g,b]', or ''
  fanfare_bgm       TEXT,                    -- effect at victory
  fanfare_duration  REAL NOT NULL DEFAULT 0,
  win_bgm           TEXT
);

CREATE TABLE table_battle_enemy_group (
  no         INTEGER PRIMARY KEY,            -- 920, 926..929: the last battle
  enemy_no_1 INTEGER NOT NULL DEFAULT -1,    -- table_character numbers; -1 = empty, NULL would read as 0
  enemy_no_2 INTEGER NOT NULL DEFAULT -1,
  enemy_no_3 INTEGER NOT NULL DEFAULT -1,
  enemy_no_4 INTEGER NOT NULL DEFAULT -1
);

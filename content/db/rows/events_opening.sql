-- Events of the map 开篇 and their scripts.

-- Event 1: 继承 (开篇, auto; appears after a clear, disappears once inherited)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2, event3, event4)
VALUES (1, '开篇', '', 0, 0, 3, '继承', 0, 0, 0, 'クリア:回数>=1', 'フラグ:inherited==1',
'#引き継ぎ:',
'#フラグ:inherited
値:1',
'#メッセージ:
新的旅程开始了。
%PLAYER%继承了力量与记忆。',
'#ジャンプ:1
誰:2');

-- Event 2: 开场 (开篇, auto; until the opening is done)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2, event3, event4, event5, event6, event7, event8, event9, event10, event11, event12, event13, event14, event15, event16, event17, event18, event19, event20, event21, event22, event23, event24, event25)
VALUES (2, '开篇', '', 0, 0, 3, '开场', 0, 0, 0, '', 'フラグ:opening==1',
'#ジャンプ:7
条件:周回:回数>=1',
'#基本情報変更:PLAYER
表示:しない',
'#タイトル:menus/story/title_logo.png',
'#テロップ:200
很久很久以前，
银冠镇的北方有一座洞窟。
传说那里沉睡着负面感情。
有一天，
一位少年从梦中醒来……',
'#名前入力:する',
'#基本情報変更:PLAYER
表示:する',
'#グラフィック:charas/player_sleep.png
誰:PLAYER',
'#停止:
時間:0.5',
'#吹き出し:！
誰:3',
'#メッセージ:
＊「%PLAYER%，快醒醒！
　今天是你出发的日子。',
'#グラフィック:PLAYER
誰:PLAYER',
'#メッセージ:
＊「你想成为什么样的冒险者？',
'#選択肢:
攻击型:14
防御型:16
均衡型:18',
'#成長タイプ設定:攻击',
'#ジャンプ:19',
'#成長タイプ設定:防御',
'#ジャンプ:19',
'#成長タイプ設定:バランス',
'#メッセージ:
＊「这是旅费和药草，带上吧。',
'#お金増減:300',
'#アイテム増減:1
個数:3',
'#メニュー解放:する
メニュー番号:1',
'#メニュー解放:する
メニュー番号:5
エフェクト:いいえ',
'#最寄り施設:银冠镇
x:2
y:4',
'#フラグ:opening
値:1');

-- Event 3: 妈妈 (开篇)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2, event3, event4, event5, event6, event7)
VALUES (3, '开篇', 'charas/mother.png', 1, 1, 1, '妈妈', 7, 4, 2, '', '',
'#ジャンプ:6
条件:クリア:回数>=1',
'#メッセージ:
＊「北方洞窟很危险。
　累了就去镇上的旅店休息吧。',
'#選択肢:
我会小心的:
再说一遍:2',
'#向き:下',
'#ジャンプ:99',
'#メッセージ:
＊「欢迎回来，%PLAYER%。
　你的冒险故事，妈妈都听说了。',
'#吹き出し:！
文字色:[255,64,128]');

-- Event 4: 家门 (开篇, stepped on)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1)
VALUES (4, '开篇', '', 0, 0, 2, '家门', 5, 8, 0, '', '',
'#マップ移動:银冠镇
x:4
y:7
効果音:door
時間:1');

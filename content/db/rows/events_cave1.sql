-- Events of the map 北方洞窟:一层 and their scripts.

-- Event 30: 洞窟入口 (北方洞窟:一层, auto; once)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2, event3, event4, event5, event6, event7)
VALUES (30, '北方洞窟:一层', '', 0, 0, 3, '洞窟入口', 0, 0, 0, '', 'フラグ:cave_intro==1',
'#エンカウント:する',
'#脱出禁止:しない',
'#脱出位置:银冠镇
x:19
y:5
リセット:する',
'#効果音:quake',
'#画面エフェクト:
揺らす:2
時間:0.6',
'#メッセージ:
洞窟深处传来了低沉的吼声……',
'#フラグ:cave_intro
値:1');

-- Event 31: 出口 (北方洞窟:一层, stepped on)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1)
VALUES (31, '北方洞窟:一层', '', 0, 0, 2, '出口', 5, 19, 0, '', '',
'#マップ移動:银冠镇
x:17
y:5
効果音:stairs
ダンジョン:いいえ');

-- Event 32: 下楼梯 (北方洞窟:一层, stepped on)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2)
VALUES (32, '北方洞窟:一层', '', 0, 0, 2, '下楼梯', 5, 1, 0, '', '',
'#脱出禁止:する',
'#マップ移動:北方洞窟:深处
x:5
y:7
効果音:stairs
時間:0.6');

-- Event 33: 宝箱 (北方洞窟:一层)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2, event3, event4)
VALUES (33, '北方洞窟:一层', 'charas/chest.png', 1, 1, 1, '宝箱', 8, 12, 0, '', 'フラグ:chest1==1',
'#宝エフェクト:',
'#メッセージ:
得到了　脱出之绳！',
'#アイテム増減:6
個数:1',
'#フラグ:chest1
値:1');

-- Event 34: 陷阱宝箱 (北方洞窟:一层)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2, event3, event4, event5, event6, event7)
VALUES (34, '北方洞窟:一层', 'charas/chest.png', 1, 1, 1, '陷阱宝箱', 1, 12, 0, '', 'フラグ:trap1==1',
'#宝エフェクト:',
'#画面エフェクト:
フラッシュ:[167,87,168]
時間:0.4',
'#ステータス変更:
HP:-3
状態:どく',
'#メッセージ:
是陷阱！毒气喷了出来！
全员中毒了……',
'#アイテム増減:4
個数:1',
'#メッセージ:
箱底还有一瓶万能药。',
'#フラグ:trap1
値:1');

-- Event 35: 守护石像 (北方洞窟:一层)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2, event3, event4, event5, event6, event7, event8)
VALUES (35, '北方洞窟:一层', 'charas/statue.png', 1, 1, 1, '守护石像', 2, 3, 0, '', '',
'#ジャンプ:6
条件:フラグ:statue==1',
'#メッセージ:
一座古老的守护石像。
向它祈祷，魔物就不会靠近。',
'#エンカウント:しない',
'#フラグ:statue
値:1',
'#ジャンプ:99',
'#メッセージ:
石像的光芒消失了。
魔物又开始活动了。',
'#エンカウント:する',
'#フラグ:statue
値:0');

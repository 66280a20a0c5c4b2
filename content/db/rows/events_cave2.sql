-- Events of the map 北方洞窟:深处 and their scripts.

-- Event 40: 洞窟之主 (北方洞窟:深处; until beaten)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2, event3, event4, event5, event6, event7, event8, event9, event10, event11, event12, event13, event14, event15, event16, event17)
VALUES (40, '北方洞窟:深处', 'charas/boss.png', 1, 1, 1, '洞窟之主', 5, 3, 0, '', 'フラグ:boss==1',
'#エンカウント:しない',
'#エフェクト:
点滅:3
時間:0.6',
'#メッセージ:1.5
＊「愚蠢的人类，竟敢闯入我的领地！',
'#戦闘:10
戦闘演出:2
負け:13',
'#紫色の霧:',
'#イベント無効:',
'#フラグ:boss
値:1',
'#基本情報変更:42
表示:する
イベント開始方法:触れる',
'#脱出禁止:しない',
'#エンカウント:する',
'#メッセージ:
洞窟之主化作紫色的雾消散了……
深处出现了一道奇异的光。',
'#ジャンプ:99',
'#メッセージ:
＊「哼，太弱了！回去修炼吧！',
'#ステータス変更:
HP:100
割合:はい
状態:けんこう',
'#脱出禁止:しない',
'#エンカウント:する',
'#マップ移動:北方洞窟:一层
x:5
y:2
時間:2
色:[255,255,255]');

-- Event 41: 古代宝箱 (北方洞窟:深处)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2, event3, event4, event5, event6, event7)
VALUES (41, '北方洞窟:深处', 'charas/chest_gold.png', 1, 1, 1, '古代宝箱', 8, 6, 0, '', 'フラグ:chest2==1',
'#宝エフェクト:',
'#メッセージ:
宝箱里有一个散发着古老光芒的胶囊……',
'#スキル装備:10
誰:PLAYER
種類:上
スロット:サブスキル３',
'#スキル装備:19
誰:PLAYER
種類:下
スロット:サブスキル３',
'#アイテム増減:11
個数:1',
'#メッセージ:
古代破坏光线　装备在了第四个技能栏！
还得到了　古老的钥匙。',
'#フラグ:chest2
値:1');

-- Event 42: 传送门 (北方洞窟:深处; after the boss)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2, event3, event4, event5, event6)
VALUES (42, '北方洞窟:深处', 'charas/portal.png', 1, 0, 2, '传送门', 5, 1, 0, 'フラグ:boss==1', '',
'#ジャンプ:5
条件:アイテム:古老的钥匙>=1',
'#メッセージ:
一股力量把你挡了回来。
似乎需要某种钥匙……',
'#移動:相対
誰:PLAYER
x:0
y:1
向き:しない',
'#ジャンプ:99',
'#メッセージ:
古老的钥匙发出了光芒……',
'#マップ移動:虚无之间
x:5
y:7
効果音:warp
時間:2
色:[128,0,128]');

-- Event 43: 上楼梯 (北方洞窟:深处, stepped on)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2)
VALUES (43, '北方洞窟:深处', '', 0, 0, 2, '上楼梯', 5, 8, 0, '', '',
'#脱出禁止:しない',
'#マップ移動:北方洞窟:一层
x:5
y:2
効果音:stairs');

-- Event 44: 圣泉 (北方洞窟:深处)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2, event3, event4, event5, event6)
VALUES (44, '北方洞窟:深处', 'charas/spring.png', 1, 1, 1, '圣泉', 1, 6, 0, '', '',
'#メッセージ:
清澈的泉水散发着温暖的光。',
'#ステータス変更:
誰:PLAYER以外
HP:50
MP:50
割合:はい',
'#ステータス変更:
誰:PLAYER
HP:20
SP:20',
'#効果音:recovery',
'#フラグ:
trap*:0',
'#メッセージ:
伙伴们恢复了元气。
洞窟里的陷阱似乎也重置了……');

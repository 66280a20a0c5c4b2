-- Events of the map 银冠镇 and their scripts.

-- Event 10: 房屋门 (银冠镇, stepped on)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1)
VALUES (10, '银冠镇', '', 0, 0, 2, '房屋门', 4, 8, 0, '', '',
'#マップ移動:开篇
x:5
y:7
効果音:door');

-- Event 11: 旅店老板 (银冠镇, across the counter)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2, event3, event4, event5, event6, event7)
VALUES (11, '银冠镇', 'charas/innkeeper.png', 1, 1, 4, '旅店老板', 2, 2, 0, '', '',
'#メニュー解放:する
メニュー番号:5
エフェクト:いいえ',
'#ジャンプ:6
条件:周回:回数>=1',
'#メッセージ:
＊「欢迎光临银冠旅店！',
'#宿屋:30',
'#ジャンプ:99',
'#メッセージ:
＊「又见面了，老朋友！
　今天只收你１０Ｇ，住一晚吗？',
'#宿屋:10
メッセージ表示:しない');

-- Event 12: 道具店老板 (银冠镇, across the counter)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2, event3, event4, event5)
VALUES (12, '银冠镇', 'charas/merchant.png', 1, 1, 4, '道具店老板', 6, 2, 0, '', '',
'#メッセージ:
＊「欢迎光临！需要些什么？',
'#選択肢:
买东西:4
不用了:3',
'#ジャンプ:99',
'#アイテム屋:10,1-4,8,6-7,9',
'#メッセージ:
＊「谢谢惠顾！');

-- Event 13: 告示牌 (银冠镇)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2, event3)
VALUES (13, '银冠镇', 'charas/sign.png', 1, 1, 1, '告示牌', 7, 6, 0, '', '',
'#吹き出し:？
誰:PLAYER
文字色:[255,0,0]',
'#メッセージ:
【银冠镇】
北方洞窟的入口在东边的镇门外。
冒险的基本知识请看下面的说明。',
'#説明:
menus/help/help1.png,
menus/help/help2.png,
menus/help/help3.png');

-- Event 14: 莉娜 (银冠镇)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2, event3, event4, event5, event6, event7, event8, event9, event10, event11, event12, event13)
VALUES (14, '银冠镇', 'charas/lina.png', 1, 1, 1, '莉娜', 2, 6, 0, '', 'フラグ:lina_joined==1',
'#ジャンプ:13
条件:パーティ:人数>=3',
'#メッセージ:
＊「我叫莉娜，是个见习魔法师。
　可以带我一起去冒险吗？',
'#選択肢:
一起走吧:5
下次吧:4',
'#ジャンプ:99',
'#仲間登録:1',
'#仲間加入不可:しない
誰:1',
'#仲間離脱不可:しない
誰:1',
'#仲間増減:加入
誰:1',
'#メッセージ:
莉娜加入了队伍！',
'#フラグ:lina_joined
値:1',
'#イベント無効:',
'#ジャンプ:99',
'#メッセージ:
＊「你的队伍已经很热闹了，
　我还是留在镇上吧。');

-- Event 15: 房东 (银冠镇, across the counter; second playthrough only)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2, event3, event4, event5)
VALUES (15, '银冠镇', 'charas/landlady.png', 1, 1, 4, '房东', 1, 2, 0, '周回:回数>=1', 'フラグ:landlady==1',
'#メッセージ:
＊「我是这家旅店的房东。
　你的传说我都听说了！
＊「让我也加入你的队伍吧。',
'#仲間登録:2',
'#効果音:level_up',
'#メッセージ:
房东成为了可以编入队伍的伙伴！
请到冒险者公会编组队伍。',
'#フラグ:landlady
値:1');

-- Event 16: 胶囊店老板 (银冠镇, across the counter)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2, event3, event4)
VALUES (16, '银冠镇', 'charas/capsule_merchant.png', 1, 1, 4, '胶囊店老板', 12, 2, 0, '', '',
'#ジャンプ:3
条件:スキル上:1>=1
条件:スキル下:弹>=1',
'#メッセージ:
＊「这里是胶囊专卖店。
　上半决定属性，下半决定效果。',
'#スキル屋:[1,1],[2,2],[3,3],[1,3],[4,8],[3,5]',
'#メッセージ:
＊「欢迎再来！');

-- Event 17: 扭蛋机 (银冠镇)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2, event3, event4, event5, event6)
VALUES (17, '银冠镇', 'charas/gacha.png', 1, 1, 1, '扭蛋机', 15, 2, 0, '', '',
'#ジャンプ:6
条件:お金:お金<100',
'#ジャンプ:4
条件:フラグ:gacha_used==1',
'#メッセージ:
一台神秘的扭蛋机。
每转一次１００Ｇ。',
'#ガチャ:100
1:70
2:25
3:5
#フラグ:
gacha_used:1',
'#ジャンプ:99',
'#メッセージ:
钱不够……
转一次需要１００Ｇ。');

-- Event 18: 公会会长 (银冠镇)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2, event3, event4, event5, event6, event7, event8, event9)
VALUES (18, '银冠镇', 'charas/guildmaster.png', 1, 1, 1, '公会会长', 17, 2, 0, '', '',
'#ジャンプ:3
条件:パーティ:キャラクター!=1',
'#メッセージ:
＊「莉娜，要帮助%PLAYER%哦。',
'#メッセージ:
＊「这里是冒险者公会。
　要调整队伍吗？',
'#選択肢:
编组队伍:6
全员解散:8
算了:5',
'#ジャンプ:99',
'#仲間屋:',
'#ジャンプ:99',
'#仲間増減:離脱
誰:全員',
'#メッセージ:
＊「伙伴们都回公会待命了。
　随时可以再来编组。');

-- Event 19: 村长 (银冠镇)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2, event3, event4, event5, event6, event7, event8, event9, event10, event11, event12, event13, event14, event15, event16, event17, event18, event19, event20, event21, event22, event23, event24)
VALUES (19, '银冠镇', 'charas/elder.png', 1, 1, 1, '村长', 13, 6, 0, '', '',
'#ジャンプ:22
条件:フラグ:boss==1',
'#ジャンプ:20
条件:フラグ:quest==1',
'#ジャンプボタン:
跳过:6',
'#メッセージ:
＊「年轻人，你是%PLAYER%吧。
　最近北方洞窟里传出了奇怪的声音，
　镇上的人都很不安。
＊「据说洞窟深处住着洞窟之主，
　它守护着一件古代的宝物。',
'#メッセージ:
＊「如果遇到危险，
　记得使用道具，或者回旅店休息。',
'#メッセージ:
＊「你愿意去北方洞窟调查一下吗？',
'#選択肢:
愿意:10
不愿意:8',
'#メッセージ:
＊「是吗……改变主意了再来找我。',
'#ジャンプ:99',
'#フラグ:
quest:1
talk_elder',
'#向き:23',
'#メッセージ:
＊「卫兵！让这位年轻人通过。',
'#移動:絶対
誰:23
x:18
y:4
時間:0.5
歩く:しない',
'#基本情報変更:23
衝突:しない
イベント開始方法:始まらない',
'#向き:下
誰:23',
'#スキル増減:1
種類:上
個数:1',
'#スキル増減:2
種類:下
個数:1',
'#メッセージ:
＊「这个胶囊送给你，路上小心。
得到了　火焰弹的上下两半！',
'#ジャンプ:99',
'#メッセージ:
＊「北方洞窟在镇子东边。
　千万小心。',
'#ジャンプ:99',
'#メッセージ:
＊「你打败了洞窟之主！
　镇上终于恢复了平静。
　这本图鉴送你，记下你遇到的一切吧。',
'#メニュー解放:する
メニュー番号:3',
'#フラグ:elder_thanks
値:1');

-- Event 20: 小狗 (银冠镇)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2, event3, event4, event5, event6, event7, event8, event9, event10, event11, event12, event13)
VALUES (20, '银冠镇', 'charas/dog.png', 1, 1, 1, '小狗', 15, 7, 0, '', '',
'#メッセージ:
＊「汪汪！',
'#向き:PLAYER',
'#エフェクト:
跳躍:2
時間:0.5',
'#移動:相対
x:2
y:0
時間:1',
'#グラフィック:charas/dog_happy.png',
'#基本情報変更:
重なり順:最前面',
'#画面エフェクト:
フラッシュ:[255,255,255]
時間:0.4',
'#画面移動:
x:2
y:2
時間:0.5',
'#停止:
時間:1',
'#画面移動:元の位置
時間:0.5',
'#移動:相対
x:-2
y:0
マップ無視:する',
'#エフェクト:
デフォルト:する
時間:0.2',
'#メッセージ:
＊「汪……（小狗好像想带你去旅店。）');

-- Event 21: 吟游诗人 (银冠镇)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2, event3, event4, event5, event6, event7, event8, event9, event10, event11, event12, event13, event14, event15, event16, event17, event18, event19, event20, event21, event22, event23, event24, event25, event26)
VALUES (21, '银冠镇', 'charas/bard.png', 1, 1, 1, '吟游诗人', 11, 8, 0, '', '',
'#メッセージ:
＊「让我为你唱一首歌吧。',
'#上下メニュー非表示:する',
'#画像追加:objects/moon.png
タグ:1
x:15
y:2
レイヤー:最前',
'#画像エフェクト:
タグ:1
透明:128
サイズ:2
時間:1',
'#画面エフェクト:
画面倍率:1.5
時間:1',
'#BGM:song
音量:0.5
フェード:2',
'#効果音:chime
ループ:する',
'#自動テロップ:0:128
月光下，
歌声响起。

那是关于
银冠旅团的歌。',
'#効果音:停止',
'#画面エフェクト:
画面倍率:デフォルト
時間:1',
'#画像エフェクト:削除
タグ:1',
'#上下メニュー非表示:しない',
'#BGM:デフォルト
音量:1',
'#メッセージ:
＊「喜欢的话，就告诉朋友吧！',
'#選択肢:
评价:16
推特:18
LINE:20
官网:22
广告:24
算了:26',
'#レビュー:',
'#ジャンプ:26',
'#Twitter:
我在银冠镇听到了一首好听的歌！',
'#ジャンプ:26',
'#LINE:
我在银冠镇听到了一首好听的歌！',
'#ジャンプ:26',
'#ブラウザ:https://example.invalid/crownband/',
'#ジャンプ:26',
'#全画面広告:',
'#全画面動画広告:',
'#メッセージ:
＊「再会了，旅人。');

-- Event 22: 贤者 (银冠镇)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2, event3, event4, event5, event6, event7, event8, event9, event10, event11, event12, event13, event14, event15)
VALUES (22, '银冠镇', 'charas/sage.png', 1, 1, 1, '贤者', 17, 8, 2, '', '',
'#ジャンプ:9
条件:装備:2==はい',
'#メッセージ:
＊「我来教你如何装备胶囊。',
'#スキル装備:2
誰:PLAYER
種類:上
スロット:サブスキル１',
'#スキル装備:3
誰:PLAYER
種類:下
スロット:サブスキル１',
'#レアお金増減:5',
'#メニュー解放:する
メニュー番号:2',
'#メニュー解放:する
メニュー番号:4
エフェクト:いいえ',
'#メッセージ:
＊「疾风治愈已装进你的第二个技能栏。
　再送你５个dure，商城和信箱都开了。',
'#ジャンプ:11
条件:課金:金額<1',
'#メッセージ:
＊「感谢你对银冠旅团的支持！',
'#ステータス変更:
誰:PLAYER
HP:100
MP:100
割合:はい
状態:けんこう',
'#ジャンプ:13
条件:乱数:[1-100]<=30
#ジャンプ:15',
'#メッセージ:
＊「今天运气不错，给你点零花钱。',
'#お金増減:100',
'#メッセージ:
＊「去吧，年轻人。');

-- Event 23: 卫兵 (银冠镇; until the quest is accepted)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2)
VALUES (23, '银冠镇', 'charas/guard.png', 1, 1, 1, '卫兵', 18, 5, 2, '', 'フラグ:quest==1',
'#メッセージ:
＊「前面是北方洞窟，很危险。
　没有村长的允许，不能通过！',
'#移動:相対
誰:PLAYER
x:-1
y:0');

-- Event 24: 镇门 (银冠镇, stepped on)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1)
VALUES (24, '银冠镇', '', 0, 0, 2, '镇门', 19, 5, 0, '', '',
'#マップ移動:北方洞窟:一层
x:5
y:18
効果音:stairs
時間:1
色:[0,0,0]
ダンジョン:はい');

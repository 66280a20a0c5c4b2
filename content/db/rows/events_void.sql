-- Events of the map 虚无之间 and their scripts.

-- Event 50: 虚无之音 (虚无之间, auto, every arrival)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1)
VALUES (50, '虚无之间', '', 0, 0, 3, '虚无之音', 0, 0, 0, '', '',
'#BGM:last_field');

-- Event 51: 负面感情 (虚无之间)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1, event2, event3, event4, event5, event6, event7, event8, event9, event10, event11, event12, event13, event14, event15)
VALUES (51, '虚无之间', 'charas/dark.png', 1, 1, 1, '负面感情', 5, 3, 0, '', '',
'#画面エフェクト:
フラッシュ:[96,0,96]
フラッシュ継続:する
時間:1',
'#メッセージ:
＊「……你终于来了。
　我是沉睡在人们心中的负面感情。
＊「悲伤、愤怒、恐惧、嫉妒……
　你能承受这一切吗？',
'#選択肢:
来吧:6
还没准备好:4',
'#画面エフェクト:
フラッシュ:消去
時間:0.5',
'#ジャンプ:99',
'#画面エフェクト:
フラッシュ:消去
時間:0.5',
'#BGM:停止',
'#メニュー解放:しない
メニュー番号:5',
'#戦闘:920
戦闘演出:9',
'#メニュー解放:する
メニュー番号:5
エフェクト:いいえ',
'#メッセージ:1
＊「……原来，
　人心中的光，比黑暗更强大……',
'#アイテム増減:12
個数:1',
'#メッセージ:
得到了　勇者之证！',
'#フラグ:inherited
値:0',
'#エンディング:开篇
x:5
y:5
ダンジョン:いいえ');

-- Event 52: 归还之光 (虚无之间, stepped on)
INSERT INTO table_event (no, map_name, graphic, is_visible, is_collision, start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1)
VALUES (52, '虚无之间', '', 0, 0, 2, '归还之光', 5, 8, 0, '', '',
'#マップ移動:北方洞窟:深处
x:5
y:2
効果音:warp');

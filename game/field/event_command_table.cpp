#include "game/field/event_command_table.h"

#include <array>

#include "game/field/dungeon.h"

namespace game {

namespace {

// Keywords whose commands are not built yet end the event through runEventUnavailable.
constexpr EventCommandHandler kLater = &Dungeon::runEventUnavailable;

constexpr std::array kCommands = {
    EventCommand{"#メッセージ:", &Dungeon::runEventMessage},
    EventCommand{"#テロップ:", kLater},
    EventCommand{"#自動テロップ:", kLater},
    EventCommand{"#選択肢:", kLater},
    EventCommand{"#ジャンプボタン:", kLater},
    EventCommand{"#ジャンプ:", &Dungeon::runEventJumpTo},
    EventCommand{"#フラグ:", &Dungeon::runEventSetFlag},
    EventCommand{"#基本情報変更:", &Dungeon::runEventSetBasicInfo},
    EventCommand{"#イベント無効:", &Dungeon::runEventDisable},
    EventCommand{"#停止:", &Dungeon::runEventDelay},
    EventCommand{"#吹き出し:", &Dungeon::runEventBalloon},
    EventCommand{"#移動:", kLater},
    EventCommand{"#向き:", kLater},
    EventCommand{"#グラフィック:", kLater},
    EventCommand{"#エフェクト:", kLater},
    EventCommand{"#マップ移動:", kLater},
    EventCommand{"#脱出禁止:", kLater},
    EventCommand{"#エンカウント:", kLater},
    EventCommand{"#脱出位置:", kLater},
    EventCommand{"#最寄り施設:", kLater},
    EventCommand{"#効果音:", kLater},
    EventCommand{"#BGM:", kLater},
    EventCommand{"#画面移動:", kLater},
    EventCommand{"#画面エフェクト:", kLater},
    EventCommand{"#画像追加:", kLater},
    EventCommand{"#画像エフェクト:", kLater},
    EventCommand{"#お金増減:", kLater},
    EventCommand{"#レアお金増減:", kLater},
    EventCommand{"#アイテム増減:", kLater},
    EventCommand{"#スキル増減:", kLater},
    EventCommand{"#スキル装備:", kLater},
    EventCommand{"#ステータス変更:", kLater},
    EventCommand{"#仲間登録:", kLater},
    EventCommand{"#仲間加入不可:", kLater},
    EventCommand{"#仲間離脱不可:", kLater},
    EventCommand{"#仲間増減:", kLater},
    EventCommand{"#宿屋:", kLater},
    EventCommand{"#仲間屋:", kLater},
    EventCommand{"#アイテム屋:", &Dungeon::runEventItemShop},
    EventCommand{"#スキル屋:", &Dungeon::runEventSkillShop},
    EventCommand{"#ガチャ:", kLater},
    EventCommand{"#戦闘:", kLater},
    EventCommand{"#説明:", kLater},
    EventCommand{"#メニュー解放:", kLater},
    EventCommand{"#上下メニュー非表示:", kLater},
    EventCommand{"#名前入力:", kLater},
    EventCommand{"#成長タイプ設定:", kLater},
    EventCommand{"#タイトル:", kLater},
    EventCommand{"#エンディング:", kLater},
    EventCommand{"#引き継ぎ:", kLater},
    EventCommand{"#レビュー:", kLater},
    EventCommand{"#Twitter:", kLater},
    EventCommand{"#LINE:", kLater},
    EventCommand{"#ブラウザ:", kLater},
    EventCommand{"#全画面広告:", kLater},
    EventCommand{"#全画面動画広告:", kLater},
    EventCommand{"#紫色の霧:", kLater},
    EventCommand{"#宝エフェクト:", kLater},
};

}  // namespace

std::span<const EventCommand> eventCommandTable() {
    return kCommands;
}

const EventCommand* findEventCommand(std::string_view text) {
    for (const EventCommand& command : kCommands) {
        if (text.starts_with(command.keyword)) {
            return &command;
        }
    }
    return nullptr;
}

}  // namespace game

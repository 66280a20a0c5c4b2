#include "game/field/event_command_table.h"

#include <array>

#include "game/field/dungeon.h"

namespace game {

namespace {

// Every keyword of the script language and the field-scene member that carries it out.
constexpr std::array kCommands = {
    EventCommand{"#メッセージ:", &Dungeon::runEventMessage},
    EventCommand{"#テロップ:", &Dungeon::runEventTelop},
    EventCommand{"#自動テロップ:", &Dungeon::runEventAutoTelop},
    EventCommand{"#選択肢:", &Dungeon::runEventChoice},
    EventCommand{"#ジャンプボタン:", &Dungeon::runEventJumpButton},
    EventCommand{"#ジャンプ:", &Dungeon::runEventJumpTo},
    EventCommand{"#フラグ:", &Dungeon::runEventSetFlag},
    EventCommand{"#基本情報変更:", &Dungeon::runEventSetBasicInfo},
    EventCommand{"#イベント無効:", &Dungeon::runEventDisable},
    EventCommand{"#停止:", &Dungeon::runEventDelay},
    EventCommand{"#吹き出し:", &Dungeon::runEventBalloon},
    EventCommand{"#移動:", &Dungeon::runEventMove},
    EventCommand{"#向き:", &Dungeon::runEventTurn},
    EventCommand{"#グラフィック:", &Dungeon::runEventGraphic},
    EventCommand{"#エフェクト:", &Dungeon::runEventEffect},
    EventCommand{"#マップ移動:", &Dungeon::runEventMapChange},
    EventCommand{"#脱出禁止:", &Dungeon::runEventNoEscape},
    EventCommand{"#エンカウント:", &Dungeon::runEventNoEncount},
    EventCommand{"#脱出位置:", &Dungeon::runEventDungeonGate},
    EventCommand{"#最寄り施設:", &Dungeon::runEventNearestFacility},
    EventCommand{"#効果音:", &Dungeon::runEventSoundEffect},
    EventCommand{"#BGM:", &Dungeon::runEventBGM},
    EventCommand{"#画面移動:", &Dungeon::runEventScreenMove},
    EventCommand{"#画面エフェクト:", &Dungeon::runEventScreenEffect},
    EventCommand{"#画像追加:", &Dungeon::runEventImageAdd},
    EventCommand{"#画像エフェクト:", &Dungeon::runEventImageEffect},
    EventCommand{"#お金増減:", &Dungeon::runEventMoney},
    EventCommand{"#レアお金増減:", &Dungeon::runEventRareMoney},
    EventCommand{"#アイテム増減:", &Dungeon::runEventItem},
    EventCommand{"#スキル増減:", &Dungeon::runEventSkill},
    EventCommand{"#スキル装備:", &Dungeon::runEventEquip},
    EventCommand{"#ステータス変更:", &Dungeon::runEventStatusChange},
    EventCommand{"#仲間登録:", &Dungeon::runEventSetPartyRecord},
    EventCommand{"#仲間加入不可:", &Dungeon::runEventPartyJoinDisable},
    EventCommand{"#仲間離脱不可:", &Dungeon::runEventPartyLeaveDisable},
    EventCommand{"#仲間増減:", &Dungeon::runEventPartyChange},
    EventCommand{"#宿屋:", &Dungeon::runEventInn},
    EventCommand{"#仲間屋:", &Dungeon::runEventFriendShop},
    EventCommand{"#アイテム屋:", &Dungeon::runEventItemShop},
    EventCommand{"#スキル屋:", &Dungeon::runEventSkillShop},
    EventCommand{"#ガチャ:", &Dungeon::runEventGacha},
    EventCommand{"#戦闘:", &Dungeon::runEventBattle},
    EventCommand{"#説明:", &Dungeon::runEventDescription},
    EventCommand{"#メニュー解放:", &Dungeon::runEventMenuRelease},
    EventCommand{"#上下メニュー非表示:", &Dungeon::runEventMenuHidden},
    EventCommand{"#名前入力:", &Dungeon::runEventInputName},
    EventCommand{"#成長タイプ設定:", &Dungeon::runEventGrowthType},
    EventCommand{"#タイトル:", &Dungeon::runEventTitleLogo},
    EventCommand{"#エンディング:", &Dungeon::runEventEnding},
    EventCommand{"#引き継ぎ:", &Dungeon::runEventInheritance},
    EventCommand{"#レビュー:", &Dungeon::runEventReview},
    EventCommand{"#Twitter:", &Dungeon::runEventTwitter},
    EventCommand{"#LINE:", &Dungeon::runEventLINE},
    EventCommand{"#ブラウザ:", &Dungeon::runEventBrowser},
    EventCommand{"#全画面広告:", &Dungeon::runEventFullAd},
    EventCommand{"#全画面動画広告:", &Dungeon::runEventFullMovieAd},
    EventCommand{"#紫色の霧:", &Dungeon::runEventPurpleMist},
    EventCommand{"#宝エフェクト:", &Dungeon::runEventTreasureEffect},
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

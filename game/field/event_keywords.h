#pragma once

// Every keyword of the script language ("#", a word and ":") with the field-scene member that
// carries it out, as EVENT_COMMAND(keyword, member). The one list: the field's command table and
// the content checker both expand it, so a command added here is known to both.
// No keyword may be the beginning of another.
#define CROWNBAND_EVENT_COMMANDS(EVENT_COMMAND)                \
    EVENT_COMMAND("#メッセージ:", runEventMessage)             \
    EVENT_COMMAND("#テロップ:", runEventTelop)                 \
    EVENT_COMMAND("#自動テロップ:", runEventAutoTelop)         \
    EVENT_COMMAND("#選択肢:", runEventChoice)                  \
    EVENT_COMMAND("#ジャンプボタン:", runEventJumpButton)      \
    EVENT_COMMAND("#ジャンプ:", runEventJumpTo)                \
    EVENT_COMMAND("#フラグ:", runEventSetFlag)                 \
    EVENT_COMMAND("#基本情報変更:", runEventSetBasicInfo)      \
    EVENT_COMMAND("#イベント無効:", runEventDisable)           \
    EVENT_COMMAND("#停止:", runEventDelay)                     \
    EVENT_COMMAND("#吹き出し:", runEventBalloon)               \
    EVENT_COMMAND("#移動:", runEventMove)                      \
    EVENT_COMMAND("#向き:", runEventTurn)                      \
    EVENT_COMMAND("#グラフィック:", runEventGraphic)           \
    EVENT_COMMAND("#エフェクト:", runEventEffect)              \
    EVENT_COMMAND("#マップ移動:", runEventMapChange)           \
    EVENT_COMMAND("#脱出禁止:", runEventNoEscape)              \
    EVENT_COMMAND("#エンカウント:", runEventNoEncount)         \
    EVENT_COMMAND("#脱出位置:", runEventDungeonGate)           \
    EVENT_COMMAND("#最寄り施設:", runEventNearestFacility)     \
    EVENT_COMMAND("#効果音:", runEventSoundEffect)             \
    EVENT_COMMAND("#BGM:", runEventBGM)                        \
    EVENT_COMMAND("#画面移動:", runEventScreenMove)            \
    EVENT_COMMAND("#画面エフェクト:", runEventScreenEffect)    \
    EVENT_COMMAND("#画像追加:", runEventImageAdd)              \
    EVENT_COMMAND("#画像エフェクト:", runEventImageEffect)     \
    EVENT_COMMAND("#お金増減:", runEventMoney)                 \
    EVENT_COMMAND("#レアお金増減:", runEventRareMoney)         \
    EVENT_COMMAND("#アイテム増減:", runEventItem)              \
    EVENT_COMMAND("#スキル増減:", runEventSkill)               \
    EVENT_COMMAND("#スキル装備:", runEventEquip)               \
    EVENT_COMMAND("#ステータス変更:", runEventStatusChange)    \
    EVENT_COMMAND("#仲間登録:", runEventSetPartyRecord)        \
    EVENT_COMMAND("#仲間加入不可:", runEventPartyJoinDisable)  \
    EVENT_COMMAND("#仲間離脱不可:", runEventPartyLeaveDisable) \
    EVENT_COMMAND("#仲間増減:", runEventPartyChange)           \
    EVENT_COMMAND("#宿屋:", runEventInn)                       \
    EVENT_COMMAND("#仲間屋:", runEventFriendShop)              \
    EVENT_COMMAND("#アイテム屋:", runEventItemShop)            \
    EVENT_COMMAND("#スキル屋:", runEventSkillShop)             \
    EVENT_COMMAND("#ガチャ:", runEventGacha)                   \
    EVENT_COMMAND("#戦闘:", runEventBattle)                    \
    EVENT_COMMAND("#説明:", runEventDescription)               \
    EVENT_COMMAND("#メニュー解放:", runEventMenuRelease)       \
    EVENT_COMMAND("#上下メニュー非表示:", runEventMenuHidden)  \
    EVENT_COMMAND("#名前入力:", runEventInputName)             \
    EVENT_COMMAND("#成長タイプ設定:", runEventGrowthType)      \
    EVENT_COMMAND("#タイトル:", runEventTitleLogo)             \
    EVENT_COMMAND("#エンディング:", runEventEnding)            \
    EVENT_COMMAND("#引き継ぎ:", runEventInheritance)           \
    EVENT_COMMAND("#レビュー:", runEventReview)                \
    EVENT_COMMAND("#Twitter:", runEventTwitter)                \
    EVENT_COMMAND("#LINE:", runEventLINE)                      \
    EVENT_COMMAND("#ブラウザ:", runEventBrowser)               \
    EVENT_COMMAND("#全画面広告:", runEventFullAd)              \
    EVENT_COMMAND("#全画面動画広告:", runEventFullMovieAd)     \
    EVENT_COMMAND("#紫色の霧:", runEventPurpleMist)            \
    EVENT_COMMAND("#宝エフェクト:", runEventTreasureEffect)

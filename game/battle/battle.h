#pragma once

#include <sys/types.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/scene/layer.h"
#include "engine/ui/table_view.h"
#include "game/core/rule_enums.h"

namespace engine {
class LayerColor;
class MenuItem;
class Node;
class Ref;
class Scene;
class Touch;
class TouchListener;
}  // namespace engine

namespace game {

class GameState;
class Window;

// The battle: one layer of its own scene holding every combatant, the screen and the flow of
// turns. The flow is a chain of engine callbacks with a queue of steps (nextFuncs) run after
// the player has read the messages; nothing waits in a loop. The definition is split by family
// over battle_*.cpp.
class Battle : public engine::Layer,
               public engine::TableViewDataSource,
               public engine::TableViewDelegate {
  public:
    // One skill as a combatant carries it: a capsule top and bottom joined.
    struct SKILL_DATA {
        bool is_complete = false;  // both halves present
        std::string element;       // of the top half, "0" to "4"
        std::string top_name;
        std::string bottom_name;
        int mp = 0;                        // SP cost
        std::string category;              // "物理" or "特殊"
        std::vector<std::string> effects;  // the bottom's effect names
        std::string description;           // top description "\n" bottom description
        std::vector<kSkillType> type;
        std::vector<int> value;  // as long as type
        int hit = 0;             // percent

        bool operator==(const SKILL_DATA&) const = default;
    };

    // What happened to one target during the command being resolved.
    struct CURRENT_RESULT_COMMAND_ONE {
        explicit CURRENT_RESULT_COMMAND_ONE(int targetIndex = 0) : target(targetIndex) {}

        int target = 0;  // index in characters
        int effect_count = 0;
        int damage_label_count = 0;
        int recovery_label_count = 0;
        int miss_label_count = 0;
        int up_label_count = 0;
        int down_label_count = 0;
        bool is_hit = false;
        bool is_label_shown = false;
        bool is_weak = false;
        bool is_strong = false;
        bool is_critical = false;
        bool is_recovery = false;
        bool is_status_recovery = false;
        bool is_resuscitation = false;
        bool is_status_up = false;
        bool is_status_down = false;
        bool is_status_reset = false;
        bool is_abnormal = false;
        bool is_destruct = false;
    };

    // The results of the command being resolved.
    struct CURRENT_RESULT_COMMAND {
        CURRENT_RESULT_COMMAND() { reset(); }
        void reset() {
            delay = 0.4f;
            results.clear();
        }

        float delay = 0.4f;  // seconds the effects are shown before the command ends
        std::vector<CURRENT_RESULT_COMMAND_ONE> results;  // in the order first touched
    };

    // One combatant, party member or enemy.
    struct CHARACTER_DATA {
        int position = 0;  // party slot + 1, or group slot 1..4; the tag of its panel or picture
        int no = -1;
        std::string name;
        std::string file_source;  // chip sheet of 18 x 18 cells
        std::string element;      // of the main skill's top half
        int current_hp = 0;
        int current_mp = 0;
        std::vector<int> current_status;   // kStatus codes; holds 1 while fallen
        std::array<int, 8> status_turn{};  // per kStatus
        int exp = 0;
        int actions = 1;  // commands per cycle, at least 1
        int action_count = 0;
        bool is_action_already = false;
        int lv = 1;
        int atk = 0;
        int def = 0;
        int matk = 0;
        int mdef = 0;
        int agi = 0;
        int max_hp = 0;
        int max_mp = 0;
        int battle_lv = 1;
        int battle_atk = 0;
        int battle_def = 0;
        int battle_matk = 0;
        int battle_mdef = 0;
        int battle_agi = 0;
        int battle_max_hp = 0;
        int battle_max_mp = 0;
        std::array<SKILL_DATA, 4> skill;
        std::array<std::pair<int, int>, 4> equip_skill_no{};  // (top no, bottom no) per slot
        int command = 0;  // command kind of this turn; 2 = guarding
        bool is_enemy = false;
        std::string battle_file_source;  // two frames side by side; empty: the chip sheet
        std::vector<int> ai;
        int ai_index = 0;
        std::vector<int> resists;
        bool is_save_data = false;  // has a row in the save's table_character
        int option_money = 0;
        int option_exp = 0;
        std::string drop_detail;
        bool is_possible_party = false;
        bool is_ran_away = false;

        bool isLiving() const;
        // Turn order; defined with the end of the command (battle_turn*.cpp).
        bool operator<(const CHARACTER_DATA& other) const;
    };

    using NextFunc = void (Battle::*)();

    // Tags and z orders shared by the battle's families.
    static constexpr int kTagMessageWindow = 10;  // on the battle layer, z 100
    static constexpr int kTagPanelGaugeBox = 1;   // in a party panel
    static constexpr int kTagPanelIcons = 2;
    static constexpr int kTagPanelHpGauge = 3;
    static constexpr int kTagPanelSpGauge = 4;
    static constexpr int kEnemyNameTagOffset = 4;  // on enemyLayer: name = position + 4
    static constexpr int kEnemyIconTagOffset = 8;  // icon holder = position + 8
    static constexpr int kLastBattleGroup = 920;

    // ---- Scene set-up and display helpers (battle_setup*.cpp) ----

    static engine::Scene* scene();
    static Battle* create();
    ~Battle() override;
    bool init() override;

    void setBattleData();
    void initEnemy();
    static engine::Color3B getColorFromString(const std::string& text);
    void playBGM(float dt);
    void stopBGM(float dt);
    void preparationBattleEffectEnemyName(float dt);
    void updateStatusParty(int position);
    void updateStatusEnemy(int position);
    void setVisibleEnemyName(bool visible);
    void enableVisibleEnemyName();
    void effectEnemyColor(const engine::Color3B& color);
    void removeNode(engine::Node* node);

    // The first combatant of that side with that position, or null.
    CHARACTER_DATA* findCharacter(bool enemy, int position);
    // A party member's status panel or an enemy's picture, by side and position; null if none.
    engine::Node* getCombatantNode(const CHARACTER_DATA& character) const;

    // ---- Write-back and return to the field (battle_setup_return.cpp) ----

    void setFeedbackData();
    void goBackDungeon();

    // ---- Command windows and input (battle_setup_command*.cpp) ----

    void selectMenuWindow(engine::Ref* sender);
    void popModeAutoWindow(engine::Ref* sender);
    void selectModeAuto(engine::Ref* sender);
    void popDownCommandWindow();
    void popDownMenuWindow();
    void commandSkill();
    void commandItem();
    void commandEscape();
    void selectSkillWindow(engine::Ref* sender);
    void setItemCellData();
    void selectItemWindow(int row);
    void selectTartget(engine::Ref* sender);
    void doTartget(int code);
    void popUpCommandConfirmWindow();
    void selectCommandConfirmWindow(engine::Ref* sender);
    void popDownCommandConfirmWindow();
    void setIsInputWaitMessageWindow(bool wait);
    void addMessage(const std::string& a, const std::string& b, const std::string& c);
    void runNextFuncs();

    // The command menu and the auto switch of a manual turn; popUpMenuWindow places them.
    Window* buildCommandMenuWindow();
    Window* buildAutoSwitchWindow();

    virtual bool onTouchBegan(engine::Touch* touch);
    virtual void onTouchMoved(engine::Touch* touch);
    virtual void onTouchEnded(engine::Touch* touch);
    virtual void onTouchCancelled(engine::Touch* touch);

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    // Roles of the windows on windowLayer (tags): at most one of each.
    static constexpr int kTagCommandMenu = 1;
    static constexpr int kTagAutoSwitch = 2;
    static constexpr int kTagConfirmWindow = 3;
    static constexpr int kTagListWindow = 4;
    static constexpr int kTagTargetWindow = 5;
    static constexpr int kTagArrowLayer = 6;

    // ---- Steps of the other families that set-up, input and return call ----
    // Declared once here; their owners define them in battle_turn*.cpp and battle_win*.cpp.

    void preparationBattle(float dt);
    void preparationNext();
    void setModeAuto(int mode);
    void popUpMessageWindow(bool wait);
    void addMessage(const std::string& text);
    bool updateMessageWindow();
    void popDownMessageWindow();
    void runCommand();
    int autoChoiceSkillAttackTarget();
    void resultBattle();
    void skipEffectExp();
    void viewLevelUpStatus();
    void enemyDrops();
    void resultBattleEnd();
    // The last battle's own background, built in place of the staging's (battle_win*.cpp).
    void initLastBattleBackground();

    // ---- Data model ----

    engine::RefPtr<engine::TouchListener> touchListener;
    int lastBattleCurrentEffectNo = 0;
    std::vector<int> lastBattleEnemyGroups;  // taken from the back
    int enemyGroupNo = 0;
    float enemyPositionY = 0;
    float enemyNamePositionY = 0;
    GameState* app = nullptr;
    engine::Size winSize;
    std::vector<CHARACTER_DATA> characters;
    int currentCharacterIndex = 0;
    int currentCharacterPosition = 1;
    bool isCurrentCharacterEnemy = false;
    int commandKind = 0;       // 0 none, 1 skill, 2 guard, 3 item, 4 escape
    int commandSkillSlot = 4;  // 0..3 a slot, 4 the desperate attack, 5 a confused attack
    int commandEffectStep = 0;
    int commandItemIndex = -1;
    int commandTarget = -1;  // < n one combatant, n party, n + 1 enemies, n + 2 everyone
    CURRENT_RESULT_COMMAND currentResultCommand;
    engine::LayerColor* backgroundLayer = nullptr;  // children of the battle layer
    engine::Layer* commandEffectLayer = nullptr;
    engine::Layer* enemyLayer = nullptr;
    engine::Layer* partyLayer = nullptr;
    engine::Layer* windowLayer = nullptr;
    engine::Layer* actionNode = nullptr;
    engine::Layer* effectLabelLayer = nullptr;
    float enemyPictureHeight = 0;
    std::string fanfareBgm;
    float fanfareDuration = 0;
    std::string winBgm;
    std::vector<int> itemCellData;
    float itemCellWidth = 0;
    float itemCellHeight = 0;
    std::vector<std::string> messages;
    std::vector<NextFunc> nextFuncs;
    int turnCount = 1;
    int autoMode = 0;  // 0 off, 1 "主技能", 2 "节省SP"
    bool resumeTurnAfterMessage = true;
    bool isMessageWindowOpen = false;
    bool isInputWaitMessageWindow = false;
    bool isFirstStrike = false;
    bool isBattleEnd = false;
    bool isWin = false;
    bool isEscape = false;
    bool isFanfare = false;
    bool isResult = false;
    int resultPhase = 0;
    bool isGoBackDungeon = false;
    bool isLastBattle = false;

    // The selection reset of every turn and command button.
    void resetSelection();
    int combatantCount() const { return static_cast<int>(characters.size()); }

    Battle() = default;

    // ---- Turn flow, commands, resolution and ending (battle_turn*.cpp) ----

    void preemptAttack();
    void resetActionsAlready();
    void attentionCurrentParty();
    void initTurnCurrentParty();
    // True when the actor's ailments have taken over its turn.
    bool runBeforeAbnormalProcess();
    std::string getRecoveryStatusMessage(int index, kStatus status);
    void removeStauts(int index, kStatus status);
    void choiceEnemyCommand();
    void choicePartyCommandModeAuto();
    void popUpMenuWindow();

    void effectCommandSkill();
    void resultCommandEnd();
    void endBattile();
    void choiceEnemyTargetRandom();
    std::string getActiveStatusMessage(int index, kStatus status);
    std::string getMessageWindowMessage();

    void resultCommand();
    void resultCommandOneProcess(int user, int target, const std::string& element,
                                 const std::string& category, kSkillType type, int value, int hit,
                                 int kind);

    void effectPartyDamage(float seconds, float amplitude, engine::Node* picture);
    void effectPartyRecovery(float seconds, const engine::Size& size, const engine::Vec2& position,
                             const engine::Color3B& color);
    void effectPartyResuscitation(float seconds, const engine::Size& size,
                                  const engine::Vec2& position, const engine::Color3B& color);
    void effectPartyStatusUp(float seconds, const engine::Size& size, const engine::Vec2& position,
                             const engine::Color3B& color);
    void effectPartyStatusDown(float seconds, const engine::Size& size,
                               const engine::Vec2& position, const engine::Color3B& color);
    void effectPartyStatusReset(float seconds, const engine::Size& size,
                                const engine::Vec2& position, const engine::Color3B& color);
    void effectPartySTPoison(const engine::Size& size, const engine::Vec2& position);
    void effectPartySTParalysis(const engine::Size& size, const engine::Vec2& position);
    void effectPartySTSleep(const engine::Size& size, const engine::Vec2& position);
    void effectPartySTConfusion(const engine::Size& size, const engine::Vec2& position);
    void effectPartySTPhantom(const engine::Size& size, const engine::Vec2& position);
    void effectPartySTCharm(const engine::Size& size, const engine::Vec2& position);
    void setEnemyEnable(bool shown, int position);
    void disableEnemy(engine::Node* picture);
    void enableEnemy(engine::Node* picture);
    void cancelGuardEnemy(int position);
    void checkAlreadyParty(int position);
    void noCheckAlreadyParty(int position);
    void effectEnemyWalk(engine::Node* picture);

    void resultCommandEndAbnormalProcess();
    void endCommand();
    bool isEndBattle();
    void noAttentionCurrentParty();

    void initTurnCurrentEnemy();
    void choiceEnemyCommandRandom();
    int autoChoiceSkill();
    int autoChoiceSkillTarget();
    int autoChoiceStatusGroupSkillTarget(const std::vector<kSkillType>& types, bool actorIsEnemy);

    // Tags of the turn flow: on the battle layer the auto dimming and banner; on a panel the
    // acted and guard marks; on enemyLayer the guard label at position + 12.
    static constexpr int kTagAutoDimming = 20;
    static constexpr int kTagAutoBanner = 21;
    static constexpr int kTagAutoCancelWindow = 7;  // role on windowLayer
    static constexpr int kTagPanelActed = 5;
    static constexpr int kTagPanelGuard = 6;
    static constexpr int kEnemyGuardTagOffset = 12;

    // ---- win (battle_win*.cpp) ----

    // Victory, experience and level-up.
    void disableIsFanfare(float dt);
    void setCURRENT_BGM_PATHForWinBGM(float dt);
    void effectExp();
    void tickStartEffectExp();
    void tickEffectExp(float dt);
    bool updateEffectExp();
    static bool sortCharacterDataFromFormation(const CHARACTER_DATA& a, const CHARACTER_DATA& b);
    // Drops; `pair` is left at -1 when nothing dropped, and nothing happens unless size is 2.
    static int getDropItemNo(const std::string& dropText);
    static void getDropSkillNo(const std::string& dropText, int* pair, int size);
    static int getDropRareMoney(const std::string& dropText);
    // The last battle's phases and background.
    void changeLastBattleCurrentEffectNo();
    void tickLastBattleEffect(float dt);
    void stopLastBattleEffect();
    void untickLastBattleEffect();
    void effectNextEnemy(float dt);
    void setNextEnemy();
    void plusLastBattleBackImage();
    void runLastBattleEvent();
    static void runLastBattleEventSE();
    void runLastBattleEventEnd();

    // On the battle layer: the result panel (z 100) and the leaving fade (z 105). On the result
    // panel: per party position the experience gauge, its number and the level-up window.
    static constexpr int kTagResultPanel = 40;
    static constexpr int kTagResultFade = 41;
    static constexpr int kResultGaugeTagOffset = 100;
    static constexpr int kResultNumberTagOffset = 110;
    static constexpr int kResultLevelWindowTagOffset = 120;
    // On backgroundLayer in the last battle: the floating sprites' batch and the back picture.
    static constexpr int kTagLastBattleSprites = 1;
    static constexpr int kTagLastBattleBack = 2;

  protected:
    // ---- Set-up steps (battle_setup*.cpp) ----
    void readStaging(std::string& battleBgm, std::string& battleBackground);
    void buildBackground(const std::string& battleBackground);
    void buildGradientBackground(const engine::Color3B& color);
    void buildPartyPanels();
    void readEnemies();
    void readSkills();
    void takePartySkills();

    // ---- Command window helpers (battle_setup_command*.cpp) ----
    void openWindow(int role, engine::Node* window);
    void closeWindow(int role);
    void setCommandButtonsEnabled(int disabledKind);
    void openTargetWindow(const std::string& lowerLine);
    void setTargetPrompt(const std::string& text, const engine::Color3B& color, bool blink);
    void offerTargets(const std::vector<int>& candidates, bool forSkill);
    void addTargetArrow(engine::Node* holder, int index);
    void showNoticeMessage(const std::string& text);
    void openItemList(float scrollOffsetY, bool keepOffset);
    bool isPartyIndex(int index) const;

    bool isDesperateOffer_ = false;  // the confirmation stands for "没有能用的技能！"
    engine::TableView* itemTable_ = nullptr;
};

}  // namespace game

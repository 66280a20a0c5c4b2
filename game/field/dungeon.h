#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/scene/layer.h"
#include "game/field/c_event.h"
#include "game/field/field_hand_back.h"
#include "game/field/route_search.h"

namespace engine {
class LayerColor;
class MenuItem;
class Node;
class Scene;
class Sprite;
class TileMap;
class Touch;
class TouchListener;
}  // namespace engine

struct sqlite3_stmt;

namespace game {

class GameState;
class Window;

// The field scene: one map of the running game with the hero and the map's events, the menu
// bar below the map and the band with the map's name above it. Every arrival on a map builds
// a new one. The definition is split by family over dungeon_*.cpp.
class Dungeon : public engine::Layer, public FieldHandBack {
  public:
    // Tags of the scene's children shared with the windows and the event commands.
    static constexpr int kTagMenuWindow = 30;  // the open menu window, z 100
    static constexpr int kTagMenuBar = 31;     // the menu bar window
    static constexpr int kTagBottomBand = 32;
    static constexpr int kTagTopBand = 33;
    static constexpr int kTagMapBanner = 34;
    static constexpr int kTagMap = 35;
    static constexpr int kTagCursor = 100;       // on the map
    static constexpr int kTagBannerLine = 100;   // in the banner
    static constexpr int kTagBannerLabel = 101;  // in the banner
    static constexpr int kTagMenuDimmer = 105;   // in the menu bar
    static constexpr int kTagMenuButtons = 100;  // in the menu bar's content layer
    static constexpr int kTagMailBadge = 1;      // on the mail icon

    static constexpr float kTileSize = 32.0f;
    static constexpr int kScreenTiles = 10;
    static constexpr float kScreenPoints = 320.0f;
    static constexpr float kWalkStep = 4.0f;  // points per tick
    static constexpr float kTickInterval = 0.01f;
    static constexpr float kScreenChangeDuration = 0.5f;

    // The field's counter of counted steps towards the next encounter; lives as long as the
    // program and is reset by battles, maps without encounters and the return to the title.
    static float encountSteps;

    // ---- Scene, tick and music (dungeon_scene.cpp) ----

    static engine::Scene* scene();
    static Dungeon* create();
    ~Dungeon() override;
    bool init() override;

    void tick(float dt);
    void tickStart(float dt);
    void playBGM(float dt);
    void bgmTick(float dt);

    // The first sprite with that event number (the hero answers to 0), or none.
    CEvent* getEvent(int no) const;
    // Takes the event out of play until the map is loaded again.
    void disableEvent(int no);
    void hiddenMapDisplay();
    void visibleMapDisplay();

    // ---- Map grid, coordinates and camera (dungeon_map.cpp) ----

    engine::Vec2 getMapPositionFromTilePos(const engine::Vec2& tile) const;
    engine::Rect getTileRect(const engine::Vec2& tile) const;
    // (-1, -1) outside the map; an edge between columns gives the right-hand one, an edge
    // between rows the upper one.
    engine::Vec2 getTilePosFromMapPosition(const engine::Vec2& point) const;
    engine::Vec2 getMapPositionFromScreenPosition(const engine::Vec2& point) const;
    engine::Vec2 getTilePosFromScreenPosition(const engine::Vec2& point) const;
    // The map node's position that shows the screen holding the tile.
    engine::Vec2 getTileMapPositionFromPos(const engine::Vec2& tile) const;
    void setMapData();
    void setMapDataFromEventPos(const engine::Vec2& tile, int value);
    bool isTileInMap(const engine::Vec2& tile) const;
    int getCollisionAt(const engine::Vec2& tile) const;  // 0 outside the map
    int getObstacleAt(const engine::Vec2& tile) const;   // 0 outside the map
    int getMapWidth() const { return mapWidth_; }
    int getMapHeight() const { return mapHeight_; }
    // The node that moves under the map view: the tile map, or an empty stand-in when the map
    // file could not be loaded.
    engine::Node* getMap() const { return map_; }
    engine::TileMap* getTileMap() const { return tileMap_; }
    const engine::Rect& getMapViewRect() const { return mapViewRect_; }

    // ---- Walking and route search (dungeon_walk.cpp) ----

    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled(engine::Touch* touch);

    void searchNextTPosRoute(const engine::Vec2& tile);
    // Goal first, start last; empty when there is no route.
    std::vector<engine::Vec2> getRoute(const engine::Vec2& start, const engine::Vec2& goal);
    int calcCostToGoalNode(const engine::Vec2& tile) const;
    void tickMoveEvent();
    CEvent* checkEventFromPos(const engine::Vec2& tile) const;
    CEvent* checkEventFromPosition(const engine::Vec2& mapPosition) const;
    engine::Rect getEventRect(const CEvent* event) const;
    void correctionPos(CEvent* event);
    void disableIsMoveArea();

    // ---- Encounter counter (dungeon_encount.cpp) ----

    // 1 when this counted step starts a battle.
    int isEncount();
    // A step of the hero onto another tile while no event runs; true when it ended the walk
    // (the changed rate ran out, or a battle begins).
    bool countEncountStep();
    // Begins the hand-over to a battle (dungeon_battle.cpp).
    void readyBattle(const std::string& enemyGroups);

    // ---- Menu bar, save window and the way to the title (dungeon_menu.cpp) ----

    void setEnableMenuWindow();
    void setDisableMenuWindow();
    void setEnableMenuCurrentAll();
    void setEnableMenu(bool enabled, int number);
    void updateMailBadge() override;
    bool preMenu();
    void popUpStatusWindow();
    void popUpNetShopWindow();
    void popUpDictionaryWindow();
    void popUpMailWindow();
    void feedBackNetShopWindow(bool flag) override;
    void feedBackMailWindow(bool changed) override;
    void popUpSaveWindow();
    void saveGame(engine::MenuItem* sender);
    void confirmBackTitle();
    void popDownMenuChildWindow();
    void goTitle();
    void goBackTitle();
    // Rewarded-video listener; nothing in the program calls these.
    void prepareSuccess(const std::string& id);
    void startPlaying(const std::string& id, const std::string& name);
    void finishedPlaying(const std::string& id);
    void failedPlaying(const std::string& id);
    void adClose(const std::string& id);
    Window* getMenuWindow() const { return menuWindow_; }

    // ---- Event-script entry points the field calls ----
    // Defined by the event-script files.

    // Runs the running event's current command.
    void runEvent();
    // The message command; the field uses it for its own notice.
    void runEventMessage(const std::string& text);
    // Serves a tap to what the scripts wait on (message, balloon, title logo, telop). True
    // when one of them took it: the tap then neither walks nor is claimed.
    bool serveEventTap(engine::Touch* touch);

    // ---- State read by the other field files and the tests ----

    CEvent* getHero() const { return hero_; }
    const std::vector<engine::RefPtr<CEvent>>& getEvents() const { return events_; }
    CEvent* getRunningEvent() const { return runningEvent_; }
    void setRunningEvent(CEvent* event) { runningEvent_ = event; }
    bool isEventRunning() const { return isEventRunning_; }
    void setEventRunning(bool running) { isEventRunning_ = running; }
    bool isWalking() const { return isWalking_; }
    bool isScreenChanging() const { return isMoveArea_; }
    bool isTouchLocked() const { return isTouchLock_; }
    bool isBattlePending() const { return isBattle_; }
    const std::vector<engine::Vec2>& getWalkingRoute() const { return walkRoute_; }
    const std::string& getSceneMusic() const { return sceneBgm_; }
    const std::string& getMapMusic() const { return mapBgm_; }
    float getEncountRate() const { return encount_; }
    const std::string& getEnemyGroups() const { return enemyGroups_; }
    int getBattleStaging() const { return battleStaging_; }
    void setBattleStaging(int staging) { battleStaging_ = staging; }
    int getEventZOrder() const { return eventZOrder_; }

    Dungeon() = default;

  protected:
    // ---- Construction steps (dungeon_scene.cpp) ----
    void buildBands();
    void readMapRow(const std::string& mapName);
    // The map of the hero's place, its master row read. A place on no map (an unknown name,
    // a file that does not load, a tile outside) sends the hero to the nearest facility, else
    // to a new game's first place, with a log line (dungeon_arrival_place.cpp). None when no
    // map loads at all.
    engine::TileMap* openArrivalMap();
    void arrivalMusicFirst(float previousDuration);
    void arrivalMusicSecond(float previousDuration);
    void buildMapBanner(const std::string& mapName);
    void loadEvents(const std::string& mapName);
    void chooseAutoEvent();
    void buildMenuBar();
    // Walk ended on N: the walker's steps 11 to 13 (dungeon_walk.cpp).
    void arriveOnTile(const engine::Vec2& previous);
    bool tryScreenChange();
    void showCursorAt(const engine::Vec2& tile);
    void hideCursor();
    void storeHeroPosition();
    void openMenuWindow(engine::Node* window, const engine::Vec2& position);

    // ---- Scene state ----
    engine::RefPtr<engine::TouchListener> touchListener_;
    engine::Node* map_ = nullptr;         // child of this layer
    engine::TileMap* tileMap_ = nullptr;  // the same node when the map loaded
    engine::Rect mapViewRect_{0, 100, 320, 320};
    int mapWidth_ = 0;
    int mapHeight_ = 0;
    std::vector<int> collisionGrid_;  // [y * width + x], above 0 blocks
    std::vector<int> obstacleGrid_;   // the grid as built from "obj"; never changed
    engine::Sprite* cursor_ = nullptr;
    bool isBattle_ = false;
    float encount_ = 0;
    std::string enemyGroups_;
    int battleStaging_ = -1;
    std::string mapFile_;
    int eventZOrder_ = 1;
    std::vector<engine::RefPtr<CEvent>> events_;  // the hero first, then table order
    CEvent* hero_ = nullptr;
    engine::RefPtr<CEvent> runningEvent_;
    float stepTimer_ = 0;
    float stepInterval_ = 0.5f;
    bool isEventRunning_ = false;
    Window* menuWindow_ = nullptr;  // child of this layer
    engine::Vec2 menuWindowPosition_{-10, 50};
    GameState* app_ = nullptr;
    engine::Size winSize_{320, 480};
    engine::LayerColor* bottomBand_ = nullptr;
    engine::LayerColor* topBand_ = nullptr;
    engine::LayerColor* mapBanner_ = nullptr;
    std::string sceneBgm_;
    std::string mapBgm_;
    bool isTouchLock_ = true;
    float bgmTargetVolume_ = 0;
    float bgmVolumeStep_ = 0;
    bool changeBgm_ = false;
    bool musicOnlyEvent_ = false;
    bool arrivedLoaded_ = false;  // the scene was entered with is_game_loaded set

    // ---- Walking and route search ----
    RouteSearch routeSearch_;
    engine::Vec2 routeStart_;
    engine::Vec2 routeGoal_;
    RouteSearch::Area searchArea_;
    std::vector<engine::Vec2> tracedRoute_;
    std::vector<engine::Vec2> walkRoute_;  // the next tile is the last element
    bool isWalking_ = false;
    bool isMoveArea_ = false;  // a screen change is under way
    engine::Vec2 nextTargetPos_{-1, -1};
    engine::Vec2 lookTargetPos_{-1, -1};
    engine::RefPtr<CEvent> moveEvent_;

    // ---- Scripted moves (read by the walker and the tick) ----
    bool isEventMove_ = false;              // a scripted move is under way
    float eventMoveStep_ = kWalkStep;       // points per tick of the scripted move
    bool isEventMoveTurn_ = true;           // turn while moving
    bool isEventMoveStepAnimation_ = true;  // step animation while moving

    // ---- Event script (members of the interpreter's files) ----
    // Dispatcher, keyword table, messages, flags, event settings, delay and balloon
    // (dungeon_script_*.cpp, event_command_table.cpp).
  public:
    static constexpr int kTagMessageWindow = 12;
    static constexpr int kTagTelopLayer = 14;
    static constexpr int kTagChoiceRow = 15;
    static constexpr int kTagJumpButtonWindow = 16;
    static constexpr int kTagBalloon = 50;     // on the map
    static constexpr int kTagMessageLine = 5;  // lines 5, 6, 7 in the window's content
    static constexpr int kTagMessageArrow = 8;
    // Immediate commands run one after another in a loop. After this long (script clock) in
    // one frame the script goes on in the next frame; a script that goes on this many times
    // without ever waiting (a jump to itself) is stopped.
    static constexpr int kMaxImmediateCommands = 1000;
    static constexpr double kMaxImmediateSeconds = 0.25;

    void runNextEvent();
    void endEvent();
    // The text of command `index` (0-based) of event `eventNo`; "" when there is none.
    std::string getEventText(int eventNo, int index);
    // Keeps the commands of event `eventNo` from its master row, so that a running script
    // reads no column: the master does not change while a map runs.
    void keepEventScript(int eventNo, sqlite3_stmt* row);
    std::unordered_map<int, std::vector<std::string>> eventScripts_;
    static std::string getEventTagValue(const std::string& text, const std::string& key);
    static std::string getEventTagValue(const std::string& text, const std::string& startTag,
                                        const std::string& endTag);
    void removeNode(engine::Node* node);
    bool isIf(const std::string& condition) const;
    bool isIfsFromParameters(const std::string& text) const;

    // Command handlers, each taking the whole command text.
    void doEventSetFlag(const std::string& text);
    void runEventSetFlag(const std::string& text);
    void runEventSetBasicInfo(const std::string& text);
    void runEventDisable(const std::string& text);
    void runEventDelay(const std::string& text);
    void runEventBalloon(const std::string& text);
    void runEventJumpTo(const std::string& text);

    // Message window and typed text.
    Window* popUpMessageWindow();
    void popDownMessageWindow();
    void effectText(const std::string& page);
    void effectTextTick(float dt);
    void effectTextEnd();
    void effectTextSkip();
    void enableIsEventMessage();
    void setIsInputWaitMessageWindow(bool on);
    void runEventMessageWrapper();
    static std::string convertMessageFormat(const std::string& text);
    static std::string convertMessageFormat(const std::string& a, const std::string& b,
                                            const std::string& c);
    std::string getMessageText() const;
    std::vector<std::string> getMessageTextVector() const;
    // Runs the follow-up queue as one action sequence; the queue is emptied first.
    void runNextFuncs();
    using FollowUp = void (Dungeon::*)();
    void addNextFunc(FollowUp call) { nextFuncs_.push_back(call); }
    void setPendingMessage(const std::string& text) { pendingMessage_ = text; }
    bool isMessageAcceptingTaps() const { return isEventMessage_; }
    bool isMessageTyping() const { return isTyping_; }
    bool isBalloonWaiting() const { return isBalloon_; }

    // Jump targets and the windows of choices and jump buttons the dispatcher closes.
    void jumpTo(int commandNumber, const std::string& selector);
    void popDownChoiceWindow();
    void popDownJumpButtonWindow();
    void viewJumpButtonWindow();
    void hiddenJumpButtonWindow();

  protected:
    void dispatchCommand();
    void goOnNextFrame();  // the running script's next command, in the next frame
    bool serveMessageTap();
    void serveBalloonTap();
    CEvent* findScriptTarget(const std::string& who) const;

    bool isDispatching_ = false;      // inside runEvent's loop
    bool isDispatchPending_ = false;  // the script went on (or jumped) inside the loop
    int immediateRun_ = 0;            // commands gone on without waiting, across frames
    std::vector<std::string> messagePages_;
    int messagePageIndex_ = 0;
    std::vector<std::string> typingChars_;
    size_t typingNext_ = 0;  // the next of typingChars_ to type
    int typingLine_ = 0;
    bool isTyping_ = false;
    bool isSkipping_ = false;
    bool isTimedMessage_ = false;
    bool isEventMessage_ = false;  // the message accepts taps
    unsigned messageSoundId_ = 0;
    float typingInterval_ = 0.03f;
    std::string pendingMessage_;
    std::vector<FollowUp> nextFuncs_;
    bool isBalloon_ = false;
    float jumpButtonShownX_ = 0;
    float jumpButtonHiddenX_ = 0;

    // ---- Event commands: battle (dungeon_script_battle*.cpp, dungeon_battle.cpp) ----
  public:
    static constexpr int kTagBattleFlash = 101;  // z order of the hand-over's white flash
    // "#戦闘:" stores where the script resumes and hands over to the battle.
    void runEventBattle(const std::string& text);
    // End of the hand-over's flash: the battle replaces the field.
    void goBattle();

    // ---- Event commands: world (dungeon_script_world*.cpp) ----
  public:
    static constexpr int kTagFacilityWindow = 8;  // facility windows and the inn's money layer
    static constexpr int kTagDescription = 10;
    static constexpr int kTagDescriptionPages = 1;  // in the description backdrop
    static constexpr int kTagFlashLayer = 51;
    static constexpr int kTagZoomMask = 52;
    static constexpr int kPictureTagOffset = 1000;  // node tag of a picture = script tag + this

    // Party and inventory.
    void runEventMoney(const std::string& text);
    void runEventRareMoney(const std::string& text);
    void runEventItem(const std::string& text);
    void runEventSkill(const std::string& text);
    void runEventEquip(const std::string& text);
    void runEventStatusChange(const std::string& text);
    void runEventSetPartyRecord(const std::string& text);
    void runEventPartyJoinDisable(const std::string& text);
    void runEventPartyLeaveDisable(const std::string& text);
    void runEventPartyChange(const std::string& text);
    // Sprite, sound, view and picture effects.
    void runEventEffect(const std::string& text);
    void runEventSoundEffect(const std::string& text);
    void runEventBGM(const std::string& text);
    void runEventScreenMove(const std::string& text);
    void runEventScreenEffect(const std::string& text);
    void runEventImageAdd(const std::string& text);
    void runEventImageEffect(const std::string& text);
    void runEventPurpleMist(const std::string& text);
    void runEventTreasureEffect(const std::string& text);
    void endTresureEffect();
    // The inn.
    void runEventInn(const std::string& text);
    void popUpInnWindow();
    void selectInn(engine::MenuItem* sender);
    int getInnPrice() const { return innPrice_; }
    // Description pages.
    void runEventDescription(const std::string& text);
    void changePageEventDescription(engine::MenuItem* sender);
    void endEventDescription();
    // Review, shares, browser and ads: the script goes on before the host is called.
    void runEventReview(const std::string& text);
    void runEventTwitter(const std::string& text);
    void runEventLINE(const std::string& text);
    void runEventBrowser(const std::string& text);
    void runEventFullAd(const std::string& text);
    void runEventFullMovieAd(const std::string& text);
    // Host calls waiting at once for the script to hand control back; more are refused.
    static constexpr int kMaxWaitingHostCalls = 8;
    // Pictures added by scripts, in the order added.
    const std::vector<engine::RefPtr<engine::Sprite>>& getAddedPictures() const {
        return addedPictures_;
    }
    engine::Sprite* findAddedPicture(int tag) const;

  protected:
    void goOnThenCallHost(std::function<void()> call);

    std::vector<engine::RefPtr<engine::Sprite>> addedPictures_;
    int innPrice_ = 0;
    int waitingHostCalls_ = 0;
    int refusedHostCalls_ = 0;  // since the last call went out

    // ---- Event commands: move (dungeon_script_move*.cpp) ----
  public:
    static constexpr int kMapChangeFadeZ = 105;  // the colour layer of a map change's fade-out

    // Sprites: walking or sliding to a tile, turning, another picture.
    void runEventMove(const std::string& text);
    void runEventTurn(const std::string& text);
    void runEventGraphic(const std::string& text);
    // The end of a slide: the walker finds the sprite on its tile and lets the script go on.
    void readyEventMove();
    // Map change and the places and switches the running game keeps for dungeons.
    void runEventMapChange(const std::string& text);
    void doMapChange(engine::Node* layer);
    void runEventNoEscape(const std::string& text);
    void runEventNoEncount(const std::string& text);
    void runEventDungeonGate(const std::string& text);
    void runEventNearestFacility(const std::string& text);
    // "x:" and "y:" of a command: integers (0 when missing), "PLAYER" the hero's coordinate.
    engine::Vec2 getEventTile(const std::string& text) const;
    bool isEventMoving() const { return isEventMove_; }
    float getEventMoveStep() const { return eventMoveStep_; }
    bool isEventMoveTurning() const { return isEventMoveTurn_; }
    bool isEventMoveAnimating() const { return isEventMoveStepAnimation_; }

    // ---- Event commands: story (dungeon_script_story*.cpp) ----
  public:
    static constexpr int kTagNameInputWindow = 9;
    static constexpr int kTagTitleLogoLayer = 17;
    static constexpr int kTagTitleLogoPicture = 1;  // in the title-logo layer
    static constexpr int kTagEndingLayer = 18;
    static constexpr int kTagEndingUpperBand = 1;  // in the ending layer
    static constexpr int kTagEndingLowerBand = 2;
    static constexpr int kTagEndingContent = 3;
    static constexpr int kTagStaffName = 1;  // in the lower band
    static constexpr int kTagStaffRole = 2;

    // Telops: caption pages turned by taps, or on a timer.
    void runEventTelop(const std::string& text);
    float popUpTelopLayer(int opacity);
    void effectTelop();
    void effectTelopEnd();
    float popDownTelopLayer();
    void runEventAutoTelop(const std::string& text);
    void effectAutoTelop();
    bool isTelopShown() const { return isTelop_; }
    bool isTelopAnimating() const { return isTelopAnimation_; }
    float getTelopSlotDuration() const { return telopSlot_; }
    // Choices and the jump button.
    void runEventChoice(const std::string& text);
    Window* popUpChoiceWindow();
    void selectChoiceRow(engine::Node* sender);
    void runEventJumpButton(const std::string& text);
    Window* popUpJumpButtonWindow(const std::string& label, int commandNo);
    void selectJumpButton(engine::Node* sender);
    // Menu bar, hero name and growth type.
    void runEventMenuRelease(const std::string& text);
    void runEventMenuHidden(const std::string& text);
    void runEventInputName(const std::string& text);
    void runEventGrowthType(const std::string& text);
    // Title logo and the hero-name window's hand-back.
    void runEventTitleLogo(const std::string& text);
    void enableIsTitleLogo();
    void endEventTitleLogo();
    bool isTitleLogoWaiting() const { return isTitleLogo_; }
    void feedBackNameInputWindow() override;
    // Ending: the next playthrough's start and save, then the show back to the title.
    void runEventEnding(const std::string& text);
    void endingChangeBgm();
    void updateStaffRoll();
    void theEnd();
    std::string getEndingSnsMessage() const;
    void endingReview();
    void endingTwitter();
    void endingLine();
    void endingToGoBackTitle();
    float getCompletion() const { return completion_; }
    void runEventInheritance(const std::string& text);

  protected:
    // The menu bar's y plus its height: the story layers are placed from it.
    float menuBarTop() const;
    void serveTelopTap();
    // A listener on a story layer that takes the taps the field's handler gives it.
    void listenStoryTaps(engine::Node* layer, bool (Dungeon::*serve)());
    bool serveTelopLayerTap();
    bool serveTitleLogoTap();
    void setEndingNextStart(const std::string& text);
    void playEndingShow();
    float computeCompletion();

    bool isTelop_ = false;
    bool isTelopAnimation_ = false;
    float telopSlot_ = 0;
    bool isTitleLogo_ = false;
    int staffRollIndex_ = 0;
    float completion_ = 0;
    float completionCharacters_ = 0;
    float completionTops_ = 0;
    float completionBottoms_ = 0;

    // ---- Event commands: shops (dungeon_script_shops.cpp) ----
  public:
    // "#アイテム屋:" and "#スキル屋:" open their shop at tag 8 and wait until it hands back.
    void runEventItemShop(const std::string& text);
    void runEventSkillShop(const std::string& text);
    void feedBackItemShopWindow() override;
    void feedBackSkillShopWindow() override;
    // The item numbers of "#アイテム屋:": ranges "a-b" expanded, ascending, without repeats.
    // A range is cut at `highest` (the master's last item number), with a log line.
    static constexpr int kItemShopNumberCap = 100000;
    static std::vector<int> parseItemShopNumbers(const std::string& value,
                                                 int highest = kItemShopNumberCap);
    // The "[top,bottom]" pairs of "#スキル屋:", read until the first incomplete one.
    static std::vector<std::vector<int>> parseSkillShopStock(const std::string& value);
    // Adds a facility window at tag 8, z 100. None (it could not be made) lets the script go
    // on, with a log line; false then.
    bool openFacilityWindow(engine::Node* window, const char* what);

    // ---- Event commands: friend_shop (dungeon_script_friend_shop.cpp) ----
  public:
    // "#仲間屋:" opens the party-formation window at tag 8 and waits until it hands back.
    void runEventFriendShop(const std::string& text);
    void feedBackFriendShopWindow() override;

    // ---- Event commands: gacha (dungeon_script_gacha.cpp) ----
  public:
    // "#ガチャ:" opens the capsule machine at tag 8 and waits until it hands back.
    void runEventGacha(const std::string& text);
    // The machine's first draw: raises the flag block kept in its node name.
    void feedBackDidGachaWindow() override;
    void feedBackGachaWindow() override;
    // The {rarity, weight} rows between the keyword line and "#フラグ:".
    static std::vector<std::vector<float>> parseGachaTable(const std::string& text);
};

}  // namespace game

#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/director/touch_listener.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite_batch.h"

namespace engine {
class MenuItem;
class Scene;
class Touch;
}  // namespace engine

namespace game {

class GameState;

// The title screen: the first scene at launch and the one the field returns to. After its
// intro it waits for a tap that opens the save-slot window; from there a game starts, which
// replaces this scene with the field. The credits window opens from the top-right button.
class Title : public engine::Layer {
  public:
    // Children of the title layer.
    enum Tag {
        kTagCreditWindow = 10,
        kTagCreditMenu = 11,
        kTagTitleLabel = 20,
        kTagIntroOverlay = 21,
        kTagStartLabel = 22,
        kTagDataWindow = 23,
        kTagFullScreenMenu = 30,
        kTagLoadingCover = 31,  // swallows taps while a game is prepared
        kTagLoadingFade = 32,
    };
    // Children of the save-slot window node.
    enum DataWindowTag {
        kTagSlotList = 1,
        kTagBar = 2,
        kTagBanner = 3,
        kTagLatestWindow = 4,
    };
    using StartMethod = void (Title::*)();

    static engine::Scene* createScene();
    static Title* create();
    ~Title() override;
    bool init() override;

    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled(engine::Touch* touch);

    // ---- Title screen (title.cpp) ----

    void inputWaitTitle();
    void tick(float dt);
    void removeNode(engine::Node* node);
    void popUpDataWindowSE();
    int getSelectedSlot() const { return selectedSlot; }
    int getLatestGameNo() const { return latestGameNo; }

    // ---- Save-slot window (title_data_window.cpp) ----

    void popUpDataWindow();
    void popDownDataWindow();
    void popDownDataWindowSE();
    void selectDataWindow(engine::Node* sender);
    void selectDelete(engine::Node* sender);
    void selectLatestWindow();
    bool updateDataWindow(int slot, bool deleting);
    void updateLatestWindow(bool on);
    void doDeleteData();

    // ---- Starting a game (title_start_game.cpp) ----

    bool preparationDungeon(StartMethod method);
    void startNewGame();
    void startContinueGame();
    void startLatestGame();
    void goDungeon();
    void startNewGameWrapper();
    void startContinueGameWrapper();
    void startLatestGameWrapper();

    // ---- Credits window and links (title_credit_window.cpp) ----

    void popUpCreditWindow();
    void popDownCreditWindow();
    static void openTolvaneHp();
    static void openTolvaneTwitter();
    static void openHadleyTwitter();
    static void openCorwinTwitter();
    static void openlicense();
    static void openTolvaneSupport();
    static void openPrivacyPolicy();

  private:
    engine::Vec2 centre() const { return {winSize.width * 0.5f, winSize.height * 0.5f}; }
    // Puts a "是"/"否" bar in the bar's place; "是" runs `onYes`. False (nothing shown) when
    // the bar or the banner is missing.
    bool replaceBarWithConfirmation(std::function<void()> onYes);
    // Replaces the banner's lines, tinting the banner.
    void setBannerLines(const engine::Color3B& tint, const std::array<std::string, 3>& lines);
    void addSlotRow(engine::Node* list, int n, float rowHeight);
    // Slot n (0: the latest game) is there but cannot be read now: the loading cover goes and
    // the window says so; nothing is set aside and no new game starts.
    void showUnavailable(int n);
    static std::array<std::string, 3> unavailableLines(int n);
    engine::Node* buildCreditRoll(float width);

    engine::RefPtr<engine::TouchListener> touchListener;
    GameState* app = nullptr;
    engine::Size winSize;
    engine::SpriteBatch* decorationBatch = nullptr;
    float margin = 6.0f;
    int slotCount = 3;
    int selectedSlot = -1;
    int latestGameNo = -1;
};

}  // namespace game

#pragma once

#include <sys/types.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/director/touch_listener.h"
#include "engine/scene/layer.h"
#include "engine/ui/table_view.h"
#include "game/core/rule_enums.h"

namespace engine {
class LayerColor;
class MenuItem;
class Touch;
}  // namespace engine

namespace game {

class GameApplication;
class Window;

// The party menu opened by the field's status button: a tab per party slot and one for the
// items, a money header, a bottom bar and a blue base layer on which the pages and modes draw.
// It keeps its own copies of the four party members. The definition is split over
// status_window*.cpp by family; every family adds its members in a marked section below.
class StatusWindow : public engine::Layer,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate {
  public:
    struct SKILL_DATA_TOP {
        int no = 0;
        std::string name;
        std::string element;  // "0" to "4"
        int rare = 0;
        std::string description;
        std::string property;
    };
    struct SKILL_DATA_BOTTOM {
        int no = 0;
        std::string name;
        int mp = 0;  // SP cost
        std::vector<kSkillType> type;
        std::vector<int> value;
        int hit = 0;
        std::string category;
        int rare = 0;
        std::string description;
        std::string property;
    };
    // One party slot; no -1 = empty slot, 0 = the hero. Copied whole by the order change.
    struct STATUS_DATA {
        int no = -1;
        std::string name;
        std::string sex;
        std::string file_source;  // its top-left 18 x 18 pixels are the face
        int current_hp = 0;
        int current_mp = 0;
        std::vector<int> current_status;  // kStatus codes; 1 = dead
        int exp = 0;
        int lv = 1;
        int atk = 0;
        int def = 0;
        int matk = 0;
        int mdef = 0;
        int agi = 0;
        std::array<SKILL_DATA_TOP, 4> tops;  // index = skill slot, 0 = main skill
        std::array<SKILL_DATA_BOTTOM, 4> bottoms;
    };
    struct CELL_TOP_DATA {
        int qty = 0;  // owned copies not equipped
        std::string get_date;
        SKILL_DATA_TOP top;
    };
    struct CELL_BOTTOM_DATA {
        int qty = 0;
        std::string get_date;
        SKILL_DATA_BOTTOM bottom;
    };
    using RowAction = std::function<void(engine::MenuItem* row)>;

    // Children of the status window.
    static constexpr int kTagUseControl = 11;
    static constexpr int kTagTouchBlocker = 17;
    static constexpr int kTagMessageWindow = 100;
    // Children of the tab bar: tabs 35..39, their menus 40..44, edge strips 31 and 32.
    static constexpr int kTagTabBase = 35;
    static constexpr int kTagTabMenuBase = 40;
    static constexpr int kTagLowerStrip = 31;
    static constexpr int kTagUpperStrip = 32;
    static constexpr int kTagHeader = 1100;
    // Children of the base layer.
    static constexpr int kTagTitleBar = 1;
    static constexpr int kTagItemList = 2;
    static constexpr int kTagNoItemText = 3;
    static constexpr int kTagSkillConfirmHolder = 15;
    static constexpr int kTagMySetList = 1001;
    static constexpr int kItemTab = 4;
    static constexpr engine::Color3B kBaseBlue{24, 117, 155};
    static constexpr engine::Color3B kTabGrey{162, 162, 162};
    static constexpr engine::Color3B kDeadTab{180, 141, 141};

    // ---- Frame (status_window.cpp, status_window_frame_*.cpp) ----

    static StatusWindow* create();
    // Lets the field's status button open this window.
    static void registerWithFieldMenu();
    ~StatusWindow() override;
    bool init() override;

    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled(engine::Touch* touch);

    void setALLDbData();
    void setStatusData(int slot);
    void removeBaseLayersChildren();
    void createTab();
    void updateHeaderLayer();
    void selectTab(engine::MenuItem* sender);
    void changeTab(int n);
    void feedBackStatusUseSkillWindow(bool changed);
    void updateUseSkillWindow();
    void updateItems();
    void updateMySetList(int index);
    void moveStartSkillConfirmHolderWindow();
    void exitStatusWindow();

    // The table-view operations serve the capsule change list; they forward to the
    // source and delegate that list installs, and do nothing without one.
    void setCapsuleListHandlers(engine::TableViewDataSource* source,
                                engine::TableViewDelegate* delegate);
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    // ---- Member page and skill panel (status_window_member*.cpp) ----

    void showStatusDetail();
    // Four rows, main skill first; with an action each row is a button (tag = skill slot).
    Window* createSkillWindowOfCharacter(const SKILL_DATA_TOP* tops,
                                         const SKILL_DATA_BOTTOM* bottoms, const RowAction& action);

    // ---- Item page, detail and field use (status_window_items*.cpp) ----

    void showItems();
    void feedBackStatusItemTableView(int itemNo);
    void useItem(engine::MenuItem* sender);
    void popDownItemUseWindowSetSE(bool sound);
    void popDownItemDetail();

    // ---- Party order change (status_window_party*.cpp) ----

    void preparationSortParty();
    void selectSortParty1(engine::MenuItem* sender);
    void selectSortParty2(engine::MenuItem* sender);
    void exitSortParty();

    // ---- Skill use, skill confirm page and sharing (status_window_skill*.cpp) ----

    // Field use of a member's skills through StatusUseSkillSingleWindow (base layer tag 1).
    void popUpUseSkillSingleWindow();
    void popDownUseSkillSingleWindow();
    void enableUseSkillSingleCancelButton(bool on);
    void removeUseSkillSingleUseSkillWindow();
    // The skill confirm page: sender tag 0..3 is the skill slot.
    void popUpSkillConfirmWindow(engine::MenuItem* sender);
    void renderSkillConfirmWindowWrapper();
    void renderSkillConfirmWindow();
    static std::string getSkillDescription(const std::string& top, const std::string& bottom);
    // The description window (base layer tag 13) and its painters, shared with the capsule
    // change window; each painter does nothing without a window.
    void popUpSkillDescriptionWindow();
    void updateDDescription(Window* window, bool complete, const std::string& name,
                            const std::string& description);
    void updateDCapsle(Window* window, bool complete, const std::string& element,
                       const std::string& name);
    void updateDSkillName(Window* window, bool second, const std::string& text);
    void updateDMp(Window* window, bool visible, int cost);
    void updateDType(Window* window, const std::vector<kSkillType>& types, int value);
    void updateDCategory(Window* window, const std::string& category);
    void updateDCustomMode(Window* window, bool custom);
    void selectMoveStartStartSkillConfirmHolderWindow(engine::MenuItem* sender);
    void updateSkillConfirmHolderWindow();
    void tickSkillConfirmHolderWindow(float dt);
    void popDownSkillConfirmWindow();
    // Sharing the shown skill.
    std::string getCurrentSkillMessage() const;
    void toTwitterSkill();
    void toLINESkill();
    // Set while the confirm page was opened from the saved loadouts window; back returns there.
    bool mySetReturnFlag = false;
    // How the confirm page reaches the capsule change window and the saved loadouts window
    // (set by their family; unset, the buttons do nothing).
    std::function<void()> openCustomSkillWindow;
    std::function<void()> openMySetWindow;
    std::function<void(Window* window, engine::MenuItem* half)> selectCustomHalf;
    std::function<void(Window* window)> paintCustomMpBottom;

    // ---- Frame state, read by every family and by tests ----

    GameApplication* getApp() const { return app; }
    Window* getBottomBar() const { return bottomBar; }
    engine::Layer* getFrontLayer() const { return frontLayer; }
    engine::Layer* getTabBar() const { return tabBar; }
    engine::LayerColor* getBaseLayer() const { return baseLayer; }
    int getCurrentTab() const { return currentTab; }
    int getCurrentSkillSlot() const { return currentSkillSlot; }
    const std::array<STATUS_DATA, 4>& getMembers() const { return members; }
    const std::string& getTopSortKey() const { return topSortKey; }
    const std::string& getBottomSortKey() const { return bottomSortKey; }
    bool isTopReverse() const { return topReverse; }
    bool isBottomReverse() const { return bottomReverse; }
    bool isSortingParty() const { return sortPartyOpen; }
    int getSortPartyPicked() const { return sortPartyPicked; }
    static int hpMaximum(const STATUS_DATA& member) { return member.lv + member.def + member.mdef; }
    static int mpMaximum(const STATUS_DATA& member) { return member.lv + member.atk + member.matk; }

  protected:
    // Stand-ins for the buttons of pages built by the other families; each logs.
    void standInPopUpMySetWindow();
    void standInPopUpUseSkillSingleWindow();
    void standInPopUpSkillConfirmWindow(engine::MenuItem* row);
    // The target panel of a recovery item; returns how far the list is lifted.
    float standInPopUpItemTargetPanel(int itemNo);

    engine::RefPtr<engine::TouchListener> touchListener;
    GameApplication* app = nullptr;
    engine::Size windowSize;
    float margin = 6.0f;
    Window* bottomBar = nullptr;
    engine::Layer* frontLayer = nullptr;
    engine::Layer* tabBar = nullptr;
    engine::LayerColor* baseLayer = nullptr;
    engine::Vec2 lastTouch;
    int currentTab = 0;
    int currentSkillSlot = -1;
    bool capsuleMode = true;
    std::array<STATUS_DATA, 4> members;
    int entryCount = 0;
    std::vector<CELL_TOP_DATA> topEntries;
    std::vector<CELL_BOTTOM_DATA> bottomEntries;
    std::vector<std::string> topSortLabels;
    std::vector<std::string> bottomSortLabels;
    std::string topSortKey;
    std::string bottomSortKey;
    bool topReverse = false;
    bool bottomReverse = false;
    std::vector<int> topFilter;
    std::vector<int> bottomFilter;
    bool slideFlag = false;
    bool mySetFlag = false;
    int mySetCursor = 0;

  private:
    void buildFrame();
    void addMemberTabContents(engine::Node* tab, const STATUS_DATA& member);
    void openEdgeStrips(int selected);
    void showMessage(const std::string& text);
    void warpTo(const std::string& mapType, const std::string& mapName, const engine::Vec2& pos);
    void buildSortPartyButtons();

    engine::TableViewDataSource* capsuleListSource = nullptr;
    engine::TableViewDelegate* capsuleListDelegate = nullptr;
    bool sortPartyOpen = false;
    int sortPartyPicked = -1;
};

}  // namespace game

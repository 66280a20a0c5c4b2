#pragma once

#include <sys/types.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/director/touch_listener.h"
#include "engine/scene/layer.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/table_view.h"
#include "game/core/rule_enums.h"
#include "game/core/skill_records.h"

namespace engine {
class LayerColor;
class MenuItem;
class Touch;
}  // namespace engine

namespace game {

class GameState;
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
    // "NEXT EXP": experience past this level's L^3 out of the step to the next; 0 of 0 at the cap.
    static int nextExpValue(const STATUS_DATA& member);
    static int nextExpMaximum(const STATUS_DATA& member);
    // Member page children of the base layer.
    static constexpr int kTagHpGauge = 50;
    static constexpr int kTagSpGauge = 51;
    static constexpr int kTagNextExpGauge = 52;
    static constexpr int kTagStatGaugeBase = 53;  // 53..57: atk, def, matk, mdef, agi
    static constexpr int kTagElement = 58;
    static constexpr int kTagLevel = 59;
    static constexpr int kTagFieldSkillButton = 60;
    static constexpr int kTagSkillPanel = 61;
    // Row names of the skill panel, in its content node: 70 + skill slot.
    static constexpr int kTagSkillRowNameBase = 70;
    // Four rows, main skill first; with an action each row is a button (tag = skill slot).
    Window* createSkillWindowOfCharacter(const SKILL_DATA_TOP* tops,
                                         const SKILL_DATA_BOTTOM* bottoms, const RowAction& action);

    // ---- Item page, detail and field use (status_window_items*.cpp) ----

    void showItems();
    // Shows "没有道具！" centred on the base layer once nothing is left to list.
    void showNoItemNoticeWhenEmpty();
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

    // ---- capsule (status_window_capsule*.cpp) ----

    // Capsule change window: children of the base layer, the bottom bar and this window.
    static constexpr int kTagDescriptionWindow = 13;
    static constexpr int kTagCapsuleList = 20;
    static constexpr int kTagCapsuleFrame = 21;
    static constexpr int kTagCapsuleListStrip = 24;
    static constexpr int kTagCapsuleListSide = 25;
    static constexpr int kTagSearchWindow = 22;
    static constexpr int kTagSortWindow = 23;
    static constexpr int kTagSearchPicture = 1;
    static constexpr int kTagSortPicture = 2;
    static constexpr int kTagBarBackPicture = 3;
    static constexpr int kTagBarTopBottomPicture = 4;
    static constexpr int kTagBarReleasePicture = 5;
    static constexpr int kTagBarMenu = 10;
    // In a capsule list cell, and in the search and sort windows.
    static constexpr int kTagCellBack = 1;
    static constexpr int kTagCellShade = 2;
    static constexpr int kTagCellStars = 3;
    static constexpr int kTagCellPicture = 4;
    static constexpr int kTagCellName = 5;
    static constexpr int kTagCellQty = 6;
    static constexpr int kTagCellInfo = 7;
    static constexpr int kTagCellEffect = 8;
    static constexpr int kTagCellSpBox = 9;
    static constexpr int kTagOptionMenu = 100;
    static constexpr int kTagPopUpGuards = 101;
    // Saved loadouts window.
    static constexpr int kTagMySetBand = 1000;
    static constexpr int kTagMySetLoad = 1002;
    static constexpr int kTagMySetSave = 1003;
    static constexpr int kTagMySetLeftArrow = 1004;
    static constexpr int kTagMySetLeftMenu = 1005;
    static constexpr int kTagMySetRightArrow = 1006;
    static constexpr int kTagMySetRightMenu = 1007;
    static constexpr int kTagMySetConfirm = 1008;
    static constexpr int kTagMySetRecommend = 1009;
    static constexpr int kTagMySetCurrent = 1010;
    static constexpr int kTagMySetDots = 1011;
    static constexpr int kTagMySetLowerBand = 1012;
    static constexpr int kTagMySetCellPanel = 1;
    static constexpr int kTagMySetCellTitle = 2;
    static constexpr int kTagMySetCellPlus = 3;
    static constexpr int kTagMySetCellPrice = 4;
    static constexpr int kTagMySetCellBuy = 5;
    // In a confirmation dialog and its message window.
    static constexpr int kTagConfirmDimmer = 1;
    static constexpr int kTagConfirmMessage = 2;
    static constexpr int kTagConfirmAnswers = 3;
    static constexpr int kTagConfirmText = 1;
    static constexpr int kTagConfirmLineBase = 10;
    static constexpr int kMySetPrice = 5;

    using CellTopComparator = bool (*)(const CELL_TOP_DATA&, const CELL_TOP_DATA&);
    using CellBottomComparator = bool (*)(const CELL_BOTTOM_DATA&, const CELL_BOTTOM_DATA&);
    // One entry of the comparator table: indices 0 to 9 order tops, 10 to 25 bottoms.
    struct CapsuleComparator {
        CellTopComparator top;
        CellBottomComparator bottom;
    };

    void popUpCustomSkillWindow();
    void updateCustomSkillTableView(bool topMode, bool resetScroll);
    // An index at or above the entry count releases the slot's half of the current mode.
    void selectCustomSkill(int index);
    void unsetCustomSkill();
    void selectCustomSkillTopBottom(engine::MenuItem* sender);
    void popDownCustomSkillWindow();
    void updateDCustomCapsleTop(Window* window, const std::string& element);
    void updateDCustomMpBottom(Window* window, bool visible, int cost);
    engine::TableViewCell* customSkillCellAtIndex(engine::TableView* table, ssize_t idx);

    // The entries of the current capsule mode for the selected member and slot.
    void setCellData();
    static const std::array<CapsuleComparator, 26>& capsuleComparators();
    static bool sortRareT(const CELL_TOP_DATA& a, const CELL_TOP_DATA& b);
    static bool sortABCT(const CELL_TOP_DATA& a, const CELL_TOP_DATA& b);
    static bool sortDateT(const CELL_TOP_DATA& a, const CELL_TOP_DATA& b);
    static bool sortQtyT(const CELL_TOP_DATA& a, const CELL_TOP_DATA& b);
    static bool sortElementT(const CELL_TOP_DATA& a, const CELL_TOP_DATA& b);
    static bool sortRareTReverse(const CELL_TOP_DATA& a, const CELL_TOP_DATA& b);
    static bool sortABCTReverse(const CELL_TOP_DATA& a, const CELL_TOP_DATA& b);
    static bool sortDateTReverse(const CELL_TOP_DATA& a, const CELL_TOP_DATA& b);
    static bool sortQtyTReverse(const CELL_TOP_DATA& a, const CELL_TOP_DATA& b);
    static bool sortElementTReverse(const CELL_TOP_DATA& a, const CELL_TOP_DATA& b);
    static bool sortRareB(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b);
    static bool sortABCB(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b);
    static bool sortDateB(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b);
    static bool sortQtyB(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b);
    static bool sortValueB(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b);
    static bool sortTypeB(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b);
    static bool sortCategoryB(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b);
    static bool sortMpB(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b);
    static bool sortRareBReverse(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b);
    static bool sortABCBReverse(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b);
    static bool sortDateBReverse(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b);
    static bool sortQtyBReverse(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b);
    static bool sortValueBReverse(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b);
    static bool sortTypeBReverse(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b);
    static bool sortCategoryBReverse(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b);
    static bool sortMpBReverse(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b);

    void popUpSearchCustomSkillWindow();
    void searchCustomSkill(engine::MenuItem* sender);
    void updateSearchCustomSkillWindowItemCategory(Window* window);
    void popDownSearchCustomSkillWindow();
    void popUpSortCustomSkillWindow();
    void sortCustomSkill(engine::MenuItem* sender);
    void popDownSortCustomSkillWindow();

    // Rebuilds the selected member's four skills from the owned capsules.
    void recommendSkill();

    void popUpMySetWindow();
    void popDownMySetWindow();
    void updateMySetCurrentSkillWindow();
    engine::Node* createMySetCell(int index, bool render);
    void updateMySetCell(int index);
    void renderMySetCellContent(engine::Node* cell);
    Window* createSkillWindowOfCharacter(const STRUCT_MYSET_DATA& set);
    // The list refresh behind updateMySetList: the cell one step ahead, the cursor, dots,
    // arrows and the load and save buttons.
    void updateMySetListState(int index);

    bool isExistMySetData(int index) const;
    bool isHaveTop(int number, int member) const;
    bool isHaveBottom(int number, int member) const;
    void saveToMySet(int index);
    void loadFromMySet(int index);
    // The answers of the strip, delete and extension confirmations.
    void stripMySetMember();
    void deleteMySet(int index);
    // Unlocks the locked last loadout for the price; true when a new locked one was appended.
    bool extendMySet();
    void popUpStripMySetConfirm();
    void popUpDeleteMySetConfirm(engine::MenuItem* sender);
    void popUpExtendMySetConfirm();
    engine::Node* createConfirmWindow(const engine::Color3B& color, const std::string& text,
                                      const engine::MenuItem::Callback& onBackground,
                                      const engine::MenuItem::Callback& onYes,
                                      const engine::MenuItem::Callback& onNo, int tag);

    bool isCapsuleMode() const { return capsuleMode; }
    int getEntryCount() const { return entryCount; }
    const std::vector<CELL_TOP_DATA>& getTopEntries() const { return topEntries; }
    const std::vector<CELL_BOTTOM_DATA>& getBottomEntries() const { return bottomEntries; }
    const std::vector<int>& getTopFilter() const { return topFilter; }
    const std::vector<int>& getBottomFilter() const { return bottomFilter; }
    bool isMySetShown() const { return mySetFlag; }
    int getMySetCursor() const { return mySetCursor; }

  private:
    class CustomSkillList;
    // Sets this family's hooks of the skill confirm page while the window is constructed.
    struct CapsuleHooks {
        explicit CapsuleHooks(StatusWindow* window);
    };
    Window* customSkillDescriptionWindow() const;
    engine::TableView* customSkillTableView() const;
    void buildCustomSkillBar();
    void buildCustomSkillCell(engine::TableViewCell* cell) const;
    void fillCustomSkillCell(engine::TableViewCell* cell, ssize_t idx) const;
    Window* openCapsulePopUp(int tag, int pictureTag, float width,
                             const engine::MenuItem::Callback& close);
    void addCapsuleOptions(Window* window, const std::vector<std::string>& texts, bool shiftOdd,
                           const engine::MenuItem::Callback& action);
    void closeCapsulePopUp(int tag, int pictureTag);
    void paintSortWindow();
    void showMySetConfirm(engine::Node* dialog);
    void cancelMySetConfirm();
    void appendMySetCell();
    void moveMySetCursor(engine::MenuItem* sender);
    std::shared_ptr<CustomSkillList> customSkillList;
    CapsuleHooks capsuleHooks{this};

  public:
    // ---- Frame state, read by every family and by tests ----

    GameState* getApp() const { return app; }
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
    engine::RefPtr<engine::TouchListener> touchListener;
    GameState* app = nullptr;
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
    // The saved loadouts list's item nearest its centre, or null without the list.
    engine::Node* centredMySetItem() const;

    engine::TableViewDataSource* capsuleListSource = nullptr;
    engine::TableViewDelegate* capsuleListDelegate = nullptr;
    bool sortPartyOpen = false;
    int sortPartyPicked = -1;
};

}  // namespace game

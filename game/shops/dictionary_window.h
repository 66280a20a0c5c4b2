#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/director/touch_listener.h"
#include "engine/scene/layer.h"
#include "engine/ui/table_view.h"

namespace engine {
class LayerColor;
class Touch;
}  // namespace engine

namespace game {

class GameState;
class Window;

// The collection book of the field's menu bar: every recruitable character, capsule top and
// capsule bottom with a found/total count, unfound entries as silhouettes with masked names.
// It only reads. The definition is split over dictionary_window*.cpp (frame and modes,
// entries and counting, rows).
class DictionaryWindow : public engine::Layer,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate {
  public:
    struct CELL_CHARACTER_DATA {
        int number = -1;  // the character's no when found
        std::string name;
        std::string sex;
        std::string picture;
        std::string skill_name;
        std::string element;
        void reset();
    };
    struct CELL_SKILL_DATA {
        int number = 0;  // the capsule's no when found
        std::string name;
        std::string element;
        int rare = 1;
    };

    // In the bottom bar's content node.
    static constexpr int kTagFriendIcon = 1;
    static constexpr int kTagSkillIcon = 2;
    static constexpr int kTagBarMenu = 3;
    static constexpr int kTagExitButton = 0;  // in the bar menu; the mode buttons take 1 and 2
    // In the main area.
    static constexpr int kTagHeader = 10;
    static constexpr int kTagCountLabel = 1;  // in the header
    static constexpr int kTagTable = 11;
    // In a row.
    static constexpr int kTagCharacterPart = 1;
    static constexpr int kTagCapsulePart = 2;
    static constexpr int kTagStripBottom = 11;
    static constexpr int kTagStripTop = 12;
    static constexpr int kTagNumberColumn = 13;
    static constexpr int kTagNumberLabel = 1;  // in the number column
    static constexpr int kTagSkillName = 20;
    static constexpr int kTagName = 21;
    static constexpr int kTagSexLine = 22;
    static constexpr int kTagFace = 23;
    static constexpr int kTagHalf = 30;
    static constexpr int kTagHalfName = 31;
    static constexpr int kTagStars = 32;

    static DictionaryWindow* create();
    // Lets the field's collection-book button open this window.
    static void registerWithFieldMenu();
    ~DictionaryWindow() override;
    bool init() override;

    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled(engine::Touch* touch);

    // ---- Frame and modes (dictionary_window.cpp) ----

    void exitDictionaryWindow();
    void changeModeFriend();
    void changeModeFriendSE();
    void changeModeSkill();
    void changeModeSkillSE();
    void updateHeaderLayer(int found, int total);
    void updateMenuWindow();
    void simpleReloadDataTableView();

    // ---- Entries and counting (dictionary_window_entries.cpp) ----

    void setCellData(bool characterMode, bool topPage);
    // One "？" per three bytes: one per Chinese character.
    static std::string convertStringToQuestion(const std::string& text);

    // ---- Rows (dictionary_window_rows.cpp) ----

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    bool isCharacterMode() const { return characterMode; }
    bool isTopPage() const { return topPage; }
    int getRowCount() const { return rowCount; }
    int getCharactersFound() const { return charactersFound; }
    int getTopsFound() const { return topsFound; }
    int getBottomsFound() const { return bottomsFound; }
    const std::vector<CELL_CHARACTER_DATA>& getCharacterEntries() const { return characterEntries; }
    const std::vector<CELL_SKILL_DATA>& getTopEntries() const { return topEntries; }
    const std::vector<CELL_SKILL_DATA>& getBottomEntries() const { return bottomEntries; }
    Window* getBottomBar() const { return bottomBar; }
    engine::LayerColor* getMainArea() const { return mainArea; }

  private:
    void buildBottomBar();
    void buildMainArea();
    void buildScrollHint();
    void buildCharacterEntries();
    void buildSkillEntries(bool top);
    engine::TableViewCell* createRow();
    void fillCharacterPart(engine::Node* part, ssize_t idx, float height);
    void fillCapsulePart(engine::Node* part, ssize_t idx, float height);

    engine::RefPtr<engine::TouchListener> touchListener;
    GameState* app = nullptr;
    engine::Size winSize;
    Window* bottomBar = nullptr;
    engine::LayerColor* mainArea = nullptr;
    float margin = 6.0f;
    float listHeight = 0;
    engine::Size rowSize;
    int rowCount = 0;
    int charactersFound = 0;
    int topsFound = 0;
    int bottomsFound = 0;
    bool characterMode = true;
    bool topPage = true;
    std::vector<CELL_CHARACTER_DATA> characterEntries;
    std::vector<CELL_SKILL_DATA> topEntries;
    std::vector<CELL_SKILL_DATA> bottomEntries;
};

}  // namespace game

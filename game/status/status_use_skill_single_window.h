#pragma once

#include <sys/types.h>

#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/director/touch_listener.h"
#include "engine/scene/layer.h"
#include "engine/ui/table_view.h"
#include "game/core/rule_enums.h"

namespace game {

class GameState;
class StatusUseSkillWindow;
class Window;

// The list of a member's field-usable capsule bottoms, under a header describing the picked
// skill (always the member's main top joined with the picked bottom) and the member's SP. An
// affordable pick opens the target panel below the list.
class StatusUseSkillSingleWindow : public engine::Layer,
                                   public engine::TableViewDataSource,
                                   public engine::TableViewDelegate {
  public:
    struct CELL_DATA {
        int bottom_index = 0;
        std::vector<kSkillType> types;
        int value = 0;
        int mp = 0;
        // First type ascending, then value descending, then cost ascending.
        bool operator<(const CELL_DATA& other) const;
    };

    // Children of the window.
    static constexpr int kTagHeader = 3;
    static constexpr int kTagTable = 4;
    static constexpr int kTagPanel = 5;
    static constexpr int kTagEmptyText = 6;
    // In the header's content node (the SP box label holds tag 1 of the box).
    static constexpr int kTagMessage = 1;
    static constexpr int kTagCapsule = 5;
    static constexpr int kTagSkillName = 6;
    static constexpr int kTagSpBox = 8;
    static constexpr int kTagCost = 9;
    static constexpr int kTagType = 12;
    static constexpr int kTagValue = 13;
    static constexpr int kTagCategory = 14;
    static constexpr int kTagGauge = 15;
    // In a row.
    static constexpr int kTagRowBack = 1;
    static constexpr int kTagRowHighlight = 2;
    static constexpr int kTagRowStars = 3;
    static constexpr int kTagRowName = 5;
    static constexpr int kTagRowCount = 6;
    static constexpr int kTagRowCategory = 7;
    static constexpr int kTagRowTypeBox = 8;
    static constexpr int kTagRowCost = 9;

    static constexpr float kRowHeight = 60.0f;
    static constexpr float kHeaderHeight = 152.0f;
    static constexpr float kPanelHeight = 108.0f;

    static StatusUseSkillSingleWindow* create(const engine::Size& size, int member);
    ~StatusUseSkillSingleWindow() override;
    bool init(const engine::Size& size, int member);

    void resetDescriptionMessage();
    void updateCharacterWindow();
    void feedBackStatusUseSkillWindow(bool changed);
    void removeUseSkillWindow();

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    bool isChanged() const { return changed; }
    int getMember() const { return member; }
    int getSelectedBottomNo() const { return selectedBottomNo; }
    const std::vector<CELL_DATA>& getRows() const { return rows; }
    engine::TableView* getTableView() const;
    Window* getHeader() const;
    StatusUseSkillWindow* getPanel() const;

    // The rows of a member: every owned bottom usable on the field, kept when a copy is free
    // or some party member wears one, in list order and then sorted.
    static std::vector<CELL_DATA> collectRows();

  protected:
    // Made only with arguments: the bare init stays out of the public overloads.
    using engine::Layer::init;

  private:
    void buildHeader();
    void buildList();
    engine::TableViewCell* createRow();
    void fillRow(engine::TableViewCell* cell, const CELL_DATA& row);
    // Places the view above the panel of height d and reloads it with the offset kept sensible.
    void layoutList(float panelHeight, ssize_t pickedRow);

    engine::Size requestedSize;
    int member = 0;
    engine::RefPtr<engine::TouchListener> touchListener;
    GameState* app = nullptr;
    engine::Size screenSize;
    float margin = 6.0f;
    bool changed = false;
    std::vector<CELL_DATA> rows;
    int rowCount = 0;
    int selectedBottomNo = -1;
    float listHeight = 0;
};

}  // namespace game

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/director/touch_listener.h"
#include "engine/scene/layer.h"
#include "engine/ui/table_view.h"

namespace engine {
class LayerColor;
class MenuItem;
class Sprite;
}  // namespace engine

namespace game {

class GameState;
class Window;

// The frame both shops share (bar of buttons, grey panel, message window, money and count
// window, list with its scroll column) and the quantity panel that opens over the panel when
// a row is touched. Each shop supplies its rows, the trade rules of the selected row and the
// trade itself.
class ShopWindow : public engine::Layer,
                   public engine::TableViewDataSource,
                   public engine::TableViewDelegate {
  public:
    // On the panel.
    static constexpr int kTagMessageWindow = 10;
    static constexpr int kTagMoneyWindow = 11;
    static constexpr int kTagList = 12;
    static constexpr int kTagQtyWindow = 13;
    // In the bar's content.
    static constexpr int kTagBuyPicture = 1;
    static constexpr int kTagSellPicture = 2;
    static constexpr int kTagBarMenu = 4;
    // In the message window and the money and count window.
    static constexpr int kTagMessageText = 1;
    static constexpr int kTagMoney = 1;
    static constexpr int kTagCountA = 2;
    static constexpr int kTagCountB = 3;
    // In the quantity panel.
    static constexpr int kTagQtyLabel = 1;
    static constexpr int kTagQtyTotal = 2;
    static constexpr int kTagQtyArrows = 3;
    static constexpr int kTagQtyPlus = 1;
    static constexpr int kTagQtyMinus = 2;
    static constexpr int kTagQtyChoices = 4;
    static constexpr int kTagQtyConfirm = 1;
    // In a row.
    static constexpr int kTagRowBackground = 1;
    static constexpr int kTagRowShade = 2;
    static constexpr int kTagRowName = 5;
    static constexpr int kTagRowPrice = 11;

    static constexpr int kMoneyLimit = 999999999;
    static constexpr int kQtyLimit = 999;
    static constexpr float kQtyPanelHeight = 100;
    static constexpr float kQtyChoiceHeight = 36;

    // What the quantity panel may do with the selected row.
    struct TradeRule {
        int unitPrice = 0;
        int limit = 0;
        bool sellable = true;
    };

    ~ShopWindow() override;

    // ---- Quantity panel (shop_quantity_panel.cpp) ----
    void popUpQtyWindow();
    void selectQtyWindow(engine::MenuItem* sender);
    void updateQtyWindow(int delta);
    void popDownQtyWindow();
    void popDownQtyWindowAndSE();
    void setContentOffsetAndReloadData(float raise);
    void simpleReloadDataTableView();
    // The panel's "确定".
    virtual void doTrade() = 0;

    // ---- Labels ----
    void updateMoneyLabel(int money);
    void updateDescriptionLabel(const std::string& text);

    // ---- List delegate ----
    engine::Size cellSizeForTable(engine::TableView* table) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;

    // ---- State read by the tests ----
    bool isBuyMode() const { return buyMode_; }
    int getSelectedRow() const { return selectedRow_; }
    int getQuantity() const { return quantity_; }
    int getRowCount() const { return rowCount_; }
    float getListHeight() const { return listHeight_; }
    engine::LayerColor* getPanel() const { return panel_; }
    Window* getBar() const { return bar_; }
    engine::TableView* getTableView() const { return table_; }
    Window* getQtyWindow() const;
    // The message window's text as shown (its label, or the label and the number joined).
    std::string getDescriptionText() const;

  protected:
    struct BarButton {
        const char* picture;
        float x;
        int pictureTag;               // -1: none
        int buttonTag;                // -1: none
        const engine::Color3B* tint;  // null: as drawn
        std::function<void()> action;
    };

    ShopWindow() = default;
    // The building steps of the frame, in this order: the layer, its listener and state; the
    // bar; the panel with its message and money windows (returned for the shop's counts); then,
    // once the shop has filled its rows, the list with its scroll column.
    bool initShop(engine::Node* parent);
    void buildBar(const std::vector<BarButton>& buttons);
    Window* buildPanel();
    void buildList(float listWidth);

    virtual float rowHeight() const = 0;
    virtual bool hasSelection() const { return selectedRow_ >= 0; }
    virtual void clearSelection() { selectedRow_ = -1; }
    virtual TradeRule tradeRule() const = 0;
    // The counts back to zero when the panel closes.
    virtual void resetQtyLabels() = 0;

    // A count label of the money window showing "x%d" (999 at most), or empty.
    void setCountLabel(int tag, int count, bool shown);
    void tintModePictures(bool buy);
    engine::Node* getBarContent() const;
    void scrollToTop();
    // The coloured boxes a row is built of (background, black boxes, touch shade, grey base
    // line, bar and dots); the touch shade starts hidden.
    struct Box {
        engine::Rect rect;
        engine::Color4B color;
        int tag;
    };
    static void addBoxes(engine::Node* cell, const std::vector<Box>& boxes);
    static engine::Color3B rowBackColor(bool selected);
    // The money after a trade of the given amount, within 0 and the money limit.
    static int clampMoney(long long money);

    engine::Node* parent_ = nullptr;
    GameState* app_ = nullptr;
    engine::Size winSize_{320, 480};
    bool buyMode_ = true;
    int rowCount_ = 0;
    int selectedRow_ = -1;
    int quantity_ = 1;
    float margin_ = 6;
    float listHeight_ = 0;
    float listWidth_ = 0;
    engine::LayerColor* panel_ = nullptr;
    Window* bar_ = nullptr;
    engine::TableView* table_ = nullptr;

  private:
    void buildScrollColumn();
    bool isSaleAtMoneyLimit(long long proceeds) const;

    engine::RefPtr<engine::TouchListener> listener_;
};

}  // namespace game

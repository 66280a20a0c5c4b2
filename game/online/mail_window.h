#pragma once

#include <sys/types.h>

#include <cstdint>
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

// The gift-mail window of the field's menu bar: it lists the mail waiting in the global
// database and pays it out into the running game, one row or all at once. The received rows
// are deleted and the game saved only when the window closes, so each mail reaches one save.
// Until then its credits are unclaimed (no other save stores them) and the list it shows is
// held (a reload waits for the close).
// The definition is split over mail_window*.cpp (frame, rows, result window).
class MailWindow : public engine::Layer,
                   public engine::TableViewDataSource,
                   public engine::TableViewDelegate {
  public:
    // Tags of the window's children.
    static constexpr int kTagResultOverlay = 12;  // in the window
    static constexpr int kTagEmptyText = 10;      // in the list panel
    static constexpr int kTagTable = 11;          // in the list panel
    static constexpr int kTagHeaderMenu = 1;      // in the header's content node
    static constexpr int kTagAllMailButton = 1;   // in the header menu
    static constexpr int kTagAllMailIcon = 2;     // in the header's content node
    // Tags inside a row.
    static constexpr int kTagRowHighlight = 2;
    static constexpr int kTagRowDate = 7;
    static constexpr int kTagRowMessage = 8;
    static constexpr int kTagRowAmount = 9;

    static constexpr int kMaxAmount = 999999999;
    // `current` with a received `amount` added, kept within 0 and kMaxAmount.
    static int credited(int current, int amount);

    // `parent` is the node that opens the window (the field scene); the caller adds it.
    static MailWindow* create(engine::Node* parent);
    // Lets the field's mail button open this window.
    static void registerWithFieldMenu();
    ~MailWindow() override;
    bool init(engine::Node* parent);

    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled(engine::Touch* touch);

    // ---- Rows of the list (mail_window_rows.cpp) ----

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    void setAllMailButton();
    void getAllMail();
    // Removes received mail from the list (index -1: all of it) and reloads the table with
    // the rows above left where they were.
    void updateTableData(int index);
    void exitMailWindow();

    // ---- Crediting and the result window (mail_window_result.cpp) ----

    void popUpConfirmWindow(int money, int premium);
    void popDownConfirmWindow();

    const std::vector<int>& getReceivedNos() const { return receivedNos; }
    engine::LayerColor* getListPanel() const { return listPanel; }
    Window* getHeaderBar() const { return headerBar; }

  protected:
    // Made only with arguments: the bare init stays out of the public overloads.
    using engine::Layer::init;

  private:
    void buildHeaderBar();
    void buildListPanel();
    void buildScrollHint(engine::Node* panel);
    engine::TableViewCell* createRow();

    engine::Node* parentNode = nullptr;
    engine::RefPtr<engine::TouchListener> touchListener;
    GameState* app = nullptr;
    engine::Size winSize;
    Window* headerBar = nullptr;
    engine::LayerColor* listPanel = nullptr;
    float margin = 6.0f;
    engine::Size cellSize;
    float listHeight = 0;
    int cellCount = 0;
    std::vector<int> receivedNos;
    // The window holds the gift-mail list and its unclaimed credits until it lets go.
    bool holding = false;
    // Takes back the credits no save holds and lets go of the list, reloading it.
    void letGo();
};

}  // namespace game

#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/director/touch_listener.h"
#include "engine/scene/layer.h"
#include "engine/ui/table_view.h"
#include "game/shops/gacha_window.h"

namespace engine {
class Label;
class LayerColor;
class MenuItem;
class Touch;
}  // namespace engine

namespace game {

class GameState;
class Window;

// The premium-currency window of the field's menu bar: the premium capsule machine, the
// exchange of premium currency into money and the rewarded video on its base page, and the
// purchase page that shows the result of a purchase made outside the game. It closes itself
// and calls nothing back on the field. The definition is split over net_shop_window*.cpp
// (frame and base page, exchange page, purchase page).
class NetShopWindow : public engine::Layer,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate,
                      public GachaWindowOpener {
  public:
    struct PRODUCT {
        std::string identifier;
        std::string title;
        int quantity = 0;   // premium units the product gives
        std::string price;  // as the store shows it
        std::string description;
    };
    struct PRODUCT_DATA {
        std::vector<PRODUCT> products;
        std::string status_text;
        std::string alert_title;
        std::string alert_message;
        void reset();
    };

    // In the header bar's content node.
    static constexpr int kTagExitIcon = 1;
    static constexpr int kTagExitMenu = 2;
    static constexpr int kTagExitButton = 2;
    // On the window itself.
    static constexpr int kTagExchangeBar = 11;
    static constexpr int kTagGachaHolder = 12;
    // In the page panel.
    static constexpr int kTagVeilMenu = 1;
    static constexpr int kTagVideoPanel = 20;
    static constexpr int kTagVideoMenu = 2;
    static constexpr int kTagVideoButton = 2;
    static constexpr int kTagProductTable = 21;
    // In the exchange bar.
    static constexpr int kTagCountLabel = 1;  // content node
    static constexpr int kTagGainLabel = 2;   // content node
    static constexpr int kTagArrowMenu = 3;   // content node
    static constexpr int kTagPlus = 1;        // arrow menu
    static constexpr int kTagMinus = 2;       // arrow menu
    static constexpr int kTagChoiceMenu = 4;  // background layer
    static constexpr int kTagConfirm = 1;     // choice menu
    // In a product row.
    static constexpr int kTagRowTitle = 4;
    static constexpr int kTagRowQuantity = 5;
    static constexpr int kTagRowPrice = 6;
    static constexpr int kTagRowDescription = 7;
    static constexpr int kTagRowBuyMenu = 8;

    static constexpr int kMaxAmount = 999999999;
    static constexpr int kMoneyPerUnit = 10000;

    static NetShopWindow* create();
    // Lets the field's premium-shop button open this window and pass purchase results to it.
    static void registerWithFieldMenu();
    ~NetShopWindow() override;
    bool init() override;

    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled(engine::Touch* touch);

    // ---- Frame and base page (net_shop_window.cpp) ----

    void popUpBaseWindow();
    void exitNetShopWindow();
    void popUpGachaWindow();
    // Called by the premium capsule machine when it closes.
    void feedBackGachaWindow() override;

    // ---- Exchange page (net_shop_window_exchange.cpp) ----

    void popUpToMoneyWindow();
    void selectToMoneyWindow(engine::MenuItem* sender);
    void updateToMoneyWindow(int delta);
    void doToMoney();
    void popDownToMoneyWindowSE();
    void popDownToMoneyWindow();

    // ---- Purchase page (net_shop_window_charge.cpp) ----

    void popUpAlertWindow();
    void popUpChargeWindowSE();
    void popUpChargeWindow();
    void popDownChargeWindow();
    void popDownChargeWindowSE();
    // A purchase result arrived: always ends on the purchase page, highlighted on success.
    void feedBackChargeWindow(bool success);
    void confirmBuyProduct(engine::MenuItem* sender);
    void popUpRestoreWindow();
    void popDownAttentionWindow();
    void popUpAttentionWindow();
    void openRiyoukiyaku();
    void openRearsonCharge();
    // Premium units named in a product title ("dure 120个" gives 120).
    static int convertQty(const std::string& title);
    void setProductData();
    // The developer's web server that holds the not-for-sale notice (a setting); the terms
    // page lies on the publisher's server of the server exchange.
    static std::string& developerServer();

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    Window* getHeaderBar() const { return headerBar; }
    engine::LayerColor* getPagePanel() const { return pagePanel; }
    int getExchangeQty() const { return exchangeQty; }
    bool isJustCharged() const { return justCharged; }
    PRODUCT_DATA& getProductData() { return productData; }

  private:
    void buildHeaderBar();
    // The black strip with the premium count and the money; returns the premium label.
    engine::Label* buildCurrencyHeader();
    engine::Node* headerChild(int tag) const;
    engine::MenuItem* exitButton() const;
    engine::TableViewCell* createProductRow(ssize_t idx);

    engine::RefPtr<engine::TouchListener> touchListener;
    GameState* app = nullptr;
    engine::Size winSize;
    Window* headerBar = nullptr;
    engine::LayerColor* pagePanel = nullptr;
    float margin = 6.0f;
    int exchangeQty = 0;
    bool justCharged = false;
    int productRowCount = 8;
    engine::Size cellSize;
    PRODUCT_DATA productData;
};

}  // namespace game

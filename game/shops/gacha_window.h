#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/director/touch_listener.h"
#include "engine/scene/layer.h"
#include "game/core/skill_records.h"

namespace engine {
class LayerColor;
class MenuItem;
class Sprite;
class Touch;
}  // namespace engine

namespace game {

class GameState;
class Window;

// An opener of the capsule machine other than the field (the premium-currency window): it is
// called back when the player leaves the machine, removes the machine and shows itself again.
class GachaWindowOpener {
  public:
    virtual void feedBackGachaWindow() = 0;

  protected:
    ~GachaWindowOpener() = default;
};

// The capsule machine: draws random capsule pairs (a top and a bottom per draw) for money, or
// for premium currency ("dure"), shows the draw as a short show and lists the results. It is
// laid over the field (opened by "#ガチャ:") or over the premium-currency window; every series
// of draws saves the game. The definition is split over gacha_window*.cpp.
class GachaWindow : public engine::Layer {
  public:
    // In the header's content.
    static constexpr int kTagExitIcon = 1;
    static constexpr int kTagExitMenu = 2;
    static constexpr int kTagOneMoreIcon = 3;
    static constexpr int kTagOneMoreMenu = 4;
    // In the content layer.
    static constexpr int kTagButtonBar = 1;
    static constexpr int kTagTitleBlock = 2;
    static constexpr int kTagResultDescription = 1;
    // On the window: the confirmation's dim layer, holding the panel and the answer bar.
    static constexpr int kTagConfirm = 10;
    static constexpr int kTagConfirmPanel = 1;
    static constexpr int kTagConfirmAnswers = 2;

    static constexpr float kHeaderHeight = 50;
    static constexpr float kHeaderY = 50;
    static constexpr int kMaxSeries = 10;

    // A drawable half: rarity, capsule number, key-item flag.
    using TableRow = std::vector<int>;
    // One draw: top number, bottom number, new flag.
    using Result = std::vector<int>;

    // parent: the field (Dungeon) or another GachaWindowOpener; the caller adds the window.
    // table: one {rarity, weight} row per rarity, the weight in percent.
    static GachaWindow* create(engine::Node* parent, bool premiumCurrency, int price,
                               const std::vector<std::vector<float>>& table);
    ~GachaWindow() override;
    bool init(engine::Node* parent, bool premiumCurrency, int price,
              const std::vector<std::vector<float>>& table);

    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled(engine::Touch* touch);

    // ---- Window, base screen and confirmation (gacha_window.cpp) ----
    void popUpBaseWindow();
    void popUpBaseWindowSE();
    void renderBackground();
    void setVisibleGachaButton(bool visible);
    void visibleGachaButton();
    void popUpConfirmWindow(engine::Node* sender);
    void popDownConfirmWindow();
    void runGachaWrapper();
    void popDownHeaderLayerOfBaseWindow();
    void setEnableMenuWindow(bool enabled);
    void exitGachaWindow();
    void removeNode(engine::Node* node);
    void removeOneMoreButton();

    // ---- The draw (gacha_window_draw.cpp) ----
    void setGachaData();
    void runGacha(float dt);
    void doGacha();
    // The running sum of weights in hundredths of a percent, truncated after each entry.
    static int totalWeight(const std::vector<std::vector<float>>& rates);
    // A rarity by weight; 1 when the total is 0.
    static int rollRarity(const std::vector<std::vector<float>>& rates, int total);
    // A drawable number of one kind: up to ten rarity rolls, 1 when all find nothing.
    static int chooseHalf(const std::vector<TableRow>& table,
                          const std::vector<std::vector<float>>& rates, int total);

    // ---- Presentation and results (gacha_window_presentation.cpp) ----
    void effectGacha();
    void playEffectGachaOpen();
    void popUpResultWindow();
    void addResultMenu();
    void restoreBgmVolume();
    void popUpResultDescriptionWindow(engine::Node* sender);
    void popDownResultDescriptionWindow();
    std::string getCurrentSkillMessage(int index) const;
    void toTwitterSkill(engine::Node* sender);
    void toLINESkill(engine::Node* sender);
    // The caption over the share buttons, from the first decisive effect type.
    static std::string shareCaption(const std::vector<kSkillType>& types);

    // ---- State read by the openers and the tests ----
    bool isPremium() const { return premium_; }
    int getPrice() const { return price_; }
    int getPendingCount() const { return pendingCount_; }
    bool isFieldFlagRaised() const { return fieldFlagRaised_; }
    const std::vector<TableRow>& getTopTable() const { return topTable_; }
    const std::vector<TableRow>& getBottomTable() const { return bottomTable_; }
    const std::vector<Result>& getResults() const { return results_; }
    Window* getHeader() const { return header_; }
    engine::LayerColor* getContentLayer() const { return contentLayer_; }
    const engine::Vec2& getMachinePosition() const { return machinePosition_; }

    GachaWindow() = default;

  protected:
    // Made only with arguments: the bare init stays out of the public overloads.
    using engine::Layer::init;

  private:
    void buildHeader();
    void buildTitleBlock(float w, float h);
    void buildButtonBar(float w);
    // The machine sprite and its shadow at the machine position.
    void addMachine(engine::Sprite** machine = nullptr, engine::LayerColor** shadow = nullptr);
    // The owned currency: rare_money or money.
    int ownedCurrency() const;
    // An owned-list lookup by number; null when not owned.
    const STRUCT_SKILL_DATA_TOP* findTop(int no) const;
    const STRUCT_SKILL_DATA_BOTTOM* findBottom(int no) const;
    void addResultRow(engine::Node* dim, size_t index, float rowHeight);

    engine::RefPtr<engine::TouchListener> touchListener_;
    GameState* app_ = nullptr;
    engine::Size winSize_{320, 480};
    engine::Node* opener_ = nullptr;
    Window* header_ = nullptr;
    engine::LayerColor* contentLayer_ = nullptr;
    float margin_ = 6;
    bool premium_ = false;
    std::vector<std::vector<float>> rates_;
    int price_ = 0;
    int pendingCount_ = 0;
    std::vector<TableRow> topTable_;
    std::vector<TableRow> bottomTable_;
    std::vector<Result> results_;
    std::string machineImage_;
    engine::Vec2 machinePosition_;
    float savedMusicVolume_ = 1;
    bool fieldFlagRaised_ = false;
};

}  // namespace game

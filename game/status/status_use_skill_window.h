#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/director/touch_listener.h"
#include "engine/scene/layer.h"
#include "game/core/rule_enums.h"

namespace engine {
class MenuItem;
class Touch;
}  // namespace engine

namespace game {

class GameState;
class Window;

// The target panel through which a recovery skill or item is used outside battle: the four
// party slots side by side with their gauges, faces and ailments, a bouncing arrow over every
// member the effect would help, and the effect applied when a member (or, for an all-target
// effect, the panel) is tapped. After every use it tells its parent and rebuilds itself.
class StatusUseSkillWindow : public engine::Layer {
  public:
    static constexpr int kTagWindow = 1;
    static constexpr int kTagAllTargets = 4;
    static constexpr int kItemUser = 4;

    // Skill mode: user is the party slot 0..3 of the member using the skill.
    static StatusUseSkillWindow* create(engine::Node* parent, const engine::Size& size, int user,
                                        int topNo, int bottomNo, int itemNo);
    static StatusUseSkillWindow* create(engine::Node* parent, const engine::Size& size, int user,
                                        int topNo, int bottomNo);
    // Item mode.
    static StatusUseSkillWindow* create(engine::Node* parent, const engine::Size& size, int itemNo);
    ~StatusUseSkillWindow() override;
    bool init(engine::Node* parent, const engine::Size& size, int user, int topNo, int bottomNo,
              int itemNo);

    // Builds the framed window again from the current party.
    void popUpUseSkillWindow();
    // Target buttons: sender tag 0..3 is that party slot, 4 every slot.
    void useSkill(engine::MenuItem* sender);
    int setSkillData();
    int setItemData();

    void effectResuscitation(int member, int amount, const engine::Vec2& position, int row);
    void effectHpRecovery(int member, int amount, const engine::Vec2& position, int row);
    void effectMpRecovery(int member, int amount, const engine::Vec2& position, int row);
    void effectRecovery(int member, int amount, const engine::Vec2& position, int row,
                        const engine::Color3B& color);
    void effectStatusRecovery(int member);
    void removeNode(engine::Node* node);

    // Written by the skill list when it reuses the panel for another capsule.
    void setUser(int n) { user = n; }
    void setTopNo(int n) { topNo = n; }
    void setBottomNo(int n) { bottomNo = n; }
    int getUser() const { return user; }
    int getTopNo() const { return topNo; }
    int getBottomNo() const { return bottomNo; }
    int getItemNo() const { return itemNo; }
    const engine::Size& getPanelSize() const { return panelSize; }
    Window* getWindow() const;

    // Whether the effect would do something for a member in this state.
    static bool isUsefulTarget(const std::vector<kSkillType>& types, const std::vector<int>& status,
                               int currentHp, int hpMaximum, int currentMp, int mpMaximum);

  protected:
    // Made only with arguments: the bare init stays out of the public overloads.
    using engine::Layer::init;

  private:
    bool skillMode() const { return user != kItemUser; }
    void buildColumn(Window* window, int slot, float bodyHeight, bool affordable,
                     const std::vector<kSkillType>& types, bool& anyUseful);

    engine::Node* parentNode = nullptr;
    engine::Size requestedSize;
    int user = kItemUser;
    int topNo = -1;
    int bottomNo = -1;
    int itemNo = -1;
    engine::RefPtr<engine::TouchListener> touchListener;
    GameState* app = nullptr;
    engine::Size screenSize;
    engine::Size panelSize;
    int topIndex = -1;
    int bottomIndex = -1;
    int itemIndex = -1;
};

}  // namespace game

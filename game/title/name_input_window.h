#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/director/touch_listener.h"
#include "engine/scene/layer.h"
#include "engine/ui/edit_box.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

namespace game {

class GameState;

// The hero-name entry window the field opens at the start of a new game: the player types a
// name, which is normalised to full width and filtered, confirms it with "是"/"否", is greeted
// by a typed welcome, and a white flash hands control back to the field.
class NameInputWindow : public engine::Layer, public engine::EditBoxDelegate {
  public:
    enum Tag {
        kTagEditBox = 1,
        kTagConfirmWindow = 10,
        kTagWelcomeLabel = 11,
    };

    // `parent` is the node that opens the window (the field scene); the caller adds it.
    static NameInputWindow* create(engine::Node* parent);
    ~NameInputWindow() override;
    bool init(engine::Node* parent);

    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled(engine::Touch* touch);

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    // ---- The name rules (name_input_window_filter.cpp) ----

    // Half-width characters made full width, then only the allowed characters kept, at most
    // eight; empty when the text cannot be cut into whole three-byte characters.
    static std::string getDecentNameString(const std::string& text);
    // Every occurrence of `from`, scanning on after each inserted replacement.
    static std::string replaceStr(const std::string& text, const std::string& from,
                                  const std::string& to);
    static std::string exclusionKanji(const std::string& text);

    void popUpConfirmWindow();
    void popDownConfirmWindow();
    void reInputName();
    void decisionName();
    void tick(float dt);
    void tickMessage(float dt);
    void playExitSoundEffect();
    void removeNode(engine::Node* node);
    void exitNameInputWindow();

    const std::string& getInputName() const { return inputName; }
    engine::Sprite* getHeroSprite() const { return heroSprite; }
    bool isTurnStarted() const { return turnStarted; }

  protected:
    // Made only with arguments: the bare init stays out of the public overloads.
    using engine::Layer::init;

  private:
    engine::RefPtr<engine::TouchListener> touchListener;
    std::vector<std::string> messageChars;
    GameState* app = nullptr;
    engine::Size winSize;
    engine::Node* parentNode = nullptr;
    engine::Sprite* heroSprite = nullptr;
    float turnTimer = 0;
    bool turnStarted = false;
    std::string inputName;
};

}  // namespace game

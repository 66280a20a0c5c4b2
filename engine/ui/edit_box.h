#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/ref_ptr.h"
#include "engine/director/touch_listener.h"
#include "engine/scene/label.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/node.h"

namespace engine {

class EditBox;

class EditBoxDelegate {
  public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    virtual void editBoxReturn(EditBox* box) = 0;
};

// Where the keyboard lives: the desktop's SDL text input; none headless.
class TextInputHost {
  public:
    virtual ~TextInputHost() = default;
    // `area` is the box in design points.
    virtual void startTextInput(const Rect& area) = 0;
    virtual void stopTextInput() = 0;
};

// A single-line text field over a nine-slice background. One box at a time holds the keyboard;
// keyboard input (SDL on the desktop, injected headless) goes to that box. The length limit
// counts characters (code points), not bytes, and holds for every way text comes in. Text that
// is not valid UTF-8 is refused whole, with a log line.
class EditBox : public Node {
  public:
    enum class ReturnType { Default, Done, Send, Search, Go };
    enum class InputMode { SingleLine };

    // The background is stretched to `size`; it may be null.
    static EditBox* create(const Size& size, NineSliceSprite* background);
    ~EditBox() override;
    bool initWithSize(const Size& size, NineSliceSprite* background);

    // Cut to the limit.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setFont(const std::string& fontFile, float fontSize);
    void setFontColor(const Color3B& color);
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceholderFont(const std::string& fontFile, float fontSize);
    void setPlaceholderFontColor(const Color3B& color);
    // 0 or less: no limit. Text beyond a new limit is cut.
    void setMaxLength(int characters);
    int getMaxLength() const { return maxLength_; }
    void setReturnType(ReturnType type) { returnType_ = type; }
    ReturnType getReturnType() const { return returnType_; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    // As if the box had been tapped: the keyboard opens and editing begins.
    void openKeyboard();
    bool isEditing() const { return editing() == this; }

    // --- keyboard input, for the box that is editing ---------------------------------------------
    // Appends as many of the characters as the limit leaves room for.
    void insertText(const std::string& utf8);
    // Removes the last character.
    void deleteBackward();
    // Text being composed by an input method: shown after the text, not yet part of it; only as
    // much as the limit leaves room for.
    void setComposition(const std::string& utf8);
    const std::string& getComposition() const { return composition_; }
    // Commits any composition, then: text changed (if it changed), editing ended, return.
    void pressReturn();

    // The box holding the keyboard, or null.
    static EditBox* editing();
    // Null: no keyboard (headless).
    static void setTextInputHost(TextInputHost* host);

    Label* getTextLabel() const { return textLabel_; }
    Label* getPlaceholderLabel() const { return placeholderLabel_; }

    void onExit() override;

  private:
    void refresh();
    // Characters the limit still allows after `used` of them.
    size_t room(size_t used) const;
    void reportChange();
    void stopEditing();
    Rect worldArea() const;

    RefPtr<NineSliceSprite> background_;
    RefPtr<Label> textLabel_;
    RefPtr<Label> placeholderLabel_;
    RefPtr<TouchListener> listener_;
    EditBoxDelegate* delegate_ = nullptr;
    std::string text_;
    std::string reported_;  // the text the delegate last heard of
    std::string composition_;
    std::string placeholder_;
    std::string fontFile_;
    float fontSize_ = 16;
    std::string placeholderFontFile_;
    float placeholderFontSize_ = 16;
    Color3B fontColor_{255, 255, 255};
    Color3B placeholderColor_{128, 128, 128};
    int maxLength_ = 0;
    ReturnType returnType_ = ReturnType::Default;
    InputMode inputMode_ = InputMode::SingleLine;
};

}  // namespace engine

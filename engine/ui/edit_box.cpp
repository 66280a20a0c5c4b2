/*
 * Takes touch and keyboard input into a text field and shows the result through labels. At most
 * one box edits at a time: gEditing points to it, and gHost, when set, is told to start and stop
 * text input. A tap leads to openKeyboard; insertText, deleteBackward and setComposition then
 * change the committed text or the composition, refresh updates the labels, and reportChange tells
 * the delegate when the committed text differs from what was last reported. Lengths are counted in
 * code points, not bytes.
 */
#include "engine/ui/edit_box.h"

#include <cstdint>

#include "engine/base/create.h"
#include "engine/director/director.h"
#include "engine/director/touch.h"
#include "engine/platform/log.h"
#include "engine/render/font_cache.h"

namespace engine {

namespace {

constexpr float kTextInset = 4.0f;

// Holds no reference: stopEditing, onExit and the destructor clear it, so it does not outlive the
// box.
EditBox* gEditing = nullptr;
TextInputHost* gHost = nullptr;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Well-formed UTF-8: no stray continuation byte, no cut sequence, no overlong form, no
// surrogate, nothing above U+10FFFF.
bool isValidUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t length;
        char32_t c;
        // The smallest code point that needs this length; a lower result is an overlong form. C0
        // 80 decodes to 0, below 0x80, and is refused.
        char32_t least;
        if ((lead & 0xE0) == 0xC0) {
            length = 2, c = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, c = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, c = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        // Catches a sequence cut off by the end of the string before s[i + k] could read past it.
        if (s.size() - i < length) {
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if (!isContinuation(next)) {
                return false;
            }
            c = (c << 6) | (next & 0x3F);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

// Keyboard, replay and code all reach the box through here: text that is not UTF-8 would be
// counted wrongly against the limit and drawn as garbage.
bool acceptable(const std::string& text, const char* what) {
    if (isValidUtf8(text)) {
        return true;
    }
    logf(kLogWarn, "editbox", "%s of %zu bytes is not valid UTF-8: refused", what, text.size());
    return false;
}

// Counts the bytes that begin a code point: "é" is C3 A9, two bytes but one character.
size_t countCharacters(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) {
        n += isContinuation(c) ? 0 : 1;
    }
    return n;
}

// The first `characters` code points of `s`.
std::string firstCharacters(const std::string& s, size_t characters) {
    size_t i = 0;
    for (size_t seen = 0; i < s.size(); ++i) {
        // The count rises only at lead bytes, so a sequence is never split. For "aéb" and 2
        // characters the loop stops at i = 3, the b.
        if (!isContinuation(static_cast<unsigned char>(s[i])) && seen++ == characters) {
            break;
        }
    }
    return s.substr(0, i);
}

}  // namespace

EditBox* EditBox::create(const Size& size, NineSliceSprite* background) {
    return autoreleaseIfInit(new EditBox(),
                             [&](EditBox& box) { return box.initWithSize(size, background); });
}

EditBox::~EditBox() {
    if (gEditing == this) {
        gEditing = nullptr;
    }
}

bool EditBox::initWithSize(const Size& size, NineSliceSprite* background) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(size);
    if (background != nullptr) {
        background_ = background;
        background_->setPreferredSize(size);
        background_->setAnchorPoint(Vec2(0.5f, 0.5f));
        background_->setPosition(Vec2(size.width / 2, size.height / 2));
        addChild(background_, -1);
    }
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    // Returning true claims the touch. The test is made in the box's own space, so it holds
    // wherever the box is placed.
    listener_->onTouchBegan = [this](Touch* touch) {
        Vec2 local;
        const Size& s = getContentSize();
        return isVisible() && convertToNodeSpace(touch->getLocation(), &local) &&
               Rect(0, 0, s.width, s.height).containsPoint(local);
    };
    // The finger must also lift inside the box; a press that slides off opens nothing.
    listener_->onTouchEnded = [this](Touch* touch) {
        Vec2 local;
        const Size& s = getContentSize();
        if (convertToNodeSpace(touch->getLocation(), &local) &&
            Rect(0, 0, s.width, s.height).containsPoint(local)) {
            openKeyboard();
        }
    };
    Director::getInstance().getTouchDispatcher().addListener(listener_, this);
    refresh();
    return true;
}

void EditBox::setText(const std::string& text) {
    if (!acceptable(text, "text")) {
        return;
    }
    text_ = firstCharacters(text, room(0));
    // Text set by code counts as already reported, so the delegate is not told of it.
    reported_ = text_;
    refresh();
}

void EditBox::setMaxLength(int characters) {
    maxLength_ = characters;
    text_ = firstCharacters(text_, room(0));
    composition_ = firstCharacters(composition_, room(countCharacters(text_)));
    refresh();
}

// Characters still free once `used` are taken. A limit of zero or less means no limit, given as
// SIZE_MAX; a full box gives 0, where the unsigned subtraction could wrap.
size_t EditBox::room(size_t used) const {
    if (maxLength_ <= 0) {
        return SIZE_MAX;
    }
    return used >= static_cast<size_t>(maxLength_) ? 0 : maxLength_ - used;
}

void EditBox::setFont(const std::string& fontFile, float fontSize) {
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    // refresh applies a font only when it creates a label, so the old label is dropped here and
    // made anew there.
    if (textLabel_) {
        textLabel_->removeFromParent();
        textLabel_ = nullptr;
    }
    refresh();
}

void EditBox::setFontColor(const Color3B& color) {
    fontColor_ = color;
    refresh();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refresh();
}

void EditBox::setPlaceholderFont(const std::string& fontFile, float fontSize) {
    placeholderFontFile_ = fontFile;
    placeholderFontSize_ = fontSize;
    if (placeholderLabel_) {
        placeholderLabel_->removeFromParent();
        placeholderLabel_ = nullptr;
    }
    refresh();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    placeholderColor_ = color;
    refresh();
}

void EditBox::refresh() {
    const Size& size = getContentSize();
    auto place = [&](RefPtr<Label>& label, const std::string& file, float fontSize) {
        if (!label) {
            label = Label::create("", file.empty() ? FontCache::instance().fallbackFont() : file,
                                  fontSize);
            // The pointer stays null on failure, so the next refresh tries again, and the code
            // below skips a null label.
            if (!label) {
                return;
            }
            label->setAnchorPoint(Vec2(0, 0.5f));
            addChild(label, 1);
        }
        label->setPosition(Vec2(kTextInset, size.height / 2));
    };
    place(textLabel_, fontFile_, fontSize_);
    // File and size go as a pair: without a placeholder font file, the placeholder size is ignored
    // too.
    place(placeholderLabel_, placeholderFontFile_.empty() ? fontFile_ : placeholderFontFile_,
          placeholderFontFile_.empty() ? fontSize_ : placeholderFontSize_);
    bool empty = text_.empty() && composition_.empty();
    if (textLabel_) {
        textLabel_->setString(text_ + composition_);
        textLabel_->setColor(fontColor_);
        textLabel_->setVisible(!empty);
    }
    if (placeholderLabel_) {
        placeholderLabel_->setString(placeholder_);
        placeholderLabel_->setColor(placeholderColor_);
        placeholderLabel_->setVisible(empty);
    }
}

Rect EditBox::worldArea() const {
    const Size& s = getContentSize();
    return getNodeToWorldTransform().apply(Rect(0, 0, s.width, s.height));
}

void EditBox::openKeyboard() {
    if (gEditing == this) {
        return;
    }
    // The previous box gives up gEditing and tells its delegate before this one takes over.
    if (gEditing != nullptr) {
        gEditing->stopEditing();
    }
    // Keeps the box alive through the host and delegate calls, which may drop other references to
    // it.
    RefPtr<EditBox> self(this);
    gEditing = this;
    reported_ = text_;
    if (gHost != nullptr) {
        gHost->startTextInput(worldArea());
    }
    if (delegate_ != nullptr) {
        delegate_->editBoxEditingDidBegin(this);
    }
}

void EditBox::stopEditing() {
    if (gEditing != this) {
        return;
    }
    RefPtr<EditBox> self(this);
    // Unfinished composition is discarded here, so pressReturn commits it before calling this.
    composition_.clear();
    // Cleared before the host and delegate are called, so a nested stopEditing returns at once.
    gEditing = nullptr;
    if (gHost != nullptr) {
        gHost->stopTextInput();
    }
    refresh();
    if (delegate_ != nullptr) {
        delegate_->editBoxEditingDidEnd(this);
    }
}

void EditBox::reportChange() {
    if (text_ == reported_) {
        return;
    }
    // Updated before the call, so a nested reportChange finds nothing new.
    reported_ = text_;
    if (delegate_ != nullptr) {
        delegate_->editBoxTextChanged(this, text_);
    }
}

void EditBox::insertText(const std::string& utf8) {
    if (!isEditing()) {
        return;
    }
    if (!acceptable(utf8, "typed text")) {
        return;
    }
    composition_.clear();
    // What exceeds the limit is dropped: with a limit of 5 and "abc" present, inserting "defg"
    // adds "de".
    text_ += firstCharacters(utf8, room(countCharacters(text_)));
    refresh();
    reportChange();
}

void EditBox::deleteBackward() {
    if (!isEditing() || text_.empty()) {
        return;
    }
    // Steps back over continuation bytes to the lead byte, so a whole code point goes: for "é"
    // `end` moves from 1 to 0.
    size_t end = text_.size() - 1;
    while (end > 0 && isContinuation(static_cast<unsigned char>(text_[end]))) {
        --end;
    }
    text_.resize(end);
    refresh();
    reportChange();
}

void EditBox::setComposition(const std::string& utf8) {
    if (!isEditing() || !acceptable(utf8, "composed text")) {
        return;
    }
    // Only what could still be committed is shown.
    composition_ = firstCharacters(utf8, room(countCharacters(text_)));
    refresh();
}

void EditBox::pressReturn() {
    if (!isEditing()) {
        return;
    }
    RefPtr<EditBox> self(this);  // the delegate may remove the box
    if (!composition_.empty()) {
        // A copy is needed because insertText clears composition_ before it reads its argument.
        std::string pending = composition_;
        insertText(pending);
    }
    reportChange();
    // If a delegate call above took the box out of the scene, onExit has already ended the editing
    // and this does nothing; editBoxReturn still follows.
    stopEditing();
    if (delegate_ != nullptr) {
        delegate_->editBoxReturn(this);
    }
}

void EditBox::onExit() {
    // A box leaving the scene gives the keyboard back without notifying anyone.
    if (gEditing == this) {
        gEditing = nullptr;
        composition_.clear();
        if (gHost != nullptr) {
            gHost->stopTextInput();
        }
    }
    Node::onExit();
}

EditBox* EditBox::editing() {
    return gEditing;
}

void EditBox::setTextInputHost(TextInputHost* host) {
    // Not owned, so the host must outlive its use here or be replaced; with null, boxes still edit
    // but no text input is started.
    gHost = host;
}

}  // namespace engine

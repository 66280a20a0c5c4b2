#include "engine/ui/edit_box.h"

#include "engine/base/create.h"
#include "engine/director/director.h"
#include "engine/director/touch.h"
#include "engine/render/font_cache.h"

namespace engine {

namespace {

constexpr float kTextInset = 4.0f;

EditBox* gEditing = nullptr;
TextInputHost* gHost = nullptr;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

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
    listener_->onTouchBegan = [this](Touch* touch) {
        Vec2 local;
        const Size& s = getContentSize();
        return isVisible() && convertToNodeSpace(touch->getLocation(), &local) &&
               Rect(0, 0, s.width, s.height).containsPoint(local);
    };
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
    text_ = text;
    reported_ = text;
    refresh();
}

void EditBox::setFont(const std::string& fontFile, float fontSize) {
    fontFile_ = fontFile;
    fontSize_ = fontSize;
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
            if (!label) {
                return;
            }
            label->setAnchorPoint(Vec2(0, 0.5f));
            addChild(label, 1);
        }
        label->setPosition(Vec2(kTextInset, size.height / 2));
    };
    place(textLabel_, fontFile_, fontSize_);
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
    if (gEditing != nullptr) {
        gEditing->stopEditing();
    }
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
    composition_.clear();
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
    reported_ = text_;
    if (delegate_ != nullptr) {
        delegate_->editBoxTextChanged(this, text_);
    }
}

void EditBox::insertText(const std::string& utf8) {
    if (!isEditing()) {
        return;
    }
    std::string added = utf8;
    if (maxLength_ > 0) {
        size_t have = countCharacters(text_);
        size_t room = have >= static_cast<size_t>(maxLength_) ? 0 : maxLength_ - have;
        added = firstCharacters(added, room);
    }
    composition_.clear();
    text_ += added;
    refresh();
    reportChange();
}

void EditBox::deleteBackward() {
    if (!isEditing() || text_.empty()) {
        return;
    }
    size_t end = text_.size() - 1;
    while (end > 0 && isContinuation(static_cast<unsigned char>(text_[end]))) {
        --end;
    }
    text_.resize(end);
    refresh();
    reportChange();
}

void EditBox::setComposition(const std::string& utf8) {
    if (!isEditing()) {
        return;
    }
    composition_ = utf8;
    refresh();
}

void EditBox::pressReturn() {
    if (!isEditing()) {
        return;
    }
    RefPtr<EditBox> self(this);  // the delegate may remove the box
    if (!composition_.empty()) {
        std::string pending = composition_;
        insertText(pending);
    }
    reportChange();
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
    gHost = host;
}

}  // namespace engine

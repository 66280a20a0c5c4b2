/*
 * Builds the small nodes that skill screens share: invisible buttons, labels, faces, ailment icons
 * and the SP cost box. Each builder that hangs its result on a parent leaves later access to tags,
 * so addSpCostBox puts down a first cost number and replaceNumber later swaps it under the same
 * tag. Builders that can fail return null, and callers set tags and scales only after testing the
 * result.
 */
#include "game/status/status_use_skill_parts.h"

#include <cmath>
#include <utility>

#include "engine/render/texture.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "game/core/common_function.h"
#include "game/core/game_config.h"

namespace game::usedskill {

engine::MenuItem* createButton(const engine::Size& area, const Look& normal, const Look& pressed,
                               const Look* disabled, engine::MenuItem::Callback callback) {
    engine::MenuItem* item = engine::MenuItem::create(
        createButtonImage(normal), createButtonImage(pressed),
        disabled ? createButtonImage(*disabled) : nullptr, std::move(callback));
    // The area goes in as the scale factors themselves, so the button measures exactly `area` only
    // while its background image is one point in each direction.
    item->setScale(area.width, area.height);
    return item;
}

engine::MenuItem* createTargetButton(const engine::Size& area,
                                     engine::MenuItem::Callback callback) {
    const Look disabled{255, engine::Color3B(64, 64, 64)};
    return createButton(area, {0, engine::Color3B::WHITE}, {64, engine::Color3B::BLACK}, &disabled,
                        std::move(callback));
}

engine::MenuItem* createBarButton(const engine::Size& area, engine::MenuItem::Callback callback) {
    return createButton(area, {0, engine::Color3B::WHITE}, {128, engine::Color3B::WHITE}, nullptr,
                        std::move(callback));
}

engine::Label* addLabel(engine::Node* parent, const std::string& text, float size,
                        const engine::Vec2& anchor, const engine::Vec2& position,
                        const engine::Color3B& color, bool alphabet) {
    engine::Label* label = alphabet ? CommonFunction::createAlphabetLabel(text, size)
                                    : CommonFunction::createLabel(text, size);
    // The parent is touched only once the label exists. A null result means that nothing was
    // added.
    if (label) {
        label->setAnchorPoint(anchor);
        label->setPosition(position);
        label->setColor(color);
        parent->addChild(label);
    }
    return label;
}

engine::Sprite* createFace(const std::string& fileSource) {
    engine::Sprite* face = fileSource.empty() ? nullptr : engine::Sprite::create(fileSource);
    if (!face) {
        return nullptr;
    }
    face->setTextureRect(engine::Rect(0, 0, 18, 18));
    face->setScale(2);
    if (face->getTexture()) {
        // The filter belongs to the texture, not to the sprite, so other sprites drawn from the
        // same texture turn sharp as well.
        face->getTexture()->setFilter(engine::TextureFilter::Nearest);
    }
    return face;
}

void addStatusIcons(engine::Node* batch, const std::vector<int>& status,
                    const engine::Vec2& faceAt) {
    // The row is centred for the full number of codes: two icons 16 wide over x = 100 land at 92
    // and 108. A code that is skipped still keeps its place as a gap.
    const float n = float(status.size());
    for (size_t k = 0; k < status.size(); ++k) {
        const std::string path = GameConfig::STATUS_PATH(status[k]);
        if (path.empty()) {
            continue;
        }
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(path);
        if (!icon) {
            continue;
        }
        const engine::Size size = icon->getContentSize();
        icon->setPosition(
            std::trunc(faceAt.x - n * size.width / 2 + (float(k) + 0.5f) * size.width),
            std::trunc(faceAt.y + 16 + size.height / 2 + 1));
        batch->addChild(icon);
    }
}

engine::Sprite* replaceNumber(engine::Node* parent, int tag, const std::string& text,
                              const engine::Color3B& color) {
    if (!parent) {
        return nullptr;
    }
    // The old number is only looked up here and goes once its successor exists, so a failed
    // creation leaves it on screen. Anchor, position and visibility carry over; scale does not.
    engine::Node* old = parent->getChildByTag(tag);
    engine::Sprite* number = CommonFunction::createNumberLabel(text, "font_075");
    if (!number) {
        return nullptr;
    }
    if (old) {
        number->setAnchorPoint(old->getAnchorPoint());
        number->setPosition(old->getPosition());
        number->setVisible(old->isVisible());
        parent->removeChild(old, true);
    }
    number->setColor(color);
    parent->addChild(number, 0, tag);
    return number;
}

void addSpCostBox(engine::Node* content, float width, float margin, int boxTag, int costTag,
                  int labelTag) {
    auto* box = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 14, 10);
    // With width 320 and margin 6 the box starts at x = 300. The cost below is anchored at its
    // right edge on that same point, so longer numbers grow leftwards, away from the box.
    box->setPosition(width - margin - 14, 4);
    content->addChild(box, 0, boxTag);
    if (engine::Label* sp =
            addLabel(box, "SP", 16, engine::Vec2(0, 0), engine::Vec2(2, -2), kSpBlue, true)) {
        sp->setScale(0.75f);
        sp->setTag(labelTag);
    }
    if (engine::Sprite* cost = CommonFunction::createNumberLabel("0", "font_075")) {
        cost->setAnchorPoint(engine::Vec2(1, 0));
        cost->setPosition(box->getPosition());
        content->addChild(cost, 0, costTag);
    }
}

}  // namespace game::usedskill

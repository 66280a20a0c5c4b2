/*
 * Plays the closing sequence over the dungeon: a white layer fades in, pictures and a title appear
 * on it, black bands open, the credits run in the lower one, and a final screen offers review,
 * share and back buttons. playEndingShow builds the layer and starts timed actions; one of them
 * calls updateStaffRoll, which is called again by the name label's own action until the roll runs
 * out and theEnd takes over. The methods keep no node pointers but find the layer and its children
 * by tag. A separate timer, independent of the roll, calls endingChangeBgm.
 */
#include <array>
#include <string>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/field_buttons.h"
#include "game/core/game_state.h"
#include "game/core/window.h"
#include "game/field/dungeon.h"

namespace game {

namespace {

// Serves at two levels: it sets the layer's place among the dungeon's children and, inside that
// layer, lifts the bands and the strip above the content node at z 0.
constexpr int kShowZ = 105;
// Full height of both bands once open. theEnd lays out its labels and windows against the same
// value, so a change here moves them too.
constexpr float kBandHeight = 120.0f;
constexpr float kStripHeight = 50.0f;
const engine::Color3B kGold(255, 206, 16);
const engine::Color3B kYellow(255, 236, 23);
const engine::Color3B kGrey(166, 166, 166);

struct StaffEntry {
    const char* name;
    const char* role;
    float hold;      // seconds the name stays
    float pause;     // seconds between its fade-out and the next entry
    bool roleShown;  // the role label fades in and out with the name
};

// Six entries last 1 + 3.5 + 1 + 0.5 = 6 seconds with their fades and the "AND" entry 1 + 2 + 1 +
// 0.3 = 4.3, so the roll takes about 40.3 seconds. Begun at 36 seconds, it hands over to theEnd at
// about 76.
const std::array<StaffEntry, 7> kStaffRoll = {{
    {"ＳＴＡＦＦ", "　", 3.5f, 0.5f, true},
    {"ＲＥＮ　ＡＳＡＧＩ", "ＤＩＲＥＣＴＥＤ　ＢＹ", 3.5f, 0.5f, true},
    {"ＭＩＯ　ＫＵＲＯＥ", "ＭＵＳＩＣ　ＢＹ", 3.5f, 0.5f, true},
    {"ＳＯＵ　ＨＩＩＲＡＧＩ", "ＰＲＯＤＵＣＥＤ　ＢＹ", 3.5f, 0.5f, true},
    {"ＴＯＬＶＡＮＥ", "ＰＲＥＳＥＮＴＥＤ　ＢＹ", 3.5f, 0.5f, true},
    {"　ＡＮＤ...", "　　", 2.0f, 0.3f, false},
    {"ＹＯＵ", "ＰＬＡＹＥＲ", 3.5f, 0.5f, true},
}};

engine::Action* after(float seconds, engine::Action* action) {
    return engine::Sequence::create(engine::DelayTime::create(seconds), action);
}

// The target must already have opacity 0, otherwise it would be visible during the delay.
engine::Action* fadeInAfter(float seconds, float duration = 1.0f) {
    return after(seconds, engine::FadeIn::create(duration));
}

// A band starts squashed to no height and is opened later by ScaleTo. Scaling works around the
// anchor, so the anchor picks the edge that stays put: (0, 1) at y = h grows downwards, (0, 0) at
// y = 50 grows upwards.
engine::LayerColor* blackBand(float width, float height, const engine::Vec2& anchor,
                              const engine::Vec2& position) {
    engine::LayerColor* band =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), width, height);
    band->setIgnoreAnchorPointForPosition(false);
    band->setAnchorPoint(anchor);
    band->setPosition(position);
    band->setScaleY(0);
    return band;
}

engine::Label* labelAt(const std::string& text, float size, const engine::Vec2& at) {
    engine::Label* label = CommonFunction::createLabel(text, size);
    label->setPosition(at);
    return label;
}

}  // namespace

void Dungeon::playEndingShow() {
    const float w = winSize_.width;
    const float h = winSize_.height;
    // The index outlives the show, so without this reset a second showing would start past the end
    // of the roll.
    staffRollIndex_ = 0;

    // Transparent white at first. The fade takes 5 seconds and the wait 118, so the music changes
    // about 123 seconds in, long after the roll is over.
    engine::LayerColor* layer = engine::LayerColor::create(engine::Color4B(255, 255, 255, 0), w, h);
    layer->setPosition(0, 0);
    addChild(layer, kShowZ, kTagEndingLayer);
    layer->runAction(
        engine::Sequence::create(engine::FadeIn::create(5.0f), engine::DelayTime::create(118.0f),
                                 engine::CallFunc::create([this] { endingChangeBgm(); })));

    engine::LayerColor* upper = blackBand(w, kBandHeight, engine::Vec2(0, 1), engine::Vec2(0, h));
    engine::LayerColor* lower =
        blackBand(w, kBandHeight, engine::Vec2(0, 0), engine::Vec2(0, kStripHeight));
    // Covers the 50 points under the lower band. It turns black in one step at 26 seconds, just as
    // that band starts to open, so the black seems to rise from the bottom of the screen.
    engine::LayerColor* strip =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), w, kStripHeight);
    strip->setPosition(0, 0);
    layer->addChild(upper, kShowZ, kTagEndingUpperBand);
    layer->addChild(lower, kShowZ, kTagEndingLowerBand);
    layer->addChild(strip, kShowZ);
    strip->runAction(after(26.0f, engine::FadeTo::create(0, 255)));
    lower->runAction(after(26.0f, engine::ScaleTo::create(9.0f, 1, 1)));
    // 26 + 9 + 1 = 36 seconds pass before the first credit. The credit labels are children of the
    // lower band and take on its scale, so the roll has to wait until the band is fully open.
    upper->runAction(engine::Sequence::create(
        engine::DelayTime::create(26.0f), engine::ScaleTo::create(9.0f, 1, 1),
        engine::DelayTime::create(1.0f), engine::CallFunc::create([this] { updateStaffRoll(); })));

    engine::Node* content = engine::Node::create();
    content->setPosition(0, 0);
    layer->addChild(content, 0, kTagEndingContent);
    engine::Sprite* logo = engine::Sprite::create("menus/ed/title_logo_last.png");
    if (logo == nullptr) {
        // An empty sprite replaces a picture that could not be loaded, because the title lines and
        // the faces below are placed from the logo's size.
        logo = engine::Sprite::create();
    }
    const engine::Vec2 logoAt(w / 2, h / 2 + 60);
    const engine::Size logoSize = logo->getContentSize();
    logo->setPosition(logoAt);
    logo->setOpacity(0);
    content->addChild(logo);
    logo->runAction(fadeInAfter(14.0f));

    // The upper line blanks out the bracketed word, so that over the gold line only the word
    // shows in gold.
    const struct {
        // Both texts are ten full-width characters long. The labels are centred on the same point,
        // so they cover each other exactly only while the lengths stay equal.
        const char* text;
        engine::Color3B color;
        int z;
    } titleLines[] = {{"银冠旅团的　　　　　", engine::Color3B::BLACK, 1},
                      {"银冠旅团的【守财奴】", kGold, 0}};
    for (const auto& line : titleLines) {
        engine::Label* label = CommonFunction::createLabel(line.text, 12);
        label->setPosition(logoAt.x,
                           logoAt.y - logoSize.height / 2 - label->getContentSize().height + 0.5f);
        label->setColor(line.color);
        label->setOpacity(0);
        content->addChild(label, line.z);
        label->runAction(fadeInAfter(21.0f));
    }

    if (engine::Sprite* gold = engine::Sprite::create("menus/ed/player_gold.png")) {
        // The hero's place is converted out of map coordinates so that the figure starts right
        // over him; layer and content sit at (0, 0) and add no offset. It leaves at 7 seconds and
        // arrives at 12, before the logo starts to appear at 14.
        const engine::Vec2 heroAt = hero_ && map_ ? map_->convertToWorldSpace(hero_->getPosition())
                                                  : engine::Vec2(w / 2, h / 2);
        gold->setPosition(heroAt);
        gold->setScale(hero_ ? hero_->getScaleX() : 1.0f);
        content->addChild(gold, 1);
        gold->runAction(
            after(7.0f, engine::MoveTo::create(5.0f, engine::Vec2(logoAt.x + 31, logoAt.y - 20))));
    }

    // Added to a base of 7 seconds by slot: the faces start to appear at 7, 10.5 and 9 seconds, so
    // the third comes before the second.
    const float companionDelays[] = {0.0f, 3.5f, 2.0f};
    int companion = 0;
    for (const STRUCT_STATUS_DATA& member : app_->current_game_set.party) {
        // Members numbered -1 or 0 take no slot. The limit of 3 also keeps the index into
        // companionDelays in range.
        if (member.no == -1 || member.no == 0 || companion >= 3) {
            continue;
        }
        // Counted before the picture is loaded, so a failed file leaves a gap instead of shifting
        // the later faces. With w = 320 the slots stand at x = 80, 160 and 240.
        ++companion;
        engine::Sprite* face = engine::Sprite::create(member.file_source);
        if (face == nullptr) {
            continue;
        }
        face->setTextureRect(engine::Rect(0, 0, 18, 18));
        face->setScale(2);
        face->setOpacity(0);
        face->setPosition(companion * w / 4, logoAt.y - logoSize.height - 16);
        content->addChild(face);
        face->runAction(fadeInAfter(7.0f + companionDelays[companion - 1]));
    }

    // endingChangeBgm does nothing while this name is empty, so it has to be set for the later
    // change to take place.
    app_->current_game_set.current_bgm = "main_theme.m4a";
    CommonFunction::playBackgroundMusic("main_theme.m4a", false);
}

void Dungeon::endingChangeBgm() {
    STRUCT_CURRENT_GAME_SET& game = app_->current_game_set;
    if (game.current_bgm.empty()) {
        return;
    }
    game.current_bgm = "atali_town.m4a";
    CommonFunction::playBackgroundMusic(game.current_bgm, true);
    // The music has changed by now, so a missing layer or file costs only the picture.
    engine::Node* layer = getChildByTag(kTagEndingLayer);
    engine::Node* content = layer ? layer->getChildByTag(kTagEndingContent) : nullptr;
    engine::Sprite* picture = engine::Sprite::create("menus/ed/1.png");
    if (content == nullptr || picture == nullptr) {
        return;
    }
    picture->setPosition(winSize_.width / 2, winSize_.height / 2);
    picture->setOpacity(0);
    // Covers the logo, title and faces, yet stays under the bands, which are drawn over the whole
    // content node.
    content->addChild(picture, 100);
    picture->runAction(engine::FadeIn::create(2.0f));
}

// Shows one entry per call. If the bands cannot be found there is nowhere to show the credits, and
// the game goes back to the title.
void Dungeon::updateStaffRoll() {
    engine::Node* layer = getChildByTag(kTagEndingLayer);
    engine::Node* upper = layer ? layer->getChildByTag(kTagEndingUpperBand) : nullptr;
    engine::Node* lower = layer ? layer->getChildByTag(kTagEndingLowerBand) : nullptr;
    if (upper == nullptr || lower == nullptr) {
        goBackTitle();
        return;
    }
    if (staffRollIndex_ >= static_cast<int>(kStaffRoll.size())) {
        theEnd();
        return;
    }
    auto* name = lower->getChildByTag<engine::Label>(kTagStaffName);
    auto* role = lower->getChildByTag<engine::Label>(kTagStaffRole);
    // Made on the first call and reused by the later ones, which change only text, place, opacity
    // and, at the end, colour.
    if (name == nullptr || role == nullptr) {
        const engine::Size band = lower->getContentSize();
        name = labelAt("　", 16, engine::Vec2(band.width / 2, band.height / 2));
        lower->addChild(name, 0, kTagStaffName);
        role = labelAt("　", 8, name->getPosition());
        role->setColor(kGrey);
        lower->addChild(role, 0, kTagStaffRole);
    }
    // The index moves on before the entry is played, so the call at the end of its sequence finds
    // the next one. After the seventh entry it is 7, the size of the table, and theEnd follows.
    const StaffEntry& entry = kStaffRoll[staffRollIndex_++];
    name->setString(entry.name);
    role->setString(entry.role);
    // Has to come after setString, because the height of the name is read with its new text in
    // place.
    role->setPositionY(name->getPositionY() + name->getContentSize().height + 0.5f);
    name->setOpacity(0);
    role->setOpacity(0);
    // Comparing addresses works because entry is a reference into the table. Nothing turns the
    // colour back, which suits only the last entry.
    if (&entry == &kStaffRoll.back()) {
        name->setColor(kYellow);
        role->setColor(kYellow);
    }
    name->runAction(engine::Sequence::create(
        engine::FadeIn::create(1.0f), engine::DelayTime::create(entry.hold),
        engine::FadeOut::create(1.0f), engine::DelayTime::create(entry.pause),
        engine::CallFunc::create([this] { updateStaffRoll(); })));
    // Carries no callback, so each entry leads to a single next call, made by the name. With
    // roleShown false the role keeps the opacity of 0 set above.
    if (entry.roleShown) {
        role->runAction(engine::Sequence::create(engine::FadeIn::create(1.0f),
                                                 engine::DelayTime::create(entry.hold),
                                                 engine::FadeOut::create(1.0f)));
    }
}

void Dungeon::theEnd() {
    engine::Node* layer = getChildByTag(kTagEndingLayer);
    engine::Node* upper = layer ? layer->getChildByTag(kTagEndingUpperBand) : nullptr;
    engine::Node* lower = layer ? layer->getChildByTag(kTagEndingLowerBand) : nullptr;
    if (upper == nullptr || lower == nullptr) {
        goBackTitle();
        return;
    }
    const float w = winSize_.width;
    const float band = kBandHeight;
    // Has to stay ahead of the statistics below, which read completion_ and the related members.
    computeCompletion();

    engine::Label* end = CommonFunction::createLabel("ＴＨＥ　ＥＮＤ", 24);
    // Starts just above the band, whose top is the top of the screen, and slides to its middle in
    // 3 seconds. The other items wait at least 4 seconds, so it arrives first.
    end->setPosition(w / 2, band + end->getContentSize().height / 2);
    upper->addChild(end);
    end->runAction(engine::MoveTo::create(3.0f, engine::Vec2(w / 2, band / 2)));
    engine::Label* thanks = labelAt(
        "さいごまで　あそんでいただき　ありがとうございます。\nよろしければ　かんそうを　おきかせく"
        "ださい。",
        8, engine::Vec2(w / 2, band / 4));
    thanks->setOpacity(0);
    upper->addChild(thanks);
    thanks->runAction(fadeInAfter(4.0f));

    Window* review = Window::create(engine::Color3B(254, 219, 24), 255, 100, 44);
    // 120 - 8 - 44 = 68, so the window spans 68 to 112 inside the band. The share icons add 22,
    // half its height, to stand level with its middle.
    const float reviewY = band - 8 - 44;
    review->setPosition(w / 2 - 50, reviewY);
    engine::Label* reviewLabel = labelAt("评价", 16, engine::Vec2(50, 22));
    reviewLabel->setColor(engine::Color3B::BLACK);
    review->getContentNode()->addChild(reviewLabel);
    engine::MenuItem* reviewButton =
        createFieldButton({0, engine::Color3B::BLACK}, {128, engine::Color3B::BLACK},
                          engine::Size(100, 44), [this](engine::MenuItem*) { endingReview(); });
    reviewButton->setPosition(50, 22);
    engine::Menu* reviewMenu = engine::Menu::create(std::vector<engine::MenuItem*>{reviewButton});
    reviewMenu->setPosition(0, 0);
    review->getContentNode()->addChild(reviewMenu);
    review->setScaleY(0);
    lower->addChild(review);
    review->runAction(after(4.0f, engine::ScaleTo::create(0.5f, 1, 1)));

    std::vector<engine::MenuItem*> icons;
    const struct {
        const char* file;
        float x;
        void (Dungeon::*share)();
    } shares[] = {{"menus/icon_twitter.png", w / 2 - 100, &Dungeon::endingTwitter},
                  {"menus/icon_line.png", w / 2 + 100, &Dungeon::endingLine}};
    for (const auto& share : shares) {
        engine::Sprite* normal = engine::Sprite::create(share.file);
        engine::Sprite* pressed = engine::Sprite::create(share.file);
        if (normal == nullptr || pressed == nullptr) {
            continue;
        }
        pressed->setColor(kGrey);
        // Copied so that the callback does not depend on the local table, which is gone when the
        // icon is pressed.
        auto call = share.share;
        engine::MenuItem* icon = engine::MenuItem::create(
            normal, pressed, [this, call](engine::MenuItem*) { (this->*call)(); });
        icon->setScale(0.35f);
        icon->setPosition(share.x, reviewY + 22);
        icon->setOpacity(0);
        icon->runAction(fadeInAfter(4.0f));
        icons.push_back(icon);
    }
    engine::Menu* shareMenu = engine::Menu::create(icons);
    shareMenu->setPosition(0, 0);
    lower->addChild(shareMenu);

    const auto percent = [](float value) {
        // The cast drops the fraction: 99.9 shows as 99, so 100 does not appear early through
        // rounding.
        return CommonFunction::convertItoEm(static_cast<int>(value)) + "％";
    };
    const std::string statistics[] = {
        "そうごう　：" + percent(completion_), "ガチャした：" + percent(completionBottoms_),
        "ガチャうえ：" + percent(completionTops_), "じんぶつ　：" + percent(completionCharacters_),
        "コンプリート"};
    // The lines stack upwards from y = 6, which puts entry 4, the heading, on top. At a label
    // height of 10 they stand at 6, 16, 26, 36 and 46.
    for (int i = 0; i < 5; ++i) {
        engine::Label* label = CommonFunction::createLabel(statistics[i], 8);
        label->setAnchorPoint(engine::Vec2(0, 0));
        label->setPosition(6, 6 + static_cast<float>(i) * label->getContentSize().height);
        label->setOpacity(0);
        if (i == 4) {
            label->setColor(kYellow);
        }
        lower->addChild(label);
        label->runAction(fadeInAfter(4.0f));
    }

    Window* back = Window::create(engine::Color3B::BLACK, 255, 90, 44);
    back->getContentNode()->addChild(labelAt("终", 16, engine::Vec2(45, 22)));
    engine::MenuItem* backButton = createFieldButton(
        {0, engine::Color3B::WHITE}, {128, engine::Color3B::WHITE}, engine::Size(90, 44),
        [this](engine::MenuItem*) { endingToGoBackTitle(); });
    backButton->setPosition(45, 22);
    engine::Menu* backMenu = engine::Menu::create(std::vector<engine::MenuItem*>{backButton});
    backMenu->setPosition(0, 0);
    back->getContentNode()->addChild(backMenu);
    // Waits just past the right edge and slides in after 5 seconds. The final x of w - 84 leaves 6
    // of its 90 points beyond the edge.
    back->setPosition(w, 0);
    lower->addChild(back);
    back->runAction(after(5.0f, engine::MoveTo::create(0.5f, engine::Vec2(w - 90 + 6, 0))));
}

}  // namespace game

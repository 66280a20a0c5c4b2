/*
 * Builds the battle scene and holds small helpers for music, enemy names and combatant nodes. init
 * resets the battle state, picks the enemy group, loads the combatants into characters, reads the
 * staging row and then stacks the layers that pictures, panels and windows go into. initEnemy and
 * buildPartyPanels both draw from characters, so the data must be loaded before them. Nodes are
 * found again through tags derived from a combatant's position. Control leaves init through
 * timers: after the scene transition the enemy names drop in, and that step schedules
 * preparationBattle.
 */
#include <algorithm>
#include <string>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/base/create.h"
#include "engine/director/director.h"
#include "engine/director/node_touches.h"
#include "engine/director/touch_listener.h"
#include "engine/platform/random.h"
#include "engine/render/texture.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/layer_gradient.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch.h"
#include "engine/scene/sprite_frame_cache.h"
#include "game/battle/battle.h"
#include "game/core/common_function.h"
#include "game/core/game_config.h"
#include "game/core/game_state.h"
#include "game/core/game_state_sql.h"
#include "game/core/gauge.h"

namespace game {

namespace {

// init, buildBackground and buildGradientBackground all subtract this same height, so the picture
// area, the gradient and the line of enemies stay aligned when it changes.
constexpr float kBottomAreaHeight = 248.0f;
constexpr const char* kMenuSheet = "menus/textureatlas/menu1.png";
const engine::Color3B kGaugeBoxColor{162, 162, 162};

// Keeps enlarged pixel art sharp. The filter is set on the texture, not on the sprite, so other
// sprites drawn from that texture get it too. A null sprite or one without a texture is left
// alone.
void setNearest(engine::Sprite* sprite) {
    if (sprite && sprite->getTexture()) {
        sprite->getTexture()->setFilter(engine::TextureFilter::Nearest);
    }
}

}  // namespace

// The scene is returned even when the layer could not be created; it is then simply empty.
engine::Scene* Battle::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (Battle* layer = Battle::create()) {
        scene->addChild(layer);
    }
    return scene;
}

Battle* Battle::create() {
    return engine::createWithInit<Battle>();
}

// The listener was registered for this layer, so it is dropped before the children go and can no
// longer deliver touches to a layer being torn down.
Battle::~Battle() {
    engine::stopListening(touchListener);
    removeAllChildren();
}

// The order matters here: app and enemyGroupNo must be set before setBattleData, characters must
// be filled before initEnemy and buildPartyPanels, and the layers must exist before anything is
// added to them.
bool Battle::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    engine::Director& director = engine::Director::getInstance();
    touchListener = engine::listenToTouches(this, false);

    app = GameState::getInstance();
    winSize = director.getWinSize();
    fanfareBgm.clear();
    winBgm.clear();
    fanfareDuration = 0;
    isBattleEnd = isWin = isEscape = isResult = isGoBackDungeon = false;
    resultPhase = 0;
    resumeTurnAfterMessage = true;
    isMessageWindowOpen = isInputWaitMessageWindow = isFirstStrike = false;
    messages.clear();
    nextFuncs.clear();
    turnCount = 1;
    autoMode = 0;
    lastBattleEnemyGroups.clear();

    enemyGroupNo = app->current_battle_status.enemy_group_no;
    // Decided from the group number as stored, because enemyGroupNo is replaced by the first
    // phase's group just below. The flag stays true through that replacement.
    isLastBattle = enemyGroupNo == kLastBattleGroup;
    if (isLastBattle) {
        // The phases come from the back: 926, 927, 928, 929, then 920.
        lastBattleEnemyGroups = {920, 929, 928, 927, 926};
        // Taking 926 leaves 920, 929, 928, 927 in the list, so the next phase is again found at
        // the back.
        enemyGroupNo = lastBattleEnemyGroups.back();
        lastBattleEnemyGroups.pop_back();
    }

    // The frames must be in the cache before buildPartyPanels asks for the status window frame by
    // name.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("menus/textureatlas/menu1.plist");
    setBattleData();

    std::string battleBgm;
    std::string battleBackground;
    readStaging(battleBgm, battleBackground);
    STRUCT_CURRENT_GAME_SET& game = app->current_game_set;
    // Music that is already playing is not restarted, and a staging row without music leaves the
    // current track as it is. The name is stored at once, and playBGM reads it from the game state
    // when the timer fires after the transition.
    if (!battleBgm.empty() && battleBgm != game.current_bgm) {
        game.current_bgm = battleBgm;
        scheduleOnce(&Battle::playBGM, game.transition_duration);
    }

    const engine::Size none{0, 0};
    commandEffectLayer = engine::Layer::create();
    commandEffectLayer->setContentSize(none);
    enemyLayer = engine::Layer::create();
    partyLayer = engine::Layer::create();
    windowLayer = engine::Layer::create();
    actionNode = engine::Layer::create();
    effectLabelLayer = engine::Layer::create();
    effectLabelLayer->setContentSize(none);
    // The z values decide what covers what: command effects at 3 lie above the background at 1 but
    // behind the enemies at 5, while party panels and windows at 10 lie above both.
    addChild(commandEffectLayer, 3);
    addChild(enemyLayer, 5);
    addChild(partyLayer, 10);
    addChild(windowLayer, 10);
    addChild(actionNode, 11);
    addChild(effectLabelLayer, 11);
    for (engine::Layer* layer :
         {commandEffectLayer, enemyLayer, partyLayer, windowLayer, actionNode, effectLabelLayer}) {
        layer->setPosition(0, 0);
    }

    backgroundLayer = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), winSize.width,
                                                 winSize.height);
    addChild(backgroundLayer, 1);
    // The picture area and the bottom area are framed from a 320 unit high middle. With a window
    // height of 568 the top band is (568 - 320) / 2 = 124 high.
    const float bandHeight = (winSize.height - 320.0f) / 2.0f;
    auto* topBand =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), winSize.width, bandHeight);
    topBand->setPosition(0, winSize.height - bandHeight);
    backgroundLayer->addChild(topBand, 1);
    auto* bottom =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), winSize.width, kBottomAreaHeight);
    bottom->setPosition(0, 0);
    addChild(bottom, 5);
    const float areaHeight = winSize.height - bandHeight - kBottomAreaHeight;
    // For a height of 568 the open area is 568 - 124 - 248 = 196, so enemies are centred at 248 +
    // 98 + 10 = 356 and names stand on 444, the lower edge of the top band. The casts drop
    // fractions to keep pixel art on whole units.
    enemyPositionY = float(int(kBottomAreaHeight + areaHeight / 2.0f + 10.0f));
    enemyNamePositionY = float(int(winSize.height - bandHeight));

    if (isLastBattle) {
        initLastBattleBackground();
    } else {
        buildBackground(battleBackground);
    }
    initEnemy();
    buildPartyPanels();
    scheduleOnce(&Battle::preparationBattleEffectEnemyName, game.transition_duration);
    return true;
}

// Staging numbers below 1 fall back to row 1. When the query fails or finds no row, the arguments
// and the win music members keep what they held, which in init means empty strings and a fanfare
// duration of 0.
void Battle::readStaging(std::string& battleBgm, std::string& battleBackground) {
    const int staging = std::max(1, app->current_battle_status.battle_staging_no);
    MasterConnection connection;
    if (!connection.isOpen() ||
        !connection.prepare(
            "SELECT battle_bgm, battle_background, fanfare_bgm, "
            "fanfare_duration, win_bgm FROM main.table_battle_staging WHERE no = ?1",
            {std::int64_t(staging)})) {
        return;
    }
    if (connection.step()) {
        sqlite3_stmt* row = connection.row();
        readText(row, 0, battleBgm);
        readText(row, 1, battleBackground);
        readText(row, 2, fanfareBgm);
        fanfareDuration = float(sqlite3_column_double(row, 3));
        readText(row, 4, winBgm);
    }
}

// Empty text gives a neutral grey, so a staging row without a background still yields a usable
// colour.
engine::Color3B Battle::getColorFromString(const std::string& text) {
    if (text.empty()) {
        return {166, 166, 166};
    }
    return CommonFunction::convertStringToColor(text);
}

// Text containing '[' is taken as a colour and not as a picture name. Empty text also takes the
// gradient path, where getColorFromString supplies the grey.
void Battle::buildBackground(const std::string& battleBackground) {
    const float bandHeight = (winSize.height - 320.0f) / 2.0f;
    const float areaHeight = winSize.height - bandHeight - kBottomAreaHeight;
    if (!battleBackground.empty() && battleBackground.find('[') == std::string::npos) {
        if (auto* picture = engine::Sprite::create("battles/" + battleBackground)) {
            setNearest(picture);
            picture->setPosition(winSize.width / 2.0f, kBottomAreaHeight + areaHeight / 2.0f);
            backgroundLayer->addChild(picture);
            return;
        }
    }
    buildGradientBackground(getColorFromString(battleBackground));
}

// Draws the colour from faint at the bottom to solid at the top, then lays pale stripes 4 units
// high over it with gaps of 4. The stripes are children of the gradient, so their y counts from
// its lower edge.
void Battle::buildGradientBackground(const engine::Color3B& color) {
    const float bandHeight = (winSize.height - 320.0f) / 2.0f;
    const float areaHeight = winSize.height - bandHeight - kBottomAreaHeight;
    // start is the bottom, end the top.
    auto* gradient = engine::LayerGradient::create(
        engine::Color4B(color, 32), engine::Color4B(color, 255), winSize.width, areaHeight);
    gradient->setPosition(0, kBottomAreaHeight);
    backgroundLayer->addChild(gradient, 0, 1);
    float y = 0;
    // The test looks at the stripe just drawn, so the last one starts above areaHeight. With 196
    // the stripes run 0, 8, up to 192 and then 200; that last one lies behind the black top band,
    // which has the higher z value. At least one stripe is drawn.
    do {
        auto* stripe =
            engine::LayerColor::create(engine::Color4B(255, 255, 255, 32), winSize.width, 4);
        stripe->setPosition(0, y);
        gradient->addChild(stripe, 0, 1);
        y += 8;
    } while (y - 8 <= areaHeight);
}

// Makes one panel per party member, tagged with the member's position so that getCombatantNode can
// find it. The gauges, gauge box and icon holder carry fixed tags inside the panel, which lets
// later updates reach them without stored pointers.
void Battle::buildPartyPanels() {
    for (const CHARACTER_DATA& member : characters) {
        if (member.is_enemy) {
            continue;
        }
        const int p = member.position;
        auto* panel = engine::Sprite::createWithSpriteFrameName("menu_battle_status_window.png");
        if (!panel) {
            panel = engine::Sprite::create();
        }
        const engine::Size size = panel->getContentSize();
        const float w = size.width;
        const float h = size.height;
        // Neighbouring panels overlap by 2 units so that their frames merge. With w = 82 the
        // centres for positions 1 to 4 are 40, 120, 200 and 280, a step of 80. An empty party slot
        // leaves a gap, since the position and not the loop count sets x.
        panel->setPosition(float(int((p - 1 + 0.5f) * w - 2.0f * float(p - 1) - 1.0f)),
                           float(int(h / 2.0f + 190.0f)));
        partyLayer->addChild(panel, 0, p);

        auto* bar = engine::LayerColor::create(
            engine::Color4B(GameConfig::ELEMENT_COLOR_BACK(member.element), 255), w - 12, 12);
        bar->setPosition(6, h - 21);
        panel->addChild(bar);
        if (auto* face = engine::Sprite::create(member.file_source)) {
            // Cuts an 18 by 6 strip out of the character sheet. Doubled, it is 12 high and exactly
            // fills the element bar behind it.
            face->setTextureRect(engine::Rect(0, 6, 18, 6));
            face->setScale(2);
            setNearest(face);
            face->setPosition(6 + (w - 12) / 2.0f, h - 21 + 6);
            panel->addChild(face);
        }
        engine::Label* name = CommonFunction::createLabel(member.name, 8);
        name->setAlignment(engine::TextAlignment::Center);
        name->setPosition(w / 2.0f, h - 21 - 3 - name->getContentSize().height / 2.0f);
        panel->addChild(name);

        auto* box = engine::LayerColor::create(engine::Color4B(kGaugeBoxColor, 255), w - 12, 29);
        box->setPosition(6, 6);
        panel->addChild(box, 0, kTagPanelGaugeBox);
        Gauge* sp =
            Gauge::create({96, 192, 255}, w - 24, 6, member.current_mp, member.battle_max_mp);
        sp->setPosition(12, 7);
        panel->addChild(sp, 1, kTagPanelSpGauge);
        Gauge* hp = Gauge::create({0, 255, 0}, w - 24, 6, member.current_hp, member.battle_max_hp);
        hp->setGaugeColor(GameConfig::HP_GAUGE_COLOR(member.current_hp, member.battle_max_hp));
        // The SP gauge starts at 7 and this one at 20, so the HP gauge sits above it, and both fit
        // in the box that spans 6 to 35.
        hp->setPosition(12, 7 + 2 * 6 + 1);
        panel->addChild(hp, 0, kTagPanelHpGauge);
        for (Gauge* gauge : {sp, hp}) {
            // A maximum of four digits or more needs more room, so the value's position is moved
            // to 8 units past the gauge's width.
            if (gauge->getMaxValue() > 999) {
                gauge->setValuePositionX(w - 24 + 8);
            }
        }
        auto* icons = engine::SpriteBatch::create(kMenuSheet, 29);
        icons->setPosition(6, h - 9);
        panel->addChild(icons, 100, kTagPanelIcons);
        // Members can enter the battle with a status carried over from before. The panel and its
        // icon holder are already in place when the icons are refreshed.
        if (!member.current_status.empty()) {
            updateStatusParty(p);
        }
    }
}

// Works in two passes. The first creates a picture, a hidden name and an icon holder for each
// enemy, collecting them in three lists with matching indexes; the second places them, because the
// columns depend on how many enemies there are.
void Battle::initEnemy() {
    if (!enemyLayer) {
        return;
    }
    enemyPictureHeight = 64;
    std::vector<engine::Sprite*> pictures;
    std::vector<engine::Label*> names;
    std::vector<engine::Node*> icons;
    for (const CHARACTER_DATA& enemy : characters) {
        if (!enemy.is_enemy) {
            continue;
        }
        const int p = enemy.position;
        engine::Sprite* picture = nullptr;
        if (!enemy.battle_file_source.empty()) {
            picture = engine::Sprite::create(enemy.battle_file_source);
            if (picture) {
                const engine::Size size = picture->getContentSize();
                // A battle picture holds two frames side by side; the left half is shown. Without
                // such a picture, the branch below cuts one 18 by 18 cell from the walking sheet
                // and enlarges it more.
                picture->setTextureRect(engine::Rect(0, 0, size.width / 2.0f, size.height));
                picture->setScale(2);
            }
        } else {
            picture = engine::Sprite::create(enemy.file_source);
            if (picture) {
                picture->setTextureRect(engine::Rect(0, 0, 18, 18));
                picture->setScale(4);
            }
        }
        if (!picture) {
            // An empty sprite stands in for a picture that could not be loaded, so the enemy still
            // has a node under its tag and the three lists stay the same length.
            picture = engine::Sprite::create();
        }
        setNearest(picture);
        enemyLayer->addChild(picture, 0, p);

        // Outside the last battle the name has two lines, with the top half of the first skill
        // above the enemy's own name. This needs the skills to have been read already.
        const std::string text =
            isLastBattle ? enemy.name : enemy.skill[0].top_name + "\n" + enemy.name;
        engine::Label* name = CommonFunction::createLabel(text, 16);
        name->setScale(0.75f);
        name->setAnchorPoint(engine::Vec2(0.5f, 0));
        name->setAlignment(engine::TextAlignment::Center);
        name->setColor(enemy.is_save_data ? GameConfig::ELEMENT_COLOR_BACK(enemy.element)
                                          : engine::Color3B{167, 87, 168});
        name->setVisible(false);
        // Picture, name and icon holder share one layer, so the two offsets must keep their tags
        // apart from each other and from the plain positions used for pictures.
        enemyLayer->addChild(name, 1, p + kEnemyNameTagOffset);

        auto* holder = engine::SpriteBatch::create(kMenuSheet, 29);
        enemyLayer->addChild(holder, 1, p + kEnemyIconTagOffset);
        pictures.push_back(picture);
        names.push_back(name);
        icons.push_back(holder);
    }
    const size_t n = pictures.size();
    const float w = winSize.width;
    std::vector<float> xs;
    // For a width of 320 the columns are 160 for one enemy, 94 and 225 for two, 53, 160 and 266
    // for three, and 40, 120, 200 and 280 for four.
    switch (n) {
        case 1:
            xs = {float(int(w / 2))};
            break;
        case 2:
            xs = {float(int(w / 3 - 12)), float(int(w * 2 / 3 + 12))};
            break;
        case 3:
            xs = {float(int(w / 6)), float(int(w / 6 * 3)), float(int(w / 6 * 5))};
            break;
        default:
            xs = {float(int(w / 8)), float(int(w / 8 * 3)), float(int(w / 8 * 5)),
                  float(int(w / 8 * 7))};
    }
    for (size_t i = 0; i < n; ++i) {
        // The clamp keeps the index inside the table; enemies beyond the last column would share
        // its x.
        const float x = xs[std::min(i, xs.size() - 1)];
        pictures[i]->setPosition(x, enemyPositionY);
        engine::Vec2 at(x, enemyNamePositionY);
        const float half = names[i]->getContentSize().width * 0.75f / 2.0f;
        // Long names side by side would run into each other, so every second one is raised by 32.
        // With four enemies the outer names are also kept on screen: on a width of 320 a half
        // width of 50 moves them from 40 to 50 and from 280 to 270.
        if (n == 3) {
            at.x += i == 0 ? 1.0f : i == 2 ? -1.0f : 0.0f;
            at.y += i == 1 ? 32.0f : 0.0f;
        } else if (n == 4) {
            at.y += (i == 1 || i == 3) ? 32.0f : 0.0f;
            if (i == 0) {
                at.x = std::max(at.x, half);
            } else if (i == 3) {
                at.x = std::min(at.x, w - half);
            }
        }
        names[i]->setPosition(at);
        icons[i]->setPosition(x, enemyPositionY + enemyPictureHeight / 2.0f + 4.0f);
    }
}

void Battle::playBGM(float) {
    CommonFunction::playBackgroundMusic(app->current_game_set.current_bgm, true);
}

void Battle::stopBGM(float) {
    CommonFunction::stopBackgroundMusic();
}

// Drops the names in, each after a random delay of 0 to 0.4 seconds, so they do not land together.
// Names were created hidden and become visible here.
void Battle::preparationBattleEffectEnemyName(float) {
    static const float kDelays[] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f};
    float longest = 0;
    for (const CHARACTER_DATA& enemy : characters) {
        if (!enemy.is_enemy) {
            continue;
        }
        engine::Node* name = enemyLayer->getChildByTag(enemy.position + kEnemyNameTagOffset);
        if (!name) {
            continue;
        }
        const float delay = kDelays[engine::randomU32() % 5u];
        longest = std::max(longest, delay);
        name->setVisible(true);
        // The name jumps up 100 units first so that the move down by 100 ends exactly where
        // initEnemy placed it.
        name->setPosition(name->getPosition() + engine::Vec2(0, 100));
        name->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay), engine::MoveBy::create(0.3f, engine::Vec2(0, -100))));
    }
    // Waits for the slowest name, its 0.3 second fall and a pause of 0.5. With a longest delay of
    // 0.4 that is 1.2 seconds; with no names it is 0.8.
    scheduleOnce(&Battle::preparationBattle, longest + 0.3f + 0.5f);
}

// Touches living enemies only, so showing the names again does not bring back the name of a
// defeated one.
void Battle::setVisibleEnemyName(bool visible) {
    for (const CHARACTER_DATA& enemy : characters) {
        if (!enemy.is_enemy || !enemy.isLiving()) {
            continue;
        }
        if (engine::Node* name = enemyLayer->getChildByTag(enemy.position + kEnemyNameTagOffset)) {
            name->setVisible(visible);
        }
    }
}

void Battle::enableVisibleEnemyName() {
    setVisibleEnemyName(true);
}

// Tints the pictures alone; names and icons keep their colours because they carry other tags.
// Defeated enemies are included as long as their picture node exists.
void Battle::effectEnemyColor(const engine::Color3B& color) {
    for (const CHARACTER_DATA& enemy : characters) {
        if (enemy.is_enemy) {
            if (engine::Node* picture = enemyLayer->getChildByTag(enemy.position)) {
                picture->setColor(color);
            }
        }
    }
}

void Battle::removeNode(engine::Node* node) {
    if (node) {
        node->removeFromParentAndCleanup(true);
    }
}

// Relies on the position tags set by initEnemy and buildPartyPanels. The result is null when the
// layer or the node is missing, so callers have to check it.
engine::Node* Battle::getCombatantNode(const CHARACTER_DATA& character) const {
    engine::Node* layer = character.is_enemy ? enemyLayer : partyLayer;
    return layer ? layer->getChildByTag(character.position) : nullptr;
}

}  // namespace game

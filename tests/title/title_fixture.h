#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/director/director.h"
#include "engine/platform/host_bridge_recorder.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/menu_item.h"
#include "game/app/game_application.h"
#include "game/core/window.h"
#include "game/field/dungeon.h"
#include "game/title/title.h"
#include "tests/support/test_host.h"

namespace game::title_test {

// The game launched headless on the sample content, with the host's methods recorded, and
// steps that walk the title screens as a player does.
class TitleTest : public ::testing::Test {
  protected:
    void SetUp() override { host = std::make_unique<testing_support::TestHost>(); }
    void TearDown() override { host.reset(); }

    Title* title() const { return host->findByType<Title>(); }
    engine::Node* titleChild(int tag) const {
        return title() ? title()->getChildByTag(tag) : nullptr;
    }
    engine::Node* dataWindow() const { return titleChild(Title::kTagDataWindow); }
    Window* slotList() const {
        engine::Node* window = dataWindow();
        return window ? window->getChildByTag<Window>(Title::kTagSlotList) : nullptr;
    }
    // Row layer n (1..3) or delete cell n + 3 of the slot list.
    engine::Node* slotNode(int tag) const {
        Window* list = slotList();
        return list ? list->getBackLayer()->getChildByTag(tag) : nullptr;
    }

    // A tap on the full-screen button: skips the intro, or opens the save-slot window.
    void tapScreen() {
        host->tap(160, 240);
        host->stepFrames(2);
    }
    void skipIntro() {
        host->stepFrames(2);
        tapScreen();
        ASSERT_NE(titleChild(Title::kTagStartLabel), nullptr);
    }
    void openSlotWindow() {
        skipIntro();
        tapScreen();
        host->stepSeconds(0.35);  // the opening animations
        ASSERT_NE(slotList(), nullptr);
    }
    // The row or delete button of slot n, a menu item tagged n.
    engine::MenuItem* slotButton(int n, bool deleteButton) const {
        engine::Node* parent = slotNode(deleteButton ? n + 3 : n);
        if (!deleteButton) {
            parent = slotList() ? slotList()->getBackLayer() : nullptr;
        }
        return parent ? findItem(parent, n) : nullptr;
    }
    bool tapSlot(int n, bool deleteButton = false) {
        bool tapped = host->tapNode(slotButton(n, deleteButton));
        host->stepSeconds(0.1);
        return tapped;
    }
    bool tapText(const std::string& text) {
        bool tapped = host->tapLabel(text);
        host->stepFrames(2);
        return tapped;
    }
    // Steps until the field runs (the 0.5 s loading fade and the 1.0 s transition).
    Dungeon* waitForField() {
        host->stepUntil([&] {
            return !host->director().isInTransition() && host->findByType<Dungeon>() != nullptr;
        });
        return host->findByType<Dungeon>();
    }
    // Confirms a start in slot n from the input wait, as a player taps it.
    Dungeon* startFromSlot(int n) {
        openSlotWindow();
        EXPECT_TRUE(tapSlot(n));
        EXPECT_TRUE(tapText("是"));
        return waitForField();
    }
    // The field's return to the title, without its own fade.
    void backToTitle() {
        host->director().replaceScene(Title::createScene());
        host->stepFrames(2);
        ASSERT_NE(title(), nullptr);
    }

    static engine::MenuItem* findItem(engine::Node* root, int tag) {
        for (engine::Node* child : root->getChildren()) {
            if (auto* item = dynamic_cast<engine::MenuItem*>(child);
                item && item->getTag() == tag) {
                return item;
            }
            if (engine::MenuItem* found = findItem(child, tag)) {
                return found;
            }
        }
        return nullptr;
    }

    engine::HostCallRecorder hostCalls;
    std::unique_ptr<testing_support::TestHost> host;
};

}  // namespace game::title_test

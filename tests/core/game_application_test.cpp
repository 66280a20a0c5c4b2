#include "game/app/game_application.h"

#include <gtest/gtest.h>

#include "engine/base/autorelease_pool.h"

namespace game {
namespace {

TEST(GameApplication, IsTheApplicationSingletonWithDefaultRecords) {
    EXPECT_EQ(kDesignSize, engine::Size(320, 480));
    {
        GameApplication app;
        ASSERT_EQ(GameApplication::getInstance(), &app);
        EXPECT_EQ(engine::Application::getInstance(), &app);
        // Construction leaves every record at its defaults and touches nothing else.
        EXPECT_EQ(app.const_game_set, STRUCT_CONST_GAME_SET{});
        EXPECT_EQ(app.current_game_set, STRUCT_CURRENT_GAME_SET{});
        EXPECT_EQ(app.current_battle_status, STRUCT_CURRENT_BATTLE_STATUS{});
        EXPECT_NE(app.server_connection, nullptr);

        GameApplication::getInstance()->current_game_set.money = 10;
        EXPECT_EQ(app.current_game_set.money, 10);
    }
    EXPECT_EQ(GameApplication::getInstance(), nullptr);
    // What construction autoreleased goes at the end of a frame; there is no frame here.
    engine::AutoreleasePool::current().drain();
}

}  // namespace
}  // namespace game

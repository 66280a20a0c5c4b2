/*
 * Checks the route finder on small maps drawn as text. Grid turns the rows into the flat cell list
 * that the search reads, and route() runs one search on a new object, so its cases cannot affect
 * each other; the reuse test keeps a single object on purpose. Routes come back goal first and
 * start last, so expected lists read against the direction of the walk.
 */
#include "game/field/route_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using game::RouteSearch;

// A grid from rows of text: '#' blocks, anything else is free.
struct Grid {
    int width = 0, height = 0;
    // Row by row: the cell at (x, y) is cells[y * width + x].
    std::vector<int> cells;
    // Needs at least one row, and rows of equal length, because the width is taken from the first
    // one only.
    explicit Grid(const std::vector<std::string>& rows)
        : width(int(rows.front().size())), height(int(rows.size())) {
        for (const std::string& row : rows) {
            for (char c : row) {
                cells.push_back(c == '#' ? 9 : 0);
            }
        }
    }
    RouteSearch::Area whole() const { return {0, 0, width - 1, height - 1}; }
};

std::vector<Vec2> route(const Grid& grid, Vec2 start, Vec2 goal,
                        RouteSearch::Area area = {0, 0, -1, -1}) {
    RouteSearch search;
    search.resize(grid.width, grid.height);
    std::vector<Vec2> out;
    // A negative maxX, as in the default argument, stands for the whole grid.
    search.find(grid.cells, area.maxX < 0 ? grid.whole() : area, start, goal, out);
    return out;
}

TEST(RouteSearch, TiesGoToTheSmallerXThenTheSmallerY) {
    // From (0, 0) to (1, 1) on an open screen: down first, then right.
    Grid open({"....", "....", "...."});
    EXPECT_EQ(route(open, {0, 0}, {1, 1}), (std::vector<Vec2>{{1, 1}, {0, 1}, {0, 0}}));
}

TEST(RouteSearch, FindsTheShortestWayRoundWalls) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        Vec2 start, goal;
        size_t tiles;  // start and goal included; 0 = no route
    };
    // Round the wall the walk goes down 2, right 2, up 2 and right 2: 8 steps, so 9 tiles.
    const Case cases[] = {
        {"straight", {"....."}, {0, 0}, {4, 0}, 5},
        {"round a wall", {".#...", ".#.#.", "...#."}, {0, 0}, {4, 0}, 9},
        {"goal behind closed walls", {"..#..", "..#..", "..#.."}, {0, 1}, {4, 1}, 0},
        {"blocked goal is never reached", {"...", ".#.", "..."}, {0, 0}, {1, 1}, 0},
        {"start on its own tile", {"..."}, {1, 0}, {1, 0}, 1},
        {"goal outside the map", {"..."}, {0, 0}, {3, 0}, 0},
    };
    for (const Case& c : cases) {
        const std::vector<Vec2> r = route(Grid(c.rows), c.start, c.goal);
        EXPECT_EQ(r.size(), c.tiles) << c.name;
        if (!r.empty()) {
            EXPECT_EQ(r.front(), c.goal) << c.name;
            EXPECT_EQ(r.back(), c.start) << c.name;
            for (size_t i = 1; i < r.size(); ++i) {
                const Vec2 d = r[i] - r[i - 1];
                // A diagonal step would give 2 and a repeated tile 0.
                EXPECT_EQ(std::abs(d.x) + std::abs(d.y), 1.0f) << c.name << " step " << i;
            }
        }
    }
}

TEST(RouteSearch, TheStartCellIsNeverTested) {
    // The hero stands on a cell the grid marks (a blocking event's number written there).
    Grid grid({"#.."});
    EXPECT_EQ(route(grid, {0, 0}, {2, 0}).size(), 3u);
}

TEST(RouteSearch, StaysInsideItsArea) {
    // The short way leaves the area; inside it the goal cannot be reached.
    Grid grid({"....", ".##.", "...."});
    EXPECT_EQ(route(grid, {0, 0}, {3, 0}, {0, 0, 3, 0}).size(), 4u);
    // The area is row 1 alone, while start and goal lie in row 2.
    EXPECT_TRUE(route(grid, {0, 2}, {3, 2}, {0, 1, 3, 1}).empty());
    EXPECT_EQ(route(grid, {0, 2}, {3, 2}, {0, 0, 3, 2}).size(), 4u);
}

TEST(RouteSearch, ReusedSearchesForgetThePreviousOne) {
    Grid grid({"....", "....", "...."});
    RouteSearch search;
    search.resize(grid.width, grid.height);
    std::vector<Vec2> out;
    ASSERT_TRUE(search.find(grid.cells, grid.whole(), {0, 0}, {3, 2}, out));
    EXPECT_EQ(out.size(), 6u);
    // (0, 1) and (1, 0) are the only neighbours of the start, so blocking both closes it in.
    grid.cells[1 * 4 + 0] = 9;
    grid.cells[0 * 4 + 1] = 9;
    EXPECT_FALSE(search.find(grid.cells, grid.whole(), {0, 0}, {3, 2}, out));
    // The six tiles of the first search must not survive a failed one.
    EXPECT_TRUE(out.empty());
    ASSERT_TRUE(search.find(grid.cells, grid.whole(), {3, 2}, {2, 0}, out));
    EXPECT_EQ(out.size(), 4u);
}

}  // namespace

#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"

namespace game {

// Shortest routes on a collision grid: A* with unit steps, the Manhattan distance as the
// estimate, neighbours tried up, right, down, left, and among nodes of equal estimated total
// the one of the smallest key x * H + y (smallest x, then smallest y). The start's own cell is
// never tested, every other cell above 0 blocks, and the search stays inside an area.
// The node tables are sized once per map and stamped per search, so a search allocates
// nothing and does at most a bounded number of expansions.
class RouteSearch {
  public:
    struct Area {
        int minX = 0, minY = 0, maxX = -1, maxY = -1;
    };

    // Sizes the node tables for a map of width x height tiles.
    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // grid holds width x height cells, row-major from the top ([y * width + x]). On success the
    // route is written goal first, start last, and true is returned; otherwise route is empty.
    bool find(const std::vector<int>& grid, const Area& area, const engine::Vec2& start,
              const engine::Vec2& goal, std::vector<engine::Vec2>& route);

    // The estimate: |goal x - x| + |goal y - y|.
    static int calcCostToGoalNode(int x, int y, int goalX, int goalY);

  private:
    enum State : uint8_t { kNone, kOpen, kClosed };
    struct Node {
        uint32_t stamp = 0;
        State state = kNone;
        int cost = 0;
        int heuristic = 0;
        int parent = -1;  // key of the parent node, -1 for the start
    };

    // The A* loop; true when the goal was closed.
    bool searchRoute(const std::vector<int>& grid, const Area& area, int goalX, int goalY);
    void traceRoute(int startKey, int goalKey, std::vector<engine::Vec2>& route) const;
    Node& node(int key);
    void push(int key);

    int width_ = 0;
    int height_ = 0;
    uint32_t stamp_ = 0;
    std::vector<Node> nodes_;     // by key x * height + y
    std::vector<uint64_t> heap_;  // (cost + heuristic) << 32 | key, smallest first
};

}  // namespace game

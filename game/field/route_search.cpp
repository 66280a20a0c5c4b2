/*
 * Finds a shortest path by A* over one array of nodes and a binary heap of packed entries. find
 * checks the input, begins a new stamp and opens the start; searchRoute expands nodes until the
 * goal closes, and traceRoute follows the parent keys back. resize has to run before find, and
 * again when the map's size changes. The tables are working memory shared by these methods, so one
 * object can run only one search at a time.
 */
#include "game/field/route_search.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace game {

namespace {

constexpr int kOffsets[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};  // up, right, down, left

// The total fills the high half, so entries compare by total first and by key second: total 5 with
// key 9 comes before total 6 with key 2.
uint64_t heapEntry(int total, int key) {
    return (uint64_t(uint32_t(total)) << 32) | uint32_t(key);
}

}  // namespace

void RouteSearch::resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    const size_t cells = size_t(width_) * size_t(height_);
    nodes_.assign(cells, Node{});
    // Each node enters the heap once per improvement of its cost; with a consistent estimate
    // that is at most once per incoming edge.
    heap_.clear();
    heap_.reserve(cells * 4 + 8);
    // find raises the stamp before it touches a node, so nodes stamped 0 count as unvisited.
    stamp_ = 0;
}

int RouteSearch::calcCostToGoalNode(int x, int y, int goalX, int goalY) {
    return std::abs(goalX - x) + std::abs(goalY - y);
}

// Resets a node the first time a search reaches it, which spares clearing the whole table for each
// search. The reference stays valid during a search because nodes_ is not resized there.
RouteSearch::Node& RouteSearch::node(int key) {
    Node& n = nodes_[size_t(key)];
    if (n.stamp != stamp_) {
        n = Node{};
        n.stamp = stamp_;
    }
    return n;
}

// The node must already carry the current stamp, since it is read here without node().
// std::greater turns the standard max-heap into one that hands out the smallest entry.
void RouteSearch::push(int key) {
    const Node& n = nodes_[size_t(key)];
    heap_.push_back(heapEntry(n.cost + n.heuristic, key));
    std::push_heap(heap_.begin(), heap_.end(), std::greater<>());
}

bool RouteSearch::find(const std::vector<int>& grid, const Area& area, const engine::Vec2& start,
                       const engine::Vec2& goal, std::vector<engine::Vec2>& route) {
    route.clear();
    const int sx = int(start.x), sy = int(start.y);
    const int gx = int(goal.x), gy = int(goal.y);
    // A map without cells fails here too, so the divisions by height_ further on never meet a
    // zero. The goal is not tested: one outside the map is never opened, and the search simply
    // runs out of nodes.
    if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_ ||
        grid.size() < size_t(width_) * size_t(height_)) {
        return false;
    }
    if (++stamp_ == 0) {  // wrapped: forget every stamp once
        for (Node& n : nodes_) {
            n.stamp = 0;
        }
        stamp_ = 1;
    }
    heap_.clear();
    // With a height of 10, cell (3, 4) has key 34; 34 / 10 and 34 % 10 give 3 and 4 back.
    const int startKey = sy + sx * height_;
    Node& first = node(startKey);
    first.state = kOpen;
    first.heuristic = calcCostToGoalNode(sx, sy, gx, gy);
    push(startKey);
    if (!searchRoute(grid, area, gx, gy)) {
        return false;
    }
    traceRoute(startKey, gy + gx * height_, route);
    return true;
}

bool RouteSearch::searchRoute(const std::vector<int>& grid, const Area& area, int goalX,
                              int goalY) {
    // Every node is closed at most a few times; the cap only guards against a broken grid.
    size_t budget = nodes_.size() * 4 + 8;
    while (!heap_.empty() && budget-- > 0) {
        std::pop_heap(heap_.begin(), heap_.end(), std::greater<>());
        const uint64_t entry = heap_.back();
        heap_.pop_back();
        const int key = int(uint32_t(entry));
        Node& chosen = node(key);
        // Entries left behind by a later improvement are skipped.
        if (chosen.state != kOpen || uint32_t(chosen.cost + chosen.heuristic) != (entry >> 32)) {
            continue;
        }
        chosen.state = kClosed;
        const int x = key / height_, y = key % height_;
        for (const auto& offset : kOffsets) {
            const int nx = x + offset[0], ny = y + offset[1];
            if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_ || nx < area.minX ||
                nx > area.maxX || ny < area.minY || ny > area.maxY ||
                grid[size_t(ny) * size_t(width_) + size_t(nx)] > 0) {
                continue;
            }
            const int g = chosen.cost + 1;
            const int h = calcCostToGoalNode(nx, ny, goalX, goalY);
            const int neighbourKey = ny + nx * height_;
            Node& next = node(neighbourKey);
            // The estimate depends only on the cell, so for a known node this compares costs
            // alone, and an equal cost keeps the earlier parent.
            if (next.state != kNone && g + h >= next.cost + next.heuristic) {
                continue;
            }
            // New, a better way into an open node, or a closed node opened again.
            next.state = kOpen;
            next.parent = key;
            next.cost = g;
            next.heuristic = h;
            push(neighbourKey);
        }
        if (x == goalX && y == goalY) {
            return true;
        }
    }
    return false;
}

void RouteSearch::traceRoute(int startKey, int goalKey, std::vector<engine::Vec2>& route) const {
    int key = goalKey;
    // The bound ends the walk even if the parent keys formed a loop.
    for (size_t steps = 0; steps <= nodes_.size(); ++steps) {
        route.emplace_back(float(key / height_), float(key % height_));
        if (key == startKey) {
            return;
        }
        const Node& n = nodes_[size_t(key)];
        if (n.stamp != stamp_ || n.state != kClosed || n.parent < 0) {
            return;
        }
        key = n.parent;
    }
}

}  // namespace game

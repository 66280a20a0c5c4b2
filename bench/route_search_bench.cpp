#include <benchmark/benchmark.h>

#include <vector>

#include "game/field/route_search.h"

namespace {

constexpr int kSize = 100;
// The far end of the last corridor (column 99 is a wall with its gap at the top).
const engine::Vec2 kGoal(kSize - 2, 0);

// A serpentine maze: every second column is a wall with one gap, alternately at the top and
// the bottom, so the only route from one corner to the other visits almost every free cell.
std::vector<int> serpentine() {
    std::vector<int> grid(size_t(kSize) * kSize, 0);
    for (int x = 1; x < kSize; x += 2) {
        const int gap = (x / 2) % 2 == 0 ? kSize - 1 : 0;
        for (int y = 0; y < kSize; ++y) {
            if (y != gap) {
                grid[size_t(y) * kSize + size_t(x)] = 10;
            }
        }
    }
    return grid;
}

void BM_RouteSearchWorstCaseMaze(benchmark::State& state) {
    const std::vector<int> grid = serpentine();
    game::RouteSearch search;
    search.resize(kSize, kSize);
    const game::RouteSearch::Area whole{0, 0, kSize - 1, kSize - 1};
    std::vector<engine::Vec2> route;
    route.reserve(size_t(kSize) * kSize);
    for (auto _ : state) {
        search.find(grid, whole, engine::Vec2(0, 0), kGoal, route);
        benchmark::DoNotOptimize(route.data());
    }
    state.counters["route_tiles"] = double(route.size());
}
BENCHMARK(BM_RouteSearchWorstCaseMaze)->Unit(benchmark::kMicrosecond);

void BM_RouteSearchNoRoute(benchmark::State& state) {
    // The goal is walled in: the search exhausts every reachable cell.
    std::vector<int> grid = serpentine();
    grid[size_t(1) * kSize + size_t(kSize - 2)] = 10;
    grid[size_t(0) * kSize + size_t(kSize - 1)] = 10;
    game::RouteSearch search;
    search.resize(kSize, kSize);
    const game::RouteSearch::Area whole{0, 0, kSize - 1, kSize - 1};
    std::vector<engine::Vec2> route;
    route.reserve(size_t(kSize) * kSize);
    for (auto _ : state) {
        benchmark::DoNotOptimize(search.find(grid, whole, engine::Vec2(0, 0), kGoal, route));
    }
}
BENCHMARK(BM_RouteSearchNoRoute)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "build_config.h"
#include "game/core/data_base.h"

namespace {

std::string_view key() {
    return {build_config::kDbKey, sizeof(build_config::kDbKey) - 1};
}

// A source and a destination in one allocation, half a page apart beyond the size: where two
// separate buffers land is left to the allocator, and when their addresses share the low bits
// the processor stalls each load behind the stores (64 KiB copied at 1.6 GB/s, not 35).
struct Buffers {
    static constexpr size_t kGap = 2048;
    explicit Buffers(size_t size) : size(size), storage(2 * size + kGap) {
        for (size_t i = 0; i < size; ++i) {
            storage[i] = static_cast<std::uint8_t>(i * 131 + 7);
        }
    }
    std::span<const std::uint8_t> in() const { return {storage.data(), size}; }
    std::span<std::uint8_t> out() { return {storage.data() + size + kGap, size}; }

    size_t size;
    std::vector<std::uint8_t> storage;
};

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Scrambling one buffer into another, timed next to memcpy of the same buffer; the counter
// vs_memcpy is scrambling speed divided by memcpy speed (1.0 = as fast as memcpy).
void BM_ScrambleVsMemcpy(benchmark::State& state) {
    const size_t size = static_cast<size_t>(state.range(0));
    Buffers buffers(size);
    const auto in = buffers.in();
    const auto out = buffers.out();
    double scrambleTime = 0;
    double copyTime = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        std::memcpy(out.data(), in.data(), size);
        benchmark::ClobberMemory();
        auto copied = std::chrono::steady_clock::now();
        game::DataBase::xorEncode(in, out, key());
        benchmark::ClobberMemory();
        auto scrambled = std::chrono::steady_clock::now();
        copyTime += seconds(copied - start);
        scrambleTime += seconds(scrambled - copied);
        state.SetIterationTime(seconds(scrambled - copied));
    }
    benchmark::DoNotOptimize(out.data());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
    state.counters["vs_memcpy"] = scrambleTime > 0 ? copyTime / scrambleTime : 0;
}
BENCHMARK(BM_ScrambleVsMemcpy)->UseManualTime()->Arg(64 << 10)->Arg(1 << 20)->Arg(16 << 20);

void BM_Memcpy(benchmark::State& state) {
    const size_t size = static_cast<size_t>(state.range(0));
    Buffers buffers(size);
    const auto in = buffers.in();
    const auto out = buffers.out();
    for (auto _ : state) {
        std::memcpy(out.data(), in.data(), size);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(out.data());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}
BENCHMARK(BM_Memcpy)->Arg(64 << 10)->Arg(1 << 20)->Arg(16 << 20);

}  // namespace

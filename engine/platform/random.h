#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace engine {

// Source of unsigned 32-bit random values; callers reduce them themselves.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual uint32_t next() = 0;
};

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed) : engine_(seed) {}
    uint32_t next() override { return static_cast<uint32_t>(engine_()); }

private:
    std::mt19937 engine_;
};

// Plays back a fixed list of values, cycling; for tests that need exact draws.
class SequenceRandom : public RandomSource {
public:
    explicit SequenceRandom(std::vector<uint32_t> values) : values_(std::move(values)) {}
    uint32_t next() override {
        if (values_.empty()) {
            return 0;
        }
        uint32_t v = values_[index_ % values_.size()];
        ++index_;
        return v;
    }

private:
    std::vector<uint32_t> values_;
    size_t index_ = 0;
};

// The process-wide source; seeded from the system at first use unless replaced.
RandomSource& randomSource();
void setRandomSource(std::unique_ptr<RandomSource> source);
inline uint32_t randomU32() { return randomSource().next(); }

}  // namespace engine

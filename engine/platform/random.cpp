/*
 * Holds the current random source, created on first use; replacing it destroys the old one, so
 * references from randomSource() must not be kept across setRandomSource().
 */
#include "engine/platform/random.h"

namespace engine {

namespace {
std::unique_ptr<RandomSource>& current() {
    static std::unique_ptr<RandomSource> source;
    return source;
}
}  // namespace

RandomSource& randomSource() {
    auto& source = current();
    if (!source) {
        source = std::make_unique<SeededRandom>(std::random_device{}());
    }
    return *source;
}

void setRandomSource(std::unique_ptr<RandomSource> source) { current() = std::move(source); }

}  // namespace engine

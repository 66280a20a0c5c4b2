#pragma once

#include <cstddef>
#include <string>

namespace game {

// `bytes` bytes from the kernel's cryptographic generator, written as lower-case hex; empty
// when the system gives none.
std::string systemRandomHex(size_t bytes);

}  // namespace game

#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace game {

// The steps of replacing a file; a crash between any two leaves the old or the new content.
enum class FileWriteStep { kOpen, kWrite, kSync, kClose, kRename };

// Test seam: asked before each step; a non-zero errno makes that step fail as the system
// would (a failing write first writes half of the bytes, as a full disk does).
using FileWriteFault = std::function<int(FileWriteStep step, const std::string& target)>;
void setFileWriteFault(FileWriteFault fault);

// Writes bytes to a temporary file beside path, flushes it to disk and renames it over path.
// The old file is never removed first; on failure it stays as it was and false is returned.
bool replaceFile(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace game

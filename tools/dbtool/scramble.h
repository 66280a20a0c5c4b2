#pragma once

#include <string>
#include <string_view>

namespace dbtool {

// Repeating-key XOR of the database files: byte i is XORed with key[i % key.size()], the index
// starting at 0 for every buffer. Its own inverse, so one routine scrambles and unscrambles.
void scrambleBuffer(std::string& data, std::string_view key);

// Reads `in` whole, scrambles it and writes `out` (through a temporary file renamed over it).
// Returns false and sets `error` when a file cannot be read or written.
bool scrambleFile(const std::string& in, const std::string& out, std::string_view key,
                  std::string* error);

}  // namespace dbtool

#include "tools/dbtool/scramble.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <vector>

namespace dbtool {

void scrambleBuffer(std::string& data, std::string_view key) {
    if (key.empty() || data.empty()) {
        return;
    }
    // Whole 64-bit words: a block of lcm(8, key length) bytes lines the key up with the words.
    const std::size_t period = key.size() * 8 / std::gcd(key.size(), std::size_t{8});
    std::vector<std::uint64_t> pattern(period / 8);
    std::string repeated;
    repeated.reserve(period);
    while (repeated.size() < period) {
        repeated.append(key);
    }
    std::memcpy(pattern.data(), repeated.data(), period);

    char* bytes = data.data();
    const std::size_t blocks = data.size() / period;
    for (std::size_t b = 0; b < blocks; ++b) {
        char* block = bytes + b * period;
        for (std::size_t w = 0; w < pattern.size(); ++w) {
            std::uint64_t word;
            std::memcpy(&word, block + w * 8, 8);
            word ^= pattern[w];
            std::memcpy(block + w * 8, &word, 8);
        }
    }
    for (std::size_t i = blocks * period; i < data.size(); ++i) {
        bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
    }
}

bool scrambleFile(const std::string& in, const std::string& out, std::string_view key,
                  std::string* error) {
    std::ifstream input(in, std::ios::binary);
    if (!input) {
        *error = "cannot open " + in;
        return false;
    }
    std::string data((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    if (input.bad()) {
        *error = "cannot read " + in;
        return false;
    }
    scrambleBuffer(data, key);

    const std::string partial = out + ".part";
    {
        std::ofstream output(partial, std::ios::binary | std::ios::trunc);
        output.write(data.data(), static_cast<std::streamsize>(data.size()));
        output.flush();
        if (!output) {
            *error = "cannot write " + partial;
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, out, ec);
    if (ec) {
        *error = "cannot rename " + partial + " to " + out + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace dbtool

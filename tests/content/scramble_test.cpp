// The shipped asset "main" is the master scrambled with the build's key, and the word-wise
// scrambler is the byte rule: byte i XOR key[i mod 12], restarting at every buffer.
#include "tools/dbtool/scramble.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "build_config.h"
#include "tests/content/content_paths.h"

namespace {

// Compares the scrambler with the shipped files and with a plain byte-by-byte model of its rule.
// The helpers read a whole file as bytes and apply the XOR one byte at a time. Because XOR undoes
// itself, the tests use the same call to scramble and to unscramble.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string byteRule(std::string data, std::string_view key) {
    for (std::size_t i = 0; i < data.size(); ++i) {
        // With a 12-byte key, byte 13 is combined with key[1]. The key must not be empty when
        // there is data, or the modulus would be zero.
        data[i] = static_cast<char>(data[i] ^ key[i % key.size()]);
    }
    return data;
}

TEST(ShippedAsset, UnscramblesToThePlainMasterByteForByte) {
    const auto plain = readFile(content_test::masterDb());
    auto asset = readFile(content_test::masterAsset());
    // A file that cannot be opened reads as an empty string, so this tells a missing master from
    // differing content.
    ASSERT_FALSE(plain.empty());
    ASSERT_EQ(asset.size(), plain.size());
    EXPECT_NE(asset, plain);
    dbtool::scrambleBuffer(asset, build_config::kDbKey);
    // Compared as a bool so that a failure does not print two binary files.
    EXPECT_TRUE(asset == plain);
}

TEST(ShippedAsset, ScramblingTwiceGivesTheSameBytes) {
    const auto asset = readFile(content_test::masterAsset());
    auto twice = asset;
    dbtool::scrambleBuffer(twice, build_config::kDbKey);
    dbtool::scrambleBuffer(twice, build_config::kDbKey);
    EXPECT_TRUE(twice == asset);
}

// Lengths around the 24-byte block of whole words, and the empty buffer.
TEST(ScrambleBuffer, MatchesTheByteRuleForEveryLength) {
    const std::string_view key = build_config::kDbKey;
    ASSERT_EQ(key.size(), 12u);
    // 75 is three whole 24-byte blocks and a tail of 3; lengths below 24 have no whole block at
    // all.
    for (std::size_t length = 0; length <= 75; ++length) {
        std::string data;
        for (std::size_t i = 0; i < length; ++i) {
            // The cast keeps the low byte: i = 7 gives 270, stored as 14.
            data.push_back(static_cast<char>(i * 37 + 11));
        }
        auto scrambled = data;
        dbtool::scrambleBuffer(scrambled, key);
        EXPECT_EQ(scrambled, byteRule(data, key)) << "length " << length;
    }
}

TEST(ScrambleFile, WritesTheScrambledCopyAndRefusesAMissingSource) {
    content_test::TempDir dir("dbtool-scramble");
    const auto in = dir.path() / "plain";
    const auto out = dir.path() / "scrambled";
    std::ofstream(in, std::ios::binary) << "SQLite format 3";
    std::string error;
    ASSERT_TRUE(dbtool::scrambleFile(in.string(), out.string(), build_config::kDbKey, &error))
        << error;
    EXPECT_EQ(readFile(out), byteRule("SQLite format 3", build_config::kDbKey));

    // The target gets known content first, so the last expectation shows that a missing source
    // leaves it untouched.
    std::ofstream(out, std::ios::binary | std::ios::trunc) << "old";
    EXPECT_FALSE(dbtool::scrambleFile((dir.path() / "missing").string(), out.string(),
                                      build_config::kDbKey, &error));
    EXPECT_NE(error.find("missing"), std::string::npos);
    EXPECT_EQ(readFile(out), "old");
}

}  // namespace

/*
 * Checks the XOR scrambling in memory and on files against a plain byte-by-byte version. Patterns
 * of chosen sizes go through both and must agree, and a second pass must bring the data back. The
 * file tests use the database fixture for its temporary folder and also cover an empty source, a
 * missing source and a target that cannot be created.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/core/data_base_fixture.h"

namespace {

using dbtest::buildKey;
using dbtest::readBytes;
using dbtest::writeBytes;
using game::DataBase;

// Byte i XOR key[i mod length], the definition the word-wise routine must match.
engine::Bytes reference(const engine::Bytes& data, std::string_view key) {
    engine::Bytes out = data;
    for (size_t i = 0; i < out.size(); ++i) {
        // With the key "abcde", byte 7 meets key[7 % 5] = key[2], the letter c. The key must not
        // be empty, or the modulo would divide by zero.
        out[i] ^= static_cast<std::uint8_t>(key[i % key.size()]);
    }
    return out;
}

engine::Bytes pattern(size_t size) {
    engine::Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) {
        // The cast keeps the low eight bits: index 6 gives 233, index 7 gives 270, stored as 14.
        // As 37 is odd, no value repeats within 256 bytes, so a shifted block is noticed.
        bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
    }
    return bytes;
}

TEST(DataBaseScramble, MatchesTheByteDefinitionAcrossBlockEdges) {
    // Next to the build key these have lengths 1, 5, 8 and 13. Eight fills a 64-bit word exactly,
    // while 5 and 13 start each word at another place in the key.
    const std::string keys[] = {std::string(buildKey()), "k", "abcde", "12345678", "thirteen-long"};
    // Sizes around the key period and the word block, and a tail after several blocks.
    const size_t sizes[] = {0, 1, 7, 11, 12, 13, 23, 24, 25, 97, 383, 384, 385, 769, 4099};
    for (const std::string& key : keys) {
        for (size_t size : sizes) {
            engine::Bytes data = pattern(size);
            EXPECT_EQ(DataBase::xorEncode(data, key), reference(data, key))
                << "key length " << key.size() << ", size " << size;
        }
    }
}

TEST(DataBaseScramble, IsItsOwnInverseAndWorksInPlace) {
    engine::Bytes data = pattern(1234);
    engine::Bytes once = DataBase::xorEncode(data, buildKey());
    // A routine that changed nothing would pass the round trip below, so the change itself is
    // checked first.
    EXPECT_NE(once, data);
    EXPECT_EQ(DataBase::xorEncode(once, buildKey()), data);

    engine::Bytes inPlace = data;
    // Input and output are the same buffer here, and the result must equal that of the call with
    // separate ones.
    DataBase::xorEncode(inPlace, inPlace, buildKey());
    EXPECT_EQ(inPlace, once);
    EXPECT_TRUE(DataBase::xorEncode(engine::Bytes{}, buildKey()).empty());
}

class DataBaseScrambleFile : public dbtest::DataBaseTest {};

TEST_F(DataBaseScrambleFile, UsesTheBuildKeyAndRestartsItForEveryFile) {
    // 13 bytes: an index carried over would start the second file at key[1].
    const engine::Bytes first = pattern(13);
    // Zero XOR a key byte is that key byte, so the scrambled file shows directly where in the key
    // it began.
    const engine::Bytes second = {0x00, 0x00, 0x00};
    writeBytes(root_ + "/a", first);
    writeBytes(root_ + "/b", second);
    ASSERT_TRUE(DataBase::xorEncodeFile(root_ + "/a", root_ + "/a.x"));
    ASSERT_TRUE(DataBase::xorEncodeFile(root_ + "/b", root_ + "/b.x"));
    EXPECT_EQ(readBytes(root_ + "/a.x"), reference(first, buildKey()));
    const engine::Bytes b = readBytes(root_ + "/b.x");
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0], static_cast<std::uint8_t>(buildKey()[0]));
    EXPECT_EQ(b[1], static_cast<std::uint8_t>(buildKey()[1]));

    ASSERT_TRUE(DataBase::xorEncodeFile(root_ + "/a.x", root_ + "/a.back"));
    EXPECT_EQ(readBytes(root_ + "/a.back"), first);
}

TEST_F(DataBaseScrambleFile, EmptyStaysEmptyAndFailuresLeaveTheTarget) {
    writeBytes(root_ + "/empty", {});
    ASSERT_TRUE(DataBase::xorEncodeFile(root_ + "/empty", root_ + "/empty.x"));
    EXPECT_TRUE(readBytes(root_ + "/empty.x").empty());
    // readBytes also returns nothing for a missing file, so existence needs its own check.
    EXPECT_TRUE(dbtest::fs::exists(root_ + "/empty.x"));

    const engine::Bytes kept = pattern(40);
    writeBytes(root_ + "/target", kept);
    // The missing source has to be noticed before the target is touched.
    EXPECT_FALSE(DataBase::xorEncodeFile(root_ + "/missing", root_ + "/target"));
    EXPECT_EQ(readBytes(root_ + "/target"), kept);

    // Missing parent folders are not created, so the call fails although its source can be read.
    EXPECT_FALSE(DataBase::xorEncodeFile(root_ + "/empty", root_ + "/no/such/folder/x"));
}

}  // namespace

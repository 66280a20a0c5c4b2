/*
 * Encodes a canvas as a PNG in memory and then writes it out in one go. writePng() builds the
 * scanlines, compresses them with zlib and wraps the parts with putChunk(), which uses putU32()
 * for its length and checksum.
 */
#include "tools/artgen/png_writer.h"

#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <string_view>
#include <vector>

namespace artgen {
namespace {

// PNG numbers are big-endian, whatever the host's byte order: 32 becomes 0, 0, 0, 32. shift must
// be signed, since the loop ends when it drops to -8.
void putU32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<unsigned char>(v >> shift));
    }
}

void putChunk(std::vector<unsigned char>& out, std::string_view type,
              const std::vector<unsigned char>& data) {
    putU32(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length. An index is kept because the
    // inserts may move the buffer.
    std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    putU32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

bool writePng(const std::filesystem::path& path, const Canvas& canvas) {
    const int w = canvas.width();
    const int h = canvas.height();
    const auto& px = canvas.bytes();

    // Every scanline uses filter 0 (none): small pictures, and the output stays simple.
    std::vector<unsigned char> raw;
    // One filter byte plus four bytes per pixel for each row, so 32 x 32 needs 129 * 32 = 4128
    // bytes.
    raw.reserve(static_cast<std::size_t>((w * 4 + 1) * h));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);
        auto row = px.begin() + static_cast<std::ptrdiff_t>(y * w * 4);
        raw.insert(raw.end(), row, row + w * 4);
    }
    // compress2() reads packedSize as the room available and sets it to the bytes used, hence the
    // resize afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        std::fprintf(stderr, "artgen: cannot compress %s\n", path.c_str());
        return false;
    }
    packed.resize(packedSize);

    std::vector<unsigned char> header;
    putU32(header, static_cast<std::uint32_t>(w));
    putU32(header, static_cast<std::uint32_t>(h));
    header.insert(header.end(),
                  {8, 6, 0, 0, 0});  // depth 8, RGBA, deflate, no filter set, no interlace

    std::vector<unsigned char> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    putChunk(file, "IHDR", header);
    putChunk(file, "IDAT", packed);
    putChunk(file, "IEND", {});

    std::error_code ec;
    // The error code is not examined: if the folder is missing, opening the file fails, and the
    // stream check below reports it.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    if (!out) {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace artgen

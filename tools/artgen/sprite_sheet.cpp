/*
 * Packs separately drawn frames into one square sheet and writes it as a PNG plus a property list
 * that locates each frame. writeSpriteSheet takes its positions from packFrames, then fills the
 * pixels and the plist entries from the same placements. Nothing reaches the disk until both are
 * complete in memory.
 */
#include "tools/artgen/sprite_sheet.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <pugixml.hpp>

#include "tools/artgen/png_writer.h"

namespace artgen {
namespace {

constexpr int kGap = 1;

void addKeyString(pugi::xml_node dict, const char* key, const std::string& value) {
    dict.append_child("key").text() = key;
    dict.append_child("string").text() = value.c_str();
}

std::string size(int w, int h) {
    return "{" + std::to_string(w) + "," + std::to_string(h) + "}";
}

std::string rect(int x, int y, int w, int h) {
    return "{" + size(x, y) + "," + size(w, h) + "}";
}

}  // namespace

std::vector<PlacedFrame> packFrames(const std::vector<SheetFrame>& frames) {
    std::vector<std::size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first lets the first frame of a row set the row's height. The stable sort keeps
    // equal heights in input order, so the same input gives the same layout.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return frames[a].art.height() > frames[b].art.height();
    });
    std::vector<PlacedFrame> placed;
    int x = 0, y = 0, rowHeight = 0;
    for (std::size_t i : order) {
        const Canvas& art = frames[i].art;
        // A frame that ends exactly at the edge still fits. With frames 32 wide the fifteenth
        // spans 462 to 494; the sixteenth would start at 495 and end at 527, past 512, so it opens
        // a new row.
        if (x + art.width() > kSheetSize) {
            x = 0;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        // One frame that does not fit discards the whole layout, so a caller never gets a partial
        // one.
        if (art.width() > kSheetSize || y + art.height() > kSheetSize) {
            std::fprintf(stderr, "artgen: frame %s does not fit the sheet\n",
                         frames[i].name.c_str());
            return {};
        }
        placed.push_back({frames[i].name, x, y, art.width(), art.height()});
        x += art.width() + kGap;
        rowHeight = std::max(rowHeight, art.height());
    }
    return placed;
}

bool writeSpriteSheet(const std::filesystem::path& dir, const std::string& base,
                      const std::vector<SheetFrame>& frames) {
    std::vector<PlacedFrame> placed = packFrames(frames);
    if (placed.empty()) {
        return false;
    }
    Canvas sheet(kSheetSize, kSheetSize);
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    auto plist = doc.append_child("plist");
    plist.append_attribute("version") = "1.0";
    auto root = plist.append_child("dict");
    root.append_child("key").text() = "frames";
    auto frameDict = root.append_child("dict");
    for (const PlacedFrame& p : placed) {
        // PlacedFrame holds no pixels, so the art is found again by name. Names must be unique, as
        // the first match is taken.
        auto art = std::find_if(frames.begin(), frames.end(),
                                [&](const SheetFrame& f) { return f.name == p.name; });
        sheet.blit(art->art, p.x, p.y);
        frameDict.append_child("key").text() = p.name.c_str();
        auto entry = frameDict.append_child("dict");
        addKeyString(entry, "frame", rect(p.x, p.y, p.w, p.h));
        // Frames are packed untrimmed and upright, so the offset is zero and the source rectangle
        // is the full frame.
        addKeyString(entry, "offset", "{0,0}");
        entry.append_child("key").text() = "rotated";
        entry.append_child("false");
        addKeyString(entry, "sourceColorRect", rect(0, 0, p.w, p.h));
        addKeyString(entry, "sourceSize", size(p.w, p.h));
    }
    root.append_child("key").text() = "metadata";
    auto meta = root.append_child("dict");
    meta.append_child("key").text() = "format";
    meta.append_child("integer").text() = 2;
    addKeyString(meta, "size", size(kSheetSize, kSheetSize));
    addKeyString(meta, "textureFileName", base + ".png");

    if (!writePng(dir / (base + ".png"), sheet)) {
        return false;
    }
    // Saved after the PNG: a failed image leaves the plist untouched, while a failure here leaves
    // the new PNG in place.
    std::filesystem::path plistPath = dir / (base + ".plist");
    if (!doc.save_file(plistPath.c_str(), "  ", pugi::format_default, pugi::encoding_utf8)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", plistPath.c_str());
        return false;
    }
    return true;
}

}  // namespace artgen

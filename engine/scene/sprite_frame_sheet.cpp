/*
 * Reads a property list into plain frame records without touching any texture. parseSpriteSheet
 * checks the document, takes the format and texture name from the metadata, then passes each frame
 * through readFrame and withinLimits. Errors in the document as a whole end the parse, while a bad
 * frame is dropped and the rest are kept. frameFitsTexture is a separate step for the caller,
 * since it needs the size of the loaded texture.
 */
#include "engine/scene/sprite_frame_sheet.h"

#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>

#include "engine/platform/log.h"

namespace engine {

namespace {

constexpr const char* kTag = "spriteframe";

// The numbers of a "{{x,y},{w,h}}" or "{w,h}" text, in order.
std::vector<float> numbersOf(const char* text) {
    std::vector<float> out;
    const char* p = text;
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '.' || *p == '+') {
            char* end = nullptr;
            float v = std::strtof(p, &end);
            // A lone "-" or "." passes the test above but is no number, so strtof does not
            // advance; without this step the loop would never end.
            if (end == p) {
                ++p;
                continue;
            }
            out.push_back(v);
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}

// Value node following the <key> named `key` in a <dict>, or an empty node.
pugi::xml_node valueOf(const pugi::xml_node& dict, std::string_view key) {
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        // The first of duplicate keys wins. Default parsing drops comments and whitespace-only
        // text, so the next sibling is the value element.
        if (key == k.child_value()) {
            return k.next_sibling();
        }
    }
    return {};
}

float numberOf(const pugi::xml_node& dict, std::string_view key) {
    // A missing key gives an empty node, whose empty text reads as 0.
    return std::strtof(valueOf(dict, key).child_value(), nullptr);
}

bool flagOf(const pugi::xml_node& dict, std::string_view key) {
    // Booleans are elements, <true/> or <false/>, so the name is tested, not the text; a missing
    // key counts as false.
    return std::string_view(valueOf(dict, key).name()) == "true";
}

// The first of `keys` the dict holds, read as numbers.
std::vector<float> vectorOf(const pugi::xml_node& dict, std::initializer_list<const char*> keys) {
    // The first key present decides, even if its text holds no numbers; later keys are not tried
    // then.
    for (const char* key : keys) {
        pugi::xml_node v = valueOf(dict, key);
        if (v) {
            return numbersOf(v.child_value());
        }
    }
    return {};
}

bool readFrame(const pugi::xml_node& dict, int format, SheetFrame& f) {
    // Format 0 keeps each number under its own key and leaves rotated false; the others pack them
    // as text, so "{{2,3},{40,50}}" gives x 2, y 3, width 40, height 50.
    if (format == 0) {
        f.x = numberOf(dict, "x");
        f.y = numberOf(dict, "y");
        f.width = numberOf(dict, "width");
        f.height = numberOf(dict, "height");
        f.offsetX = numberOf(dict, "offsetX");
        f.offsetY = numberOf(dict, "offsetY");
        f.sourceWidth = numberOf(dict, "originalWidth");
        f.sourceHeight = numberOf(dict, "originalHeight");
    } else {
        std::vector<float> rect = vectorOf(dict, {"frame", "textureRect"});
        if (rect.size() != 4) {
            return false;
        }
        f.x = rect[0];
        f.y = rect[1];
        f.width = rect[2];
        f.height = rect[3];
        std::vector<float> offset = vectorOf(dict, {"offset", "spriteOffset"});
        // An offset that is missing or malformed leaves the defaults of 0; unlike the rectangle,
        // it does not reject the frame.
        if (offset.size() == 2) {
            f.offsetX = offset[0];
            f.offsetY = offset[1];
        }
        std::vector<float> source = vectorOf(dict, {"sourceSize", "spriteSourceSize"});
        if (source.size() == 2) {
            f.sourceWidth = source[0];
            f.sourceHeight = source[1];
        }
        f.rotated = flagOf(dict, "rotated") || flagOf(dict, "textureRotated");
    }
    // Without a usable source size the frame counts as untrimmed.
    if (f.sourceWidth <= 0 || f.sourceHeight <= 0) {
        f.sourceWidth = f.width;
        f.sourceHeight = f.height;
    }
    // An empty rectangle passes, while a nan width or height fails the comparison.
    return f.width >= 0 && f.height >= 0;
}

bool withinLimits(const SheetFrame& f) {
    auto within = [](float v, float low) {
        // Overflowing text such as "1e99" is read as infinity and is refused here.
        return std::isfinite(v) && v >= low && v <= kSheetMaxCoordinate;
    };
    for (float v : {f.x, f.y, f.width, f.height, f.sourceWidth, f.sourceHeight}) {
        if (!within(v, 0)) {
            return false;
        }
    }
    return within(f.offsetX, -kSheetMaxCoordinate) && within(f.offsetY, -kSheetMaxCoordinate);
}

// The metadata's frame format, 0 when there is none; none when it is not 0 to 3.
std::optional<int> formatOf(const pugi::xml_node& meta) {
    if (!meta) {
        return 0;
    }
    const double format = std::strtod(valueOf(meta, "format").child_value(), nullptr);
    // 2.5 is in range but differs from its floor, 2, so it is refused rather than cut to 2.
    if (!(format >= 0 && format <= 3) || format != std::floor(format)) {
        return std::nullopt;  // also nan
    }
    return int(format);
}

}  // namespace

std::optional<SheetDescription> parseSpriteSheet(std::string_view xml, const std::string& path) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        logf(kLogError, kTag, "sheet %s is not valid XML: %s", path.c_str(), parsed.description());
        return std::nullopt;
    }
    pugi::xml_node root = doc.child("plist").child("dict");
    pugi::xml_node frames = valueOf(root, "frames");
    // Lookups on an empty node give empty nodes, so root can be tested this late, together with
    // its frames.
    if (!root || std::string_view(frames.name()) != "dict") {
        logf(kLogError, kTag, "sheet %s has no frames dictionary", path.c_str());
        return std::nullopt;
    }
    pugi::xml_node meta = valueOf(root, "metadata");
    SheetDescription sheet;
    const std::optional<int> format = formatOf(meta);
    if (!format) {
        logf(kLogError, kTag, "sheet %s: format %s is not 0 to 3", path.c_str(),
             valueOf(meta, "format").child_value());
        return std::nullopt;
    }
    if (meta) {
        pugi::xml_node name = valueOf(meta, "textureFileName");
        // The second key is used only when the first is absent, not when its value is empty.
        if (!name) {
            name = valueOf(meta, "realTextureFileName");
        }
        sheet.textureFile = name.child_value();
    }
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        // A new record for each key, because readFrame leaves fields it finds no value for at
        // their defaults.
        SheetFrame f;
        f.name = k.child_value();
        if (!readFrame(k.next_sibling("dict"), *format, f)) {
            logf(kLogWarn, kTag, "sheet %s: frame %s has no rectangle", path.c_str(),
                 f.name.c_str());
            continue;
        }
        if (!withinLimits(f)) {
            logf(kLogWarn, kTag, "sheet %s: frame %s has numbers out of range", path.c_str(),
                 f.name.c_str());
            continue;
        }
        sheet.frames.push_back(std::move(f));
    }
    return sheet;
}

bool frameFitsTexture(const SheetFrame& f, int textureWidth, int textureHeight) {
    // Width and height are the picture's own, so a rotated 30 by 10 frame takes 10 by 30 texels:
    // at x 100, y 100 it ends at 110 and 130, too low for a 128 by 128 texture.
    const float w = f.rotated ? f.height : f.width;
    const float h = f.rotated ? f.width : f.height;
    return f.x >= 0 && f.y >= 0 && f.x + w <= float(textureWidth) &&
           f.y + h <= float(textureHeight);
}

}  // namespace engine

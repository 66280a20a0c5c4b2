/*
 * Turns the XML text of a tile map into a TmxMap, fetching tilesets kept in files of their own
 * through the caller's reader. parseTmxMap loads the document and hands it to readMap, which
 * checks the map's header, flattens nested groups into a list of layers, then fills in the
 * tilesets and after them the layers. The checking helpers return an empty optional on success and
 * a Failure at the first problem; its reason gains context on the way up and is logged in
 * parseTmxMap. Skipped kinds of content gather in one Unread, passed down by reference. Sizes are
 * checked before cell data is decoded.
 */
#include "engine/scene/tile_map_format.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>

#include "engine/platform/log.h"

namespace engine {

namespace {

constexpr const char* kTag = "tilemap";

// Keeps the trailing slash so that a name can be appended directly: "maps/a.tmx" gives "maps/",
// and a bare "a.tmx" gives an empty string.
std::string directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Joins a name relative to `dir` and folds "." and ".." so paths stay comparable.
std::string joinPath(const std::string& dir, const std::string& name) {
    // An empty name stays empty instead of turning into the directory, so a tileset without an
    // image ends up with an empty path. An absolute name is returned as it stands, its dots not
    // folded.
    if (name.empty() || name[0] == '/') {
        return name;
    }
    std::string full = dir + name;
    bool absolute = !full.empty() && full[0] == '/';
    std::vector<std::string> parts;
    std::stringstream in(full);
    std::string part;
    while (std::getline(in, part, '/')) {
        if (part.empty() || part == ".") {
            continue;
        }
        // ".." removes the part before it: "maps/a/" with "../tiles/x.png" becomes
        // "maps/tiles/x.png". With nothing left to remove it is kept, so "maps/" with
        // "../../x.png" gives "../x.png".
        if (part == ".." && !parts.empty() && parts.back() != "..") {
            parts.pop_back();
        } else {
            parts.push_back(part);
        }
    }
    std::string out = absolute ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        out += (i ? "/" : "") + parts[i];
    }
    return out;
}

// Travels inside an optional where a set value means the step failed, so `if (auto f = ...)`
// enters the error branch.
struct Failure {
    std::string reason;
};

// The kinds of content the file holds that the reader does not use, each named once.
struct Unread {
    std::vector<std::string> kinds;
    void add(const char* kind) {
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
            kinds.emplace_back(kind);
        }
    }
};

// What a group hands down to the layers it holds, at any depth.
struct Look {
    bool visible = true;
    float opacity = 1.0f;
    float offsetX = 0;
    float offsetY = 0;
    std::array<float, 4> tint{1, 1, 1, 1};
};

// "#RRGGBB" or "#AARRGGBB" (the "#" optional) as fractions; white when empty.
std::optional<std::array<float, 4>> parseTint(std::string_view text) {
    if (text.empty()) {
        return std::array<float, 4>{1, 1, 1, 1};
    }
    if (text[0] == '#') {
        text.remove_prefix(1);
    }
    uint32_t v = 0;
    // from_chars accepts no sign or "0x" prefix here and stops at the first character that is not
    // a hex digit, so `end` has to reach the end of the text. The length test makes "#FFF" a
    // failure instead of a small number.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v, 16);
    if ((text.size() != 6 && text.size() != 8) || error != std::errc() ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    // Alpha leads in the eight-digit form: "#80FF0000" gives red 1, green 0, blue 0 and alpha
    // 128/255. Six digits mean full alpha.
    const uint32_t alpha = text.size() == 8 ? v >> 24 : 255;
    return std::array<float, 4>{float((v >> 16) & 255) / 255, float((v >> 8) & 255) / 255,
                                float(v & 255) / 255, float(alpha) / 255};
}

// The look of a layer or group inside `outer`.
std::optional<Failure> lookInside(const pugi::xml_node& node, const Look& outer, Unread& unread,
                                  Look& look) {
    std::string_view tintText = node.attribute("tintcolor").as_string();
    auto tint = parseTint(tintText);
    if (!tint) {
        return Failure{std::string(node.name()) + " \"" + node.attribute("name").as_string() +
                       "\": tint colour \"" + std::string(tintText) +
                       "\" is not #RRGGBB or #AARRGGBB"};
    }
    // Starts from a copy of `outer` and combines: visibility by "and", opacity and tint by
    // product, offsets by sum. A layer at opacity 0.5 in a group at 0.5 ends at 0.25.
    look = outer;
    look.visible = outer.visible && node.attribute("visible").as_int(1) != 0;
    // Clamped at each level, so the product stays within 0..1 however many groups multiply into
    // it.
    look.opacity = outer.opacity * std::clamp(node.attribute("opacity").as_float(1.0f), 0.0f, 1.0f);
    look.offsetX += node.attribute("offsetx").as_float();
    look.offsetY += node.attribute("offsety").as_float();
    for (size_t i = 0; i < 4; ++i) {
        look.tint[i] *= (*tint)[i];
    }
    if (node.attribute("parallaxx").as_float(1.0f) != 1.0f ||
        node.attribute("parallaxy").as_float(1.0f) != 1.0f) {
        unread.add("parallax");
    }
    return std::nullopt;
}

// The node is a handle into the parsed document, which parseTmxMap keeps alive until readMap has
// returned.
struct PlacedLayer {
    pugi::xml_node node;
    Look look;
};

// The tile layers at any depth of groups, in file order, each with the look its groups give it.
// Walked without recursion: groups may nest as deep as the file goes.
std::optional<Failure> collectLayers(const pugi::xml_node& root, Unread& unread,
                                     std::vector<PlacedLayer>& layers) {
    // One open group: the child to look at next, and the look its children inherit.
    struct Level {
        pugi::xml_node next;
        Look look;
    };
    std::vector<Level> levels{{root.first_child(), Look{}}};
    while (!levels.empty()) {
        pugi::xml_node node = levels.back().next;
        if (!node) {
            levels.pop_back();
            continue;
        }
        // Advanced before the node is handled: a group pushes a new level, which may move the
        // vector's storage, and once that level is popped the walk resumes at the group's next
        // sibling. A group's children thus come before whatever follows the group.
        levels.back().next = node.next_sibling();
        std::string_view kind = node.name();
        if (kind == "layer" || kind == "group") {
            Look look;
            if (auto f = lookInside(node, levels.back().look, unread, look)) {
                return f;
            }
            // A hidden group is entered all the same; its layers are kept with `visible` false,
            // not left out.
            if (kind == "group") {
                levels.push_back({node.first_child(), look});
            } else {
                layers.push_back({node, look});
            }
        } else if (kind == "imagelayer") {
            unread.add("image layers");
        } else if (kind == "objectgroup") {
            unread.add("object layers");
            for (pugi::xml_node object : node.children("object")) {
                if (object.attribute("template")) {
                    unread.add("templates");
                    break;
                }
            }
        }
    }
    return std::nullopt;
}

// A quantity of the file and the range it must lie in.
struct Bound {
    const char* what;
    // Wide enough for both int and uint32_t fields, so a large unsigned id is compared without
    // turning negative.
    long long value;
    long long low;
    long long high;
};

// The first quantity outside its range, as a failure.
std::optional<Failure> firstOutOfRange(std::initializer_list<Bound> bounds) {
    for (const Bound& b : bounds) {
        if (b.value < b.low || b.value > b.high) {
            return Failure{std::string(b.what) + " " + std::to_string(b.value) + " is outside " +
                           std::to_string(b.low) + ".." + std::to_string(b.high)};
        }
    }
    return std::nullopt;
}

std::optional<Failure> checkTileset(const TmxTileset& ts) {
    // Zero passes for the tile sizes here, unlike in readMap, where the map's own sizes must be at
    // least 1.
    auto f = firstOutOfRange({
        {"first id", ts.firstGid, 0, kTmxMaxTileId},
        {"tile width", ts.tileWidth, 0, kTmxMaxTilePixels},
        {"tile height", ts.tileHeight, 0, kTmxMaxTilePixels},
        {"spacing", ts.spacing, 0, kTmxMaxSpacing},
        {"margin", ts.margin, 0, kTmxMaxSpacing},
        {"columns", ts.columns, 0, kTmxMaxColumns},
        {"tile count", ts.tileCount, 0, kTmxMaxTileId},
    });
    if (f) {
        return Failure{"tileset \"" + ts.name + "\": " + f->reason};
    }
    return std::nullopt;
}

// `ownerPath` is the file that holds `node`, the map or a separate tileset file, because the image
// name is relative to it. firstGid is left alone, and strings are copied, so the XML document may
// go away afterwards.
void readTilesetBody(const pugi::xml_node& node, const std::string& ownerPath, Unread& unread,
                     TmxTileset& ts) {
    ts.name = node.attribute("name").as_string();
    ts.tileWidth = node.attribute("tilewidth").as_int();
    ts.tileHeight = node.attribute("tileheight").as_int();
    ts.spacing = node.attribute("spacing").as_int();
    ts.margin = node.attribute("margin").as_int();
    ts.tileCount = node.attribute("tilecount").as_int();
    ts.columns = node.attribute("columns").as_int();
    pugi::xml_node image = node.child("image");
    ts.imagePath = joinPath(directoryOf(ownerPath), image.attribute("source").as_string());
    ts.imageWidth = image.attribute("width").as_int();
    ts.imageHeight = image.attribute("height").as_int();
    for (pugi::xml_node tile : node.children("tile")) {
        // Pictures on single tiles count as unread only when the tileset has no picture of its
        // own.
        if (!image && tile.child("image")) {
            unread.add("tilesets of separate pictures");
        }
        if (tile.child("animation")) {
            unread.add("tile animations");
        }
    }
}

std::optional<Failure> readTileset(const pugi::xml_node& node, const std::string& mapPath,
                                   const TmxFileReader& read, Unread& unread, TmxTileset& ts) {
    // Taken from the map's element even when the rest comes from another file, since maps that
    // share a tileset may number it differently.
    ts.firstGid = node.attribute("firstgid").as_uint(1);
    const char* source = node.attribute("source").as_string();
    // A missing attribute reads as an empty string, so this is the embedded case, with the whole
    // tileset in the map's element.
    if (*source == '\0') {
        readTilesetBody(node, mapPath, unread, ts);
        return checkTileset(ts);
    }
    std::string tsxPath = joinPath(directoryOf(mapPath), source);
    std::string text;
    // Calling an empty std::function would throw, so a missing reader is treated as an unreadable
    // file.
    if (!read || !read(tsxPath, text)) {
        return Failure{"tileset " + tsxPath + " cannot be read"};
    }
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size())) {
        return Failure{"tileset " + tsxPath + " is not valid XML"};
    }
    pugi::xml_node root = doc.child("tileset");
    if (!root) {
        return Failure{"tileset " + tsxPath + " has no <tileset>"};
    }
    readTilesetBody(root, tsxPath, unread, ts);
    if (auto f = checkTileset(ts)) {
        return Failure{"tileset " + tsxPath + ": " + f->reason};
    }
    return std::nullopt;
}

std::optional<Failure> readCsv(std::string_view text, size_t limit, std::vector<uint32_t>& cells) {
    std::string token;
    // Ends the current token. An empty one adds no cell and is no error, so a trailing comma is
    // accepted; readLayer's count catches a shortfall. The limit is tested before the push, so
    // `cells` never grows past it.
    auto flush = [&]() -> bool {
        if (token.empty()) {
            return true;
        }
        char* end = nullptr;
        unsigned long v = std::strtoul(token.c_str(), &end, 10);
        // strtoul stops at the first character it cannot use: "12x" leaves `end` on the x and is
        // refused.
        if (*end != '\0' || cells.size() >= limit) {
            return false;
        }
        cells.push_back(static_cast<uint32_t>(v));
        token.clear();
        return true;
    };
    for (char c : text) {
        if (c == ',') {
            if (!flush()) {
                return Failure{"bad CSV value"};
            }
        } else if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
            token += c;
        }
    }
    if (!flush()) {
        return Failure{"bad CSV value"};
    }
    return std::nullopt;
}

// At most `limit` cells; more are a failure.
std::optional<Failure> readEncoded(const pugi::xml_node& data, size_t limit,
                                   std::vector<uint32_t>& cells) {
    // Three forms are read: csv, base64 with optional zlib or gzip, and plain tile elements when
    // no encoding is named. A layer with no data element falls into the last form and yields no
    // cells.
    std::string encoding = data.attribute("encoding").as_string();
    std::string compression = data.attribute("compression").as_string();
    std::string_view text = data.child_value();
    if (encoding == "csv") {
        return readCsv(text, limit, cells);
    }
    if (encoding == "base64") {
        auto bytes = decodeBase64(text);
        if (!bytes) {
            return Failure{"bad base64 data"};
        }
        if (compression == "zlib" || compression == "gzip") {
            // A cell takes four bytes, so a 10 by 10 layer (limit 100) may unpack to 400 bytes;
            // anything longer is reported as bad data.
            bytes = inflateBytes(*bytes, limit * 4);
            if (!bytes) {
                return Failure{"bad " + compression + " data"};
            }
        } else if (!compression.empty()) {
            return Failure{"unsupported compression " + compression};
        }
        if (bytes->size() % 4 != 0) {
            return Failure{"tile data is not a whole number of ids"};
        }
        // Uncompressed base64 has met no bound until here, so the count is tested before cells are
        // added.
        if (bytes->size() / 4 > limit) {
            return Failure{"more tile data than cells"};
        }
        for (size_t i = 0; i < bytes->size(); i += 4) {
            const uint8_t* b = bytes->data() + i;
            // Ids are stored low byte first, and assembling them by shifts works on any machine:
            // 01 00 00 80 gives 0x80000001, tile 1 with the horizontal flip bit.
            cells.push_back(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                            uint32_t(b[3]) << 24);
        }
        return std::nullopt;
    }
    if (encoding.empty()) {
        for (pugi::xml_node tile : data.children("tile")) {
            if (cells.size() >= limit) {
                return Failure{"more tiles than cells"};
            }
            cells.push_back(tile.attribute("gid").as_uint());
        }
        return std::nullopt;
    }
    return Failure{"unsupported encoding " + encoding};
}

std::optional<Failure> readLayer(const pugi::xml_node& node, const Look& look, TmxLayer& layer) {
    layer.name = node.attribute("name").as_string();
    layer.width = node.attribute("width").as_int();
    layer.height = node.attribute("height").as_int();
    layer.visible = look.visible;
    layer.opacity = look.opacity;
    layer.offsetX = look.offsetX;
    layer.offsetY = look.offsetY;
    for (size_t i = 0; i < 4; ++i) {
        // The combined tint is within 0..1, so the result fits a byte: 0.5 * 255 = 127.5 rounds to
        // 128.
        layer.tint[i] = uint8_t(std::lround(look.tint[i] * 255));
    }
    auto fail = [&](const std::string& reason) {
        return Failure{"layer \"" + layer.name + "\": " + reason};
    };
    for (float offset : {layer.offsetX, layer.offsetY}) {
        // Written as a negated <= so that NaN, for which the comparison is false, is refused along
        // with offsets that are too large.
        if (!(std::abs(offset) <= kTmxMaxOffset)) {
            char text[80];
            std::snprintf(text, sizeof text, "offset %g is beyond %g pixels", double(offset),
                          double(kTmxMaxOffset));
            return fail(text);
        }
    }
    if (auto f = firstOutOfRange({{"width", layer.width, 0, kTmxMaxMapTiles},
                                  {"height", layer.height, 0, kTmxMaxMapTiles}})) {
        return fail(f->reason);
    }
    // Both sides are within 0..1024 by now, so the product is at most 1048576. Taken before the
    // range check, a negative side would turn into a huge limit.
    size_t expected = size_t(layer.width) * size_t(layer.height);
    if (auto f = readEncoded(node.child("data"), expected, layer.cells)) {
        return fail(f->reason);
    }
    // The flags are masked off before comparing; otherwise a flipped tile such as 0x80000001 would
    // count as an id far out of range instead of as 1.
    for (uint32_t cell : layer.cells) {
        if ((cell & ~kTileFlagMask) > kTmxMaxTileId) {
            return fail("tile id " + std::to_string(cell & ~kTileFlagMask) + " is above " +
                        std::to_string(kTmxMaxTileId));
        }
    }
    // readEncoded has already refused a surplus, so this catches a shortfall. From here on, y *
    // width + x is a valid index for every cell of the layer.
    if (layer.cells.size() != expected) {
        return Failure{"layer \"" + layer.name + "\" holds " + std::to_string(layer.cells.size()) +
                       " cells, expected " + std::to_string(expected)};
    }
    return std::nullopt;
}

std::optional<Failure> readMap(const pugi::xml_node& root, const std::string& path,
                               const TmxFileReader& read, Unread& unread, TmxMap& map) {
    std::string orientation = root.attribute("orientation").as_string("orthogonal");
    if (orientation != "orthogonal") {
        return Failure{"orientation " + orientation + " is not supported"};
    }
    if (root.attribute("infinite").as_int() != 0) {
        return Failure{"infinite maps are not read (save it with a fixed size)"};
    }
    map.width = root.attribute("width").as_int();
    map.height = root.attribute("height").as_int();
    map.tileWidth = root.attribute("tilewidth").as_int();
    map.tileHeight = root.attribute("tileheight").as_int();
    // An absent attribute reads as 0, so a missing size gets its own message before the range
    // test.
    if (map.width <= 0 || map.height <= 0 || map.tileWidth <= 0 || map.tileHeight <= 0) {
        return Failure{"map or tile size missing"};
    }
    if (auto f = firstOutOfRange({{"map width", map.width, 1, kTmxMaxMapTiles},
                                  {"map height", map.height, 1, kTmxMaxMapTiles},
                                  {"tile width", map.tileWidth, 1, kTmxMaxTilePixels},
                                  {"tile height", map.tileHeight, 1, kTmxMaxTilePixels}})) {
        return f;
    }
    const auto tilesets = root.children("tileset");
    // Counted before readTileset can open a file, so an excessive list costs no reads.
    const long long tilesetCount = std::distance(tilesets.begin(), tilesets.end());
    if (tilesetCount > kTmxMaxTilesets) {
        return Failure{"the map names " + std::to_string(tilesetCount) + " tilesets, more than " +
                       std::to_string(kTmxMaxTilesets)};
    }
    std::vector<PlacedLayer> placed;
    if (auto f = collectLayers(root, unread, placed)) {
        return f;
    }
    // Counted before any layer is decoded: sizes beyond the range count as the range's end.
    size_t cells = 0;
    for (const PlacedLayer& p : placed) {
        // Clamping also keeps a negative size from becoming huge as size_t; readLayer later
        // refuses a layer with such a size. The total allowed, 4194304 cells, equals four layers
        // of 1024 by 1024.
        auto side = [&](const char* name) {
            return size_t(std::clamp(p.node.attribute(name).as_int(), 0, kTmxMaxMapTiles));
        };
        cells += side("width") * side("height");
    }
    if (cells > kTmxMaxCells) {
        return Failure{"the layers hold " + std::to_string(cells) + " cells, more than " +
                       std::to_string(kTmxMaxCells)};
    }
    for (pugi::xml_node child : tilesets) {
        TmxTileset ts;
        if (auto f = readTileset(child, path, read, unread, ts)) {
            return f;
        }
        map.tilesets.push_back(std::move(ts));
    }
    for (const PlacedLayer& p : placed) {
        TmxLayer layer;
        if (auto f = readLayer(p.node, p.look, layer)) {
            return f;
        }
        map.layers.push_back(std::move(layer));
    }
    return std::nullopt;
}

}  // namespace

std::optional<TmxMap> parseTmxMap(std::string_view xml, const std::string& path,
                                  const TmxFileReader& read) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        logf(kLogError, kTag, "map %s is not valid XML: %s", path.c_str(), parsed.description());
        return std::nullopt;
    }
    pugi::xml_node root = doc.child("map");
    if (!root) {
        logf(kLogError, kTag, "map %s has no <map> element", path.c_str());
        return std::nullopt;
    }
    TmxMap map;
    Unread unread;
    if (auto f = readMap(root, path, read, unread, map)) {
        logf(kLogError, kTag, "map %s: %s", path.c_str(), f->reason.c_str());
        return std::nullopt;
    }
    // Reached only once the map has been read, so a refused map logs its failure alone.
    if (!unread.kinds.empty()) {
        std::string kinds;
        for (const std::string& kind : unread.kinds) {
            kinds += (kinds.empty() ? "" : ", ") + kind;
        }
        logf(kLogWarn, kTag, "map %s: not read, so not shown: %s", path.c_str(), kinds.c_str());
    }
    return map;
}

// Each character adds six bits to `acc`, and a byte is taken whenever eight or more are waiting.
// In "AQAAAA==", A and Q give 000000 010000, whose first eight bits are 0x01; the remaining
// characters give three zero bytes. Leftover bits short of a byte are dropped.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z')
            return c - 'A';
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 26;
        if (c >= '0' && c <= '9')
            return c - '0' + 52;
        if (c == '+')
            return 62;
        if (c == '/')
            return 63;
        return -1;
    };
    std::vector<uint8_t> out;
    uint32_t acc = 0;
    int bits = 0;
    bool padding = false;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            continue;
        }
        if (c == '=') {
            padding = true;
            continue;
        }
        int v = value(c);
        // After the first '=', only further '=' and whitespace may follow; more data makes the
        // text invalid.
        if (v < 0 || padding) {
            return std::nullopt;
        }
        // Bits already written stay in `acc` until they shift out at the top; the cast to uint8_t
        // below cuts them off, so no masking is needed.
        acc = (acc << 6) | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(uint8_t(acc >> bits));
        }
    }
    return out;
}

// Unpacks chunk by chunk and gives a result only if the stream reached its own end. The error
// codes set by hand in the loop make the last test fail, after inflateEnd has released zlib's
// state on the one shared path.
std::optional<std::vector<uint8_t>> inflateBytes(const std::vector<uint8_t>& packed, size_t limit) {
    z_stream zs{};
    // 15 + 32: accept both zlib and gzip headers.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) {
        return std::nullopt;
    }
    std::vector<uint8_t> out;
    uint8_t chunk[16384];
    zs.next_in = const_cast<Bytef*>(packed.data());
    zs.avail_in = static_cast<uInt>(packed.size());
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = chunk;
        zs.avail_out = sizeof(chunk);
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            break;
        }
        out.insert(out.end(), chunk, chunk + (sizeof(chunk) - zs.avail_out));
        // The code set here replaces even Z_STREAM_END, so data that finishes in the very chunk
        // that crosses the limit is refused too. `out` overshoots the limit by at most one chunk.
        if (out.size() > limit) {
            rc = Z_BUF_ERROR;  // a small input may unpack to gigabytes
            break;
        }
        // With no input left and room still in the chunk, another call could make no progress. A
        // full chunk is different: zlib may hold more output, so the loop runs again.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            rc = Z_DATA_ERROR;  // input ended before the stream did
        }
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        return std::nullopt;
    }
    return out;
}

}  // namespace engine

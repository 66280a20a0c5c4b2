/*
 * Turns sheet files into named frames held in one shared table. A load resolves the path, stops
 * early if that sheet is already in, parses the text, fetches the texture and then stores the
 * frames that fit it. The table is keyed by frame name alone, so all sheets share one set of
 * names, while loaded sheets are remembered by resolved path.
 */
#include "engine/scene/sprite_frame_cache.h"

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite_frame_sheet.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    FileUtils& files = FileUtils::instance();
    std::string path = files.fullPathForFilename(plist);
    if (path.empty()) {
        logf(kLogWarn, "spriteframe", "sheet %s not found", plist.c_str());
        return false;
    }
    // Two spellings that resolve to the same file load once; frames replaced since through
    // addSpriteFrame are not restored.
    if (loadedSheets_.count(path)) {
        return true;
    }
    FileData data = FileUtils::readFile(path);
    if (!data.ok) {
        logf(kLogWarn, "spriteframe", "sheet %s cannot be read", path.c_str());
        return false;
    }
    auto sheet = parseSpriteSheet(
        std::string_view(reinterpret_cast<const char*>(data.bytes.data()), data.bytes.size()),
        path);
    if (!sheet) {
        return false;
    }
    // The texture is named relative to the sheet, under the same search rules.
    size_t slash = plist.find_last_of('/');
    // For "ui/menu.plist" the slash is at 2 and dir is "ui/"; a sheet that names no texture then
    // falls back to "ui/menu.png".
    std::string dir = slash == std::string::npos ? "" : plist.substr(0, slash + 1);
    std::string textureName = sheet->textureFile;
    if (textureName.empty()) {
        std::string base = plist.substr(dir.size());
        textureName = base.substr(0, base.find_last_of('.')) + ".png";
    }
    Texture* texture = TextureCache::instance().addImage(dir + textureName);
    if (!texture) {
        logf(kLogWarn, "spriteframe", "sheet %s has no texture %s", plist.c_str(),
             (dir + textureName).c_str());
        return false;
    }
    for (const SheetFrame& f : sheet->frames) {
        // Drawing a frame beyond its texture would read outside it, or make SDL allocate it.
        if (!frameFitsTexture(f, texture->getPixelsWide(), texture->getPixelsHigh())) {
            logf(kLogWarn, "spriteframe", "sheet %s: frame %s lies outside its %dx%d texture",
                 plist.c_str(), f.name.c_str(), texture->getPixelsWide(), texture->getPixelsHigh());
            continue;
        }
        // A name already in the table is replaced, so the sheet loaded last wins.
        frames_[f.name] =
            SpriteFrame::create(texture, Rect(f.x, f.y, f.width, f.height), f.rotated,
                                Vec2(f.offsetX, f.offsetY), Size(f.sourceWidth, f.sourceHeight));
    }
    // Recorded only on success, so a failed load is tried in full on the next call.
    loadedSheets_.insert(path);
    return true;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        logf(kLogWarn, "spriteframe", "frame %s not found", name.c_str());
        return nullptr;
    }
    return it->second.get();
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const {
    return frames_.count(name) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) {
        frames_[name] = frame;
    }
}

void SpriteFrameCache::removeAll() {
    // Both go together: a path left in loadedSheets_ would make the next load return true without
    // storing a frame.
    frames_.clear();
    loadedSheets_.clear();
}

}  // namespace engine

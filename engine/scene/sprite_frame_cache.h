#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "engine/base/ref_ptr.h"
#include "engine/scene/sprite_frame.h"

namespace engine {

// Frames by name ("dir/name.png"), loaded from sprite-sheet property lists.
class SpriteFrameCache {
  public:
    static SpriteFrameCache& instance();

    // Loads the sheet's frames; the texture is the one the sheet names (relative to the sheet)
    // or the sheet's own name with ".png". Loading a sheet again is cheap and changes nothing.
    // False, with a log line, when the sheet or its texture cannot be read.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The frame, or none with a log line.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // Silent existence query.
    bool hasSpriteFrame(const std::string& name) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    void removeAll();

  private:
    SpriteFrameCache() = default;
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    std::set<std::string> loadedSheets_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>

#include "engine/render/offscreen_renderer.h"

namespace fuzzing {

// The engine alone: an asset root of its own holding the sample tile sheet and menu atlas
// picture, and an off-screen renderer, made once per process. Inputs are written as files
// into the root and loaded through the engine's own loaders.
class AssetSandbox {
  public:
    static AssetSandbox& instance();

    // Writes a file below the asset root, replacing what it held.
    void write(const std::string& name, const std::string& content) const;
    engine::OffscreenRenderer& renderer() { return *renderer_; }
    // Releases what the last input made.
    void drain() const;

  private:
    AssetSandbox();
    std::string root_;
    std::unique_ptr<engine::OffscreenRenderer> renderer_;
};

}  // namespace fuzzing

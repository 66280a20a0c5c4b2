// Sprite-sheet property lists through the frame cache (the sheet's texture is the menu atlas
// picture when it names "menu1.png"), and a few of their frames drawn.
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/scene/sprite_frame_sheet.h"
#include "fuzz/support/asset_sandbox.h"
#include "fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& sandbox = fuzzing::AssetSandbox::instance();
    const std::string text = fuzzing::textOf(data, size);
    sandbox.write("fuzz.plist", text);
    auto& cache = engine::SpriteFrameCache::instance();
    cache.removeAll();
    if (!cache.addSpriteFramesWithFile("fuzz.plist")) {
        return 0;
    }
    auto sheet = engine::parseSpriteSheet(text, "fuzz.plist");
    for (size_t i = 0; sheet && i < sheet->frames.size() && i < 8; ++i) {
        if (auto* sprite = engine::Sprite::createWithSpriteFrameName(sheet->frames[i].name)) {
            sprite->setPosition(engine::Vec2(160, 240));
            sandbox.renderer().drawNode(sprite);
        }
    }
    cache.removeAll();
    sandbox.drain();
    return 0;
}

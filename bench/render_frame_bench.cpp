// One full 320 x 480 frame, headless: a 10 x 10 map of four full layers (opaque tiles), 12
// sprites (transparent corners; some turned or mirrored), 10 labels (half of them outlined);
// against the floor, one full-screen copy of an opaque picture onto the same frame. A frame is
// what the window host does each frame: the check whether the picture changed, then the draw
// over the kept picture of what did not (ComposedFrame). It reports its ratio to the floor
// measured in the same run as `vs_floor`, with its tile layers cached and drawn tile by tile,
// and with labels and turned sprites drawn copy by copy instead of from the pictures they keep;
// with the top label changing every frame, and with the map under everything moving every
// frame (nothing kept); and what a frame that changes nothing costs instead: the check alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_setup.h"
#include "bench/reference_time.h"
#include "engine/base/autorelease_pool.h"
#include "engine/director/director.h"
#include "engine/platform/file_utils.h"
#include "engine/render/composed_frame.h"
#include "engine/render/font_cache.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/render/png_writer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/tile_map.h"

namespace {

namespace fs = std::filesystem;

// A patterned picture; `cornerCut` leaves transparent corners, as sprite pictures have.
void writePicture(const std::string& path, int w, int h, bool cornerCut) {
    engine::PixelImage image;
    image.width = w;
    image.height = h;
    image.rgba.resize(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = image.rgba.data() + (size_t(y) * w + x) * 4;
            p[0] = uint8_t(x * 7), p[1] = uint8_t(y * 13), p[2] = uint8_t((x + y) * 3);
            bool corner = (x < 6 || x >= w - 6) && (y < 6 || y >= h - 6);
            p[3] = cornerCut && corner ? 0 : 255;
        }
    }
    engine::writePng(path, image);
}

fs::path makeAssets() {
    fs::path dir = fs::temp_directory_path() / "render_frame_bench";
    fs::create_directories(dir);
    writePicture((dir / "tiles.png").string(), 128, 128, false);  // 16 tiles of 32 x 32
    writePicture((dir / "screen.png").string(), 320, 480, false);
    writePicture((dir / "sprite.png").string(), 32, 32, true);
    std::ofstream tmx(dir / "map.tmx");
    tmx << "<map orientation=\"orthogonal\" width=\"10\" height=\"10\" tilewidth=\"32\" "
           "tileheight=\"32\"><tileset firstgid=\"1\" tilewidth=\"32\" tileheight=\"32\" "
           "columns=\"4\"><image source=\"tiles.png\" width=\"128\" height=\"128\"/></tileset>";
    for (const char* name : {"bg", "cg", "obj", "fg"}) {
        tmx << "<layer name=\"" << name << "\" width=\"10\" height=\"10\"><data encoding=\"csv\">";
        for (int i = 0; i < 100; ++i) {
            tmx << (i ? "," : "") << 1 + (i * 5 + name[0]) % 16;
        }
        tmx << "</data></layer>";
    }
    tmx << "</map>";
    return dir;
}

// Seconds per copy of the floor, measured by BM_FrameFloor; the frame runs after it.
bench::ReferenceTime gFloor;

double secondsPerIteration(const benchmark::State& state, double seconds) {
    return state.iterations() > 0 ? seconds / double(state.iterations()) : 0;
}

void BM_FrameFloor(benchmark::State& state) {
    fs::path dir = makeAssets();
    engine::FileUtils::instance().setAssetRoot(dir.string());
    engine::OffscreenRenderer offscreen(320, 480);
    engine::Texture* screen = engine::TextureCache::instance().addImage("screen.png");
    const engine::QuadTexels texels{engine::Vec2(0, 480), engine::Vec2(320, 480),
                                    engine::Vec2(320, 0), engine::Vec2(0, 0)};
    const engine::Rect whole(0, 0, 320, 480);
    const engine::Color4B white(255, 255, 255, 255);
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        offscreen.renderer().drawTexture(engine::AffineTransform(), *screen, whole, texels, white);
        offscreen.renderer().flush();
        benchmark::ClobberMemory();
    }
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    gFloor.record(state, secondsPerIteration(state, took.count()));
    engine::TextureCache::instance().removeAllTextures();
    engine::AutoreleasePool::current().drain();
    fs::remove_all(dir);
}
BENCHMARK(BM_FrameFloor)->Unit(benchmark::kMicrosecond);

enum class FrameWork { Draw, CheckUnchanged };
// What changes before each frame.
enum class Change { Nothing, TopLabel, Map };

void drawFrames(benchmark::State& state, bool cachedTiles, bool pictures,
                FrameWork work = FrameWork::Draw, Change change = Change::Nothing) {
    fs::path dir = makeAssets();
    engine::FileUtils::instance().setAssetRoot(dir.string());
    engine::FontCache::instance().setFallbackFont(bench::kFallbackFont);
    engine::OffscreenRenderer offscreen(320, 480);
    offscreen.renderer().setKeptPictures(pictures);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(engine::Color4B(20, 30, 60, 255)), -1);
    engine::TileMap* map = engine::TileMap::create("map.tmx");
    map->setPosition(0, 100);
    map->setLayerCacheEnabled(cachedTiles);
    scene->addChild(map);
    for (int i = 0; i < 12; ++i) {
        engine::Sprite* s = engine::Sprite::create("sprite.png");
        s->setPosition(float(20 + (i % 6) * 50), float(130 + (i / 6) * 160));
        s->setRotation(i % 3 == 0 ? 15.0f : 0.0f);
        s->setFlippedX(i % 2 == 1);
        map->addChild(s, 2);
    }
    engine::Label* top = nullptr;
    for (int i = 0; i < 10; ++i) {
        top = engine::Label::create("银冠旅团的守财奴 Lv.12", "fonts/none.ttf", 16);
        top->setPosition(160, float(20 + i * 45));
        if (i % 2) {
            top->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
        }
        scene->addChild(top, 3);
    }
    engine::Director& director = engine::Director::getInstance();
    director.runWithScene(scene);
    director.mainLoop(1.0 / 60);
    director.takePictureChange();
    engine::ComposedFrame composed;
    const auto drawScene = [&director](engine::Renderer& to) { director.drawScene(to); };
    int frame = 0;
    int64_t copied = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (work == FrameWork::CheckUnchanged) {
            if (director.takePictureChange()) {
                state.SkipWithError("the picture changed");
            }
            continue;
        }
        ++frame;
        if (change == Change::TopLabel) {
            top->setString("银冠旅团的守财奴 Lv." + std::to_string(frame % 100));
        } else if (change == Change::Map) {
            map->setPosition(-float(frame % 32), 100);
        }
        // A frame that changed nothing would not be drawn; it is drawn here all the same.
        director.takePictureChange();
        if (composed.draw(offscreen.renderer(), engine::Color4B(0, 0, 0, 255),
                          director.pictureMarks(),
                          drawScene) == engine::ComposedFrame::Way::Copied) {
            ++copied;
        }
        offscreen.renderer().flush();
        engine::AutoreleasePool::current().drain();
        benchmark::ClobberMemory();
    }
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.counters["draws"] = offscreen.renderer().drawCalls();
    if (work == FrameWork::Draw && state.iterations() > 0) {
        state.counters["copied"] = double(copied) / double(state.iterations());
    }
    if (gFloor.seconds() > 0) {
        state.counters["vs_floor"] = secondsPerIteration(state, took.count()) / gFloor.seconds();
    }
    composed.forget();
    director.reset();
    engine::AutoreleasePool::current().drain();
    fs::remove_all(dir);
}
void BM_RenderFrame(benchmark::State& state) {
    drawFrames(state, state.range(0) == 1, true);
}
// cached:0 draws every tile each frame, as the map did before it cached its layers.
BENCHMARK(BM_RenderFrame)->ArgName("cached")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_RenderFrameCopyByCopy(benchmark::State& state) {
    drawFrames(state, true, false);
}
BENCHMARK(BM_RenderFrameCopyByCopy)->Unit(benchmark::kMicrosecond);

// The composed frame in use: all but the top label comes from the kept picture.
void BM_RenderFrameTopLabelChanging(benchmark::State& state) {
    drawFrames(state, true, true, FrameWork::Draw, Change::TopLabel);
}
BENCHMARK(BM_RenderFrameTopLabelChanging)->Unit(benchmark::kMicrosecond);

// Nothing above the backdrop stays put: every frame is drawn whole.
void BM_RenderFrameMapMoving(benchmark::State& state) {
    drawFrames(state, true, true, FrameWork::Draw, Change::Map);
}
BENCHMARK(BM_RenderFrameMapMoving)->Unit(benchmark::kMicrosecond);

void BM_UnchangedFrameCheck(benchmark::State& state) {
    drawFrames(state, true, true, FrameWork::CheckUnchanged);
}
BENCHMARK(BM_UnchangedFrameCheck)->Unit(benchmark::kMicrosecond);

}  // namespace

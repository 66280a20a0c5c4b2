/*
 * Owns the drawing target and turns SDL window events into engine input. Starting tries a window
 * first and falls back to the off-screen surface; from then on a null window_ means headless, and
 * the other methods branch on it. Each frame, events are pumped into the touch dispatcher, and
 * then the scene is drawn and presented if its picture changed. Size and exposure events mark the
 * picture as changed, which is what makes the next draw happen. Captures take their own route and
 * work with either target.
 */
#include "host/frame_host.h"

#include <SDL.h>

#include <cstdio>

#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/platform/log.h"
#include "engine/render/offscreen_renderer.h"

namespace host {

namespace {

// Twice the 320 x 480 off-screen surface in each direction, so both have the same 2:3 shape.
constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 960;
const engine::Color4B kClear(0, 0, 0, 255);

}  // namespace

FrameHost::~FrameHost() {
    // Teardown runs from user to owner: the kept picture and the engine's renderers go before the
    // SDL renderer they draw with, and that goes before its window.
    composed_.forget();
    offscreen_.reset();
    if (windowRenderer_) {
        windowRenderer_->detach();
        windowRenderer_.reset();
    }
    if (windowSdl_) {
        SDL_DestroyRenderer(windowSdl_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
}

bool FrameHost::start(bool headless) {
    if (!headless) {
        // A missing display is not an error here. The message is printed, window_ stays null and
        // the off-screen path below takes over.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "crownband: no display (%s); running headless\n", SDL_GetError());
        } else {
            window_ = SDL_CreateWindow("crownband", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       kWindowWidth, kWindowHeight, SDL_WINDOW_RESIZABLE);
            windowSdl_ =
                window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
            // The first attempt asks for vsync; if that renderer cannot be made, SDL's software
            // one is tried before giving up on the window.
            if (!windowSdl_ && window_) {
                windowSdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            }
            if (!windowSdl_) {
                std::fprintf(stderr, "crownband: no window (%s); running headless\n",
                             SDL_GetError());
                // A window without a renderer is of no use, and leaving window_ set would make
                // isHeadless() report false.
                if (window_) {
                    SDL_DestroyWindow(window_);
                    window_ = nullptr;
                }
            }
        }
    }
    engine::Director& director = engine::Director::getInstance();
    // Here a window implies a working windowSdl_, since the failure branch above cleared it.
    if (window_) {
        windowRenderer_ = std::make_unique<engine::SdlRenderer>(windowSdl_);
        engine::SdlRenderer::setActive(windowRenderer_.get());
        director.setView(
            engine::View::create("crownband", engine::Size(kWindowWidth, kWindowHeight)));
        // Comes last because it needs both the view and windowRenderer_. It replaces the nominal
        // size with the renderer's real output size.
        layoutFrame();
        return true;
    }
    offscreen_ = std::make_unique<engine::OffscreenRenderer>(320, 480);
    director.setView(engine::View::create("crownband", engine::Size(320, 480)));
    // The only way start can fail: a windowed start has returned by now.
    return offscreen_->ok();
}

engine::SdlRenderer* FrameHost::renderer() {
    if (windowRenderer_) {
        return windowRenderer_.get();
    }
    return offscreen_ && offscreen_->ok() ? &offscreen_->renderer() : nullptr;
}

void FrameHost::layoutFrame() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(windowSdl_, &w, &h);
    engine::View* view = engine::Director::getInstance().getView();
    view->setFrameSize(engine::Size(float(w), float(h)));
    windowRenderer_->setFrameLayout(view->getShowAll());
    // Without this a resized window would keep its old picture, as drawAndPresent skips unchanged
    // frames.
    engine::Director::getInstance().invalidatePicture();
}

bool FrameHost::pumpEvents() {
    if (!window_) {
        return true;
    }
    auto& touches = engine::Director::getInstance().getTouchDispatcher();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The hook comes first, and an event it consumes causes no touch, resize or quit.
        if (hook_ && hook_(e)) {
            continue;
        }
        // Mouse positions are window points; the output may have more pixels.
        auto design = [&](int x, int y) {
            // Starting at 1 keeps the division below valid if a size query fails. With a 640 point
            // window and 1280 pixels of output, x = 100 becomes 200 before the view maps it to
            // design points.
            int ww = 1, wh = 1, ow = 1, oh = 1;
            SDL_GetWindowSize(window_, &ww, &wh);
            SDL_GetRendererOutputSize(windowSdl_, &ow, &oh);
            return engine::Director::getInstance().getView()->frameToDesign(
                engine::Vec2(x * float(ow) / ww, y * float(oh) / wh));
        };
        switch (e.type) {
            case SDL_QUIT:
                return false;
            case SDL_MOUSEBUTTONDOWN:
                // pressed_ keeps touches paired: a second press is ignored, and moves or releases
                // without a press are not passed on.
                if (e.button.button == SDL_BUTTON_LEFT && !pressed_) {
                    pressed_ = true;
                    touches.queueBegan(design(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (pressed_) {
                    touches.queueMoved(design(e.motion.x, e.motion.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
                    pressed_ = false;
                    touches.queueEnded(design(e.button.x, e.button.y));
                }
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    layoutFrame();
                } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    // The scene is the same, but the window's contents may be lost and must be
                    // drawn again.
                    engine::Director::getInstance().invalidatePicture();
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && pressed_) {
                    // The release may never reach this window once focus is gone, so the touch is
                    // cancelled rather than left held. Clearing pressed_ also makes a late release
                    // harmless.
                    pressed_ = false;
                    touches.queueCancelled();
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    setBackground(true);
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    setBackground(false);
                }
                break;
            default:
                break;
        }
    }
    return true;
}

// A minimised window is the desktop's "app in the background": the game scrambles its files
// and stops its frames until the window comes back.
void FrameHost::setBackground(bool background) {
    engine::Application* app = engine::Application::getInstance();
    // Repeated requests do nothing, so quitting while minimised does not run the background step
    // twice. Without an application the flag stays as it was.
    if (background == background_ || !app) {
        return;
    }
    background_ = background;
    if (background) {
        app->applicationDidEnterBackground();
    } else {
        app->applicationWillEnterForeground();
    }
}

void FrameHost::drawAndPresent() {
    engine::SdlRenderer* r = renderer();
    if (!r || !window_) {
        return;  // headless frames are drawn only for pictures
    }
    engine::Director& director = engine::Director::getInstance();
    if (!director.takePictureChange()) {
        return;  // the window still shows this picture
    }
    composed_.draw(*r, kClear, director.pictureMarks(),
                   [&director](engine::Renderer& to) { director.drawScene(to); });
    SDL_RenderPresent(windowSdl_);
}

engine::PixelImage FrameHost::capture() {
    engine::SdlRenderer* r = renderer();
    if (!r) {
        return {};
    }
    // Draws the whole scene whether or not it changed, bypassing the kept picture, and reads the
    // pixels back without presenting them.
    r->beginFrame(kClear);
    engine::Director::getInstance().drawScene(*r);
    return r->readPixels();
}

}  // namespace host

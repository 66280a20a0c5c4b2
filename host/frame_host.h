#pragma once

#include <functional>
#include <memory>

#include "engine/render/composed_frame.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/render/png_writer.h"
#include "engine/render/sdl_renderer.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace host {

// Where frames go: a resizable window (mouse = touch) or, without a display, an off-screen
// 320 x 480 surface that is drawn only when a picture is asked for.
class FrameHost {
  public:
    // Returns true when consumed; the desktop services use it for text input.
    using EventHook = std::function<bool(const SDL_Event&)>;

    FrameHost() = default;
    ~FrameHost();
    FrameHost(const FrameHost&) = delete;
    FrameHost& operator=(const FrameHost&) = delete;

    // A window unless `headless`; when no display can be opened it says so and goes headless.
    bool start(bool headless);
    bool isHeadless() const { return window_ == nullptr; }
    void setEventHook(EventHook hook) { hook_ = std::move(hook); }

    // Window events into touches and resizes; false once the window is closed.
    bool pumpEvents();
    // In a window: draws and shows the running scene when its picture changed since the last
    // frame shown, over a kept picture of what lies under all that changed.
    void drawAndPresent();
    // Draws the running scene afresh and returns the frame as shown.
    engine::PixelImage capture();
    // The game's background step (its files scrambled), as minimising runs it; once, however
    // often it is asked. Quitting goes through it so the data folder rests scrambled.
    void enterBackground() { setBackground(true); }

  private:
    void layoutFrame();
    void setBackground(bool background);
    engine::SdlRenderer* renderer();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* windowSdl_ = nullptr;
    std::unique_ptr<engine::SdlRenderer> windowRenderer_;
    std::unique_ptr<engine::OffscreenRenderer> offscreen_;
    engine::ComposedFrame composed_;
    EventHook hook_;
    bool pressed_ = false;
    bool background_ = false;
};

}  // namespace host

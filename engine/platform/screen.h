#pragma once

#include "engine/core/math.h"

/// The screen as the game sees it: always the same logical pixels, origin bottom-left.
namespace Engine::Screen {

inline constexpr int WIDTH = 750;
inline constexpr int HEIGHT = 1334;

/// The part that no notch or system bar covers; the whole screen on a desktop.
Rect safeArea();
void SetSafeArea(Rect area);

/// How many of the 60 ticks of a second are drawn, at most.
int targetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Keeps the screen saver away.
void SetKeepAwake(bool keepAwake);

}  // namespace Engine::Screen

/// The real pixels behind the screen, for the renderer and the main loop.
namespace Engine::Display {

/// In real pixels, from the bottom-left corner.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Viewport&) const = default;
};

/// Makes the OpenGL ES 3 context current. Headless, the first call creates it, without a display. Throws on failure.
/// The context lives as long as the process.
void MakeCurrent();
/// The size of framebuffer 0; the logical size when headless.
Vec2Int size();
/// The largest centred rectangle of the screen's shape within `size`.
Viewport Letterbox(Vec2Int size);
inline Viewport viewport() {
    return Letterbox(size());
}
/// Shows what was drawn to framebuffer 0.
void Present();

}  // namespace Engine::Display

#pragma once

#include <filesystem>

#include "engine/render/draw_list.h"

/// The drawing step of a tick. The graphics device is started by the first frame.
namespace Engine::Rendering {

/// Figures of the frame drawn last, with shadow, outline and post passes counted.
struct Stats {
    int draws = 0;
    int triangles = 0;
    double milliseconds = 0.0;
};

/// Draws every camera and the overlay, and shows them in a window of this many real pixels, letterboxed.
void DrawFrame(int windowWidth, int windowHeight);
/// Draws a frame of this many pixels without a window, and waits until the device has finished it.
void DrawOffscreen(Vec2Int size);
/// Draws a frame at the logical size and returns its pixels, three bytes each, row by row from the top.
std::vector<uint8_t> CapturePixels();
/// Draws a frame at the logical size and returns it as a PNG file.
Bytes CaptureScreenshot();
/// False when the file cannot be written.
bool SaveScreenshot(const std::filesystem::path& file);

const Stats& stats();
/// Counts drawn frames; 0 in a run that has not drawn.
uint64_t frameNumber();

/// Raised for each camera and then for the overlay, for things that are not renderers to add their batches.
Event<DrawList&>& onCollect();

/// For Camera::onAfterRender: stretches `source` over all of `target`, through a Post material if one is given.
void Blit(const Texture& source, RenderTexture& target, const Material* material = nullptr);

}  // namespace Engine::Rendering

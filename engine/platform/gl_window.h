#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace Engine {

/// An SDL window with a current OpenGL ES 3 context. SDL's video must have been started.
class GlWindow {
public:
    GlWindow(const std::string& title, Vec2Int size, uint32_t windowFlags);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* handle() const { return m_Window; }

private:
    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
};

}  // namespace Engine

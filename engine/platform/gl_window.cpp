#include "engine/platform/gl_window.h"

#include <SDL.h>

#include <stdexcept>

namespace Engine {

GlWindow::GlWindow(const std::string& title, Vec2Int size, uint32_t windowFlags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                windowFlags | SDL_WINDOW_OPENGL);
    if (m_Window) m_Context = SDL_GL_CreateContext(m_Window);
    if (m_Context) return;

    const std::string reason = SDL_GetError();
    if (m_Window) SDL_DestroyWindow(m_Window);
    throw std::runtime_error("OpenGL ES 3 is not available: " + reason);
}

GlWindow::~GlWindow() {
    SDL_GL_DeleteContext(m_Context);
    SDL_DestroyWindow(m_Window);
}

}  // namespace Engine

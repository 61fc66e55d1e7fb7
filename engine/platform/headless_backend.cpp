#include <SDL.h>

#include <optional>
#include <stdexcept>

#include "engine/platform/backend.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/screen.h"

namespace Engine {
namespace {

class HeadlessBackend : public Backend {
public:
    void MakeCurrent() override {
        if (m_Window) return;
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(std::string("cannot draw without a display: ") + SDL_GetError());
        }
        m_Window.emplace("", drawableSize(), SDL_WINDOW_HIDDEN);
    }

    Vec2Int drawableSize() const override { return {Screen::WIDTH, Screen::HEIGHT}; }
    std::string clipboard() const override { return m_Clipboard; }
    void SetClipboard(const std::string& text) override { m_Clipboard = text; }

private:
    std::optional<GlWindow> m_Window;
    std::string m_Clipboard;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend() {
    return std::make_unique<HeadlessBackend>();
}

}  // namespace Engine

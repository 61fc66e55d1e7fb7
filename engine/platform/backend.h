#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/math.h"

namespace Engine {

/// What differs between a window and no window. Only the platform layer uses this.
class Backend {
public:
    static Backend& current();

    virtual ~Backend() = default;

    /// Passes the system's events on to `InputFeed` and `Platform`.
    virtual void PumpEvents() {}
    virtual void MakeCurrent() = 0;
    virtual Vec2Int drawableSize() const = 0;
    virtual void Present() {}
    virtual void StartTextInput(Rect /*field*/) {}
    virtual void StopTextInput() {}
    virtual void SetKeepAwake(bool /*keepAwake*/) {}
    virtual void SetIcon(int /*width*/, int /*height*/, std::span<const uint8_t> /*rgba*/) {}
    virtual bool OpenUrl(const std::string& /*url*/) { return true; }
    virtual std::string clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// Shows a box that tells of an error and waits until it is dismissed; does nothing where there is no display.
    virtual void ShowError(const std::string& title, const std::string& message) { ShowErrorBox(title, message); }

protected:
    /// The box on its own, with no window under it.
    static void ShowErrorBox(const std::string& title, const std::string& message);
};

std::unique_ptr<Backend> MakeHeadlessBackend();
std::unique_ptr<Backend> MakeDesktopBackend(const std::string& title, bool fullscreen);

}  // namespace Engine

#include "engine/platform/platform.h"

#include "engine/core/tick.h"
#include "engine/platform/backend.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

struct PlatformState {
    bool inBackground = false;
    bool runInBackground = false;
    bool quitting = false;
    std::string quitError;
    Platform::Flavor flavor = Platform::Flavor::Release;
    std::vector<std::string> openedUrls;
    Rect safeArea{0, 0, Screen::WIDTH, Screen::HEIGHT};
    int targetFrameRate = 60;
};

PlatformState& State() {
    static PlatformState state;
    return state;
}

bool s_HasWindow = false;

/// A system's box does not wrap its text, and a long path would reach past the screen.
constexpr size_t ERROR_LINE_LENGTH = 60;

/// Fills lines of at most `length` bytes with whole words; a longer word is cut, between two characters.
std::string WrapLines(std::string_view text, size_t length) {
    std::string wrapped;
    size_t column = 0;
    const auto add = [&](std::string_view word) {
        if (column > 0 && column + 1 + word.size() > length) {
            wrapped += '\n';
            column = 0;
        } else if (column > 0) {
            wrapped += ' ';
            ++column;
        }
        wrapped += word;
        column += word.size();
    };
    bool isFirstLine = true;
    for (const auto line : std::views::split(text, '\n')) {
        if (!std::exchange(isFirstLine, false)) wrapped += '\n';
        column = 0;
        for (const auto part : std::views::split(std::string_view(line.begin(), line.end()), ' ')) {
            std::string_view word(part.begin(), part.end());
            while (word.size() > length) {
                size_t cut = length;
                while (cut > 1 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
                add(word.substr(0, cut));
                word.remove_prefix(cut);
            }
            add(word);
        }
    }
    return wrapped;
}

const TickHook s_PollHook(TickStep::Input, &Platform::Poll, -1);
const ResetHook s_ResetHook(&Platform::Reset);

/// Never destroyed: static objects that hold textures may need the context until the very end.
std::unique_ptr<Backend>& BackendSlot() {
    static auto* const slot = new std::unique_ptr<Backend>(MakeHeadlessBackend());
    return *slot;
}

}  // namespace

Backend& Backend::current() {
    return *BackendSlot();
}

void Platform::OpenWindow(const std::string& title, bool fullscreen) {
    BackendSlot() = MakeDesktopBackend(title, fullscreen);
    s_HasWindow = true;
}

void Platform::SetWindowIcon(int width, int height, std::span<const uint8_t> rgba) {
    if (width > 0 && height > 0 && rgba.size() == size_t(width) * size_t(height) * 4)
        Backend::current().SetIcon(width, height, rgba);
}

bool Platform::isHeadless() {
    return !s_HasWindow;
}

void Platform::Poll() {
    Backend::current().PumpEvents();
    InputFeed::Advance();
}

void Platform::PollInBackground() {
    Backend::current().PumpEvents();
}

bool Platform::isInBackground() {
    return State().inBackground;
}

bool Platform::runInBackground() {
    return State().runInBackground;
}

void Platform::SetRunInBackground(bool run) {
    State().runInBackground = run;
}

void Platform::SetInBackground(bool inBackground) {
    if (State().inBackground == inBackground) return;
    State().inBackground = inBackground;
    if (inBackground) InputFeed::CancelAll();
    Scenes::NotifyApplicationPause(inBackground);
    if (inBackground) Preferences::TrySave();
}

void Platform::ShowError(const std::string& title, const std::string& message) {
    Backend::current().ShowError(title, WrapLines(message, ERROR_LINE_LENGTH));
}

void Platform::Quit() {
    State().quitting = true;
}

void Platform::QuitWithError(const std::string& message) {
    if (State().quitError.empty()) State().quitError = message;
    Quit();
}

const std::string& Platform::quitError() {
    return State().quitError;
}

bool Platform::isQuitting() {
    return State().quitting;
}

bool Platform::isDevelopment() {
    return State().flavor == Flavor::Development;
}

bool Platform::isReleasePlus() {
    return State().flavor == Flavor::ReleasePlus;
}

void Platform::SetFlavor(Flavor flavor) {
    State().flavor = flavor;
}

bool Platform::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) return false;
    State().openedUrls.push_back(url);
    return Backend::current().OpenUrl(url);
}

const std::vector<std::string>& Platform::openedUrls() {
    return State().openedUrls;
}

std::string Platform::clipboard() {
    return Backend::current().clipboard();
}

void Platform::SetClipboard(const std::string& text) {
    Backend::current().SetClipboard(text);
}

void Platform::Reset() {
    State() = {};
    InputFeed::Reset();
}

Rect Screen::safeArea() {
    return State().safeArea;
}

void Screen::SetSafeArea(Rect area) {
    State().safeArea = area;
}

int Screen::targetFrameRate() {
    return State().targetFrameRate;
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

void Screen::SetKeepAwake(bool keepAwake) {
    Backend::current().SetKeepAwake(keepAwake);
}

void Display::MakeCurrent() {
    Backend::current().MakeCurrent();
}

Vec2Int Display::size() {
    return Backend::current().drawableSize();
}

Display::Viewport Display::Letterbox(Vec2Int size) {
    const Vec2 screen(Screen::WIDTH, Screen::HEIGHT);
    const float scale = std::min(float(size.x) / screen.x, float(size.y) / screen.y);
    const int width = std::max(1, RoundToInt(screen.x * scale));
    const int height = std::max(1, RoundToInt(screen.y * scale));
    return {(size.x - width) / 2, (size.y - height) / 2, width, height};
}

void Display::Present() {
    Backend::current().Present();
}

}  // namespace Engine

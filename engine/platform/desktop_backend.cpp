/*
 * Runs the game in an SDL window, turning SDL's events into calls on `InputFeed` and `Platform`.
 * `MakeDesktopBackend` starts SDL's video and then builds the backend, an order that has to stay,
 * since the window's size comes from the desktop that SDL reports. Each `PumpEvents` drains the
 * queue through `Handle`, which sorts the events to the handlers. Pointer positions pass through
 * `ToLogical` from window coordinates to the logical screen, and the mouse then counts as one more
 * finger beside the touches. Error boxes can also be shown with no window, by starting video for
 * the box alone.
 */
#include <SDL.h>

#include <map>
#include <stdexcept>

#include "engine/platform/backend.h"
#include "engine/platform/dialog_programs.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/platform/wheel_pinch.h"

namespace Engine {
namespace {

// The id under which the mouse presses. A finger that comes down while the button is held gets
// another one, by `FreeFingerId`.
constexpr int MOUSE_FINGER = 0;
const Vec2 SCREEN_SIZE(Screen::WIDTH, Screen::HEIGHT);

// Has to run before the video subsystem starts, which is when SDL reads the hint and tries the
// drivers in the order listed.
void ChooseVideoDriver() {
    // Left to itself, SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER still holds over this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
}

/// Whether the video driver shows what it is given, unlike "offscreen" and "dummy".
bool IsOnDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // The name is null while video is not running, which counts as no display.
    return driver && (std::string_view(driver) == "x11" || std::string_view(driver) == "wayland");
}

void ShowErrorBoxOnDisplay(const std::string& title, const std::string& message) {
    if (!IsOnDisplay()) return;
    // Covers SDL's own box as well as the dialog program, since either one waits for the player.
    const EndingSignals endingSignals;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0) return;
    ShowErrorThroughDialogProgram(title, message);
}

void StartVideo() {
    // Without this, SDL would also report a touch as a mouse press, and one finger would press
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    ChooseVideoDriver();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("no display (is DISPLAY or WAYLAND_DISPLAY set?): ") + SDL_GetError());
    }
}

// Nine tenths of the desktop's usable height, but at most 800, with the width in the logical
// screen's proportions. A usable height of 768 gives 691; one of 1080 would give 972 and is cut to
// 800. When the bounds are unknown, the height is 800.
Vec2Int FirstWindowSize() {
    constexpr float SHARE_OF_DESKTOP = 0.9f;
    constexpr int USUAL_HEIGHT = 800;
    SDL_Rect desktop;
    const bool isKnown = SDL_GetDisplayUsableBounds(0, &desktop) == 0;
    const int height = isKnown ? std::min(RoundToInt(float(desktop.h) * SHARE_OF_DESKTOP), USUAL_HEIGHT) : USUAL_HEIGHT;
    return {RoundToInt(float(height) * SCREEN_SIZE.x / SCREEN_SIZE.y), height};
}

class DesktopBackend : public Backend {
public:
    DesktopBackend(const std::string& title, bool fullscreen)
        : m_Window(title, FirstWindowSize(),
                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)) {
        SDL_SetWindowMinimumSize(m_Window.handle(), Screen::WIDTH / 8, Screen::HEIGHT / 8);
        // Makes `Present` wait for the display's refresh. It acts on the current GL context, so it
        // has to follow the window's creation.
        SDL_GL_SetSwapInterval(1);
        // SDL 2 may begin with text input on and the screen saver held off; both are put back
        // until the game asks for them.
        SDL_StopTextInput();
        SDL_EnableScreenSaver();
    }

    void PumpEvents() override {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        // After the queue is drained, so that this step counts the wheel turns that have just come
        // in.
        m_Pinch.Step();
    }

    void MakeCurrent() override {}

    void SetIcon(int width, int height, std::span<const uint8_t> rgba) override {
        // SDL copies the pixels; the surface only borrows them for the call.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                                  width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!surface) return;
        SDL_SetWindowIcon(m_Window.handle(), surface);
        SDL_FreeSurface(surface);
    }

    // In real pixels, which on a high-density display are more than the units of `windowSize`.
    Vec2Int drawableSize() const override {
        Vec2Int size;
        SDL_GL_GetDrawableSize(m_Window.handle(), &size.x, &size.y);
        return size;
    }

    void Present() override { SDL_GL_SwapWindow(m_Window.handle()); }

    // Tells the system where the field is, so that an input method can place its own window by it.
    // SDL wants window units running down from the top, so the field's upper edge is subtracted
    // from the box's lower one: with a box 800 high at y 0 and a scale of 0.5, a field whose upper
    // edge is at 300 starts at 800 - 150 = 650.
    void StartTextInput(Rect field) override {
        const Display::Viewport box = Display::Letterbox(windowSize());
        const float scale = float(box.height) / SCREEN_SIZE.y;
        const SDL_Rect area{box.x + RoundToInt(field.x * scale), box.y + box.height - RoundToInt(field.max().y * scale),
                            RoundToInt(field.width * scale), RoundToInt(field.height * scale)};
        SDL_SetTextInputRect(&area);
        SDL_StartTextInput();
    }

    void StopTextInput() override { SDL_StopTextInput(); }
    void SetKeepAwake(bool keepAwake) override { keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }
    bool OpenUrl(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }
    /// The game ends with the box, so the window goes first: a full screen would hide the box, and a box that SDL
    /// places over its window may be placed off the screen.
    void ShowError(const std::string& title, const std::string& message) override {
        SDL_HideWindow(m_Window.handle());
        ShowErrorBoxOnDisplay(title, message);
    }

    std::string clipboard() const override {
        // The caller owns SDL's text, so it is freed here once the returned string has copied it.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

private:
    Vec2Int windowSize() const {
        Vec2Int size;
        SDL_GetWindowSize(m_Window.handle(), &size.x, &size.y);
        return size;
    }

    /// From the window's coordinates, which run down from the top-left corner.
    Vec2 ToLogical(Vec2 point) const {
        // Worked through for a window 1000 high and a box 800 high at y 100: a point 100 below the
        // top is 900 above the bottom, and (900 - 100) / 800 = 1 is the upper edge of the logical
        // screen. Points on the bars beside the box come out below 0 or beyond `SCREEN_SIZE`,
        // which `IsOnScreen` relies on.
        const Vec2Int size = windowSize();
        const Display::Viewport box = Display::Letterbox(size);
        return (Vec2(point.x, float(size.y) - point.y) - Vec2(box.x, box.y)) / Vec2(box.width, box.height) *
               SCREEN_SIZE;
    }

    /// The logical pixels that one of the window's pixels spans, which is the mouse's step.
    float MousePixelSize() const { return SCREEN_SIZE.x / float(Display::Letterbox(windowSize()).width); }

    static bool IsOnScreen(Vec2 position) { return position == KeptOnScreen(position); }
    static Vec2 KeptOnScreen(Vec2 position) { return glm::clamp(position, Vec2(0), SCREEN_SIZE); }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: Platform::Quit(); break;
            case SDL_APP_WILLENTERBACKGROUND: Platform::SetInBackground(true); break;
            case SDL_APP_DIDENTERFOREGROUND: Platform::SetInBackground(false); break;
            case SDL_WINDOWEVENT: HandleWindow(event.window); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
            case SDL_MOUSEMOTION:
                // Followed with the button up too, and not clamped, because the wheel pinches
                // around the last place of the cursor.
                m_Cursor = ToLogical({event.motion.x, event.motion.y});
                // A drag that leaves the screen goes on along its edge instead of breaking off.
                if (m_IsMouseDown) InputFeed::Press(MOUSE_FINGER, KeptOnScreen(m_Cursor), MousePixelSize());
                break;
            case SDL_MOUSEWHEEL: m_Pinch.Turn(event.wheel.preciseY, KeptOnScreen(m_Cursor)); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: HandleFinger(event.tfinger); break;
            case SDL_KEYDOWN:
                // One key press can count twice: by its place as a held key, and by its meaning as
                // an edit or back key.
                HandleHeldKey(event.key);
                HandleKey(event.key);
                break;
            case SDL_KEYUP: HandleHeldKey(event.key); break;
            case SDL_TEXTINPUT: InputFeed::Type({TextEdit::Kind::Text, event.text.text}); break;
            case SDL_TEXTEDITING: InputFeed::Compose(event.edit.text); break;
            default: break;
        }
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_MINIMIZED) {
            // Forgets the pointers, so that moves of a press begun before the minimizing no longer
            // reach the game.
            m_IsMouseDown = false;
            m_Fingers.clear();
            m_Pinch.Stop();
            Platform::SetInBackground(true);
        } else if (!(SDL_GetWindowFlags(m_Window.handle()) & SDL_WINDOW_MINIMIZED)) {
            // Any other window event brings the game back, unless the window is still minimized
            // when it comes.
            Platform::SetInBackground(false);
        }
    }

    void HandleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        m_Cursor = ToLogical({event.x, event.y});
        // A press on the bars does not count as down and takes the same branch as a release.
        m_IsMouseDown = event.state == SDL_PRESSED && IsOnScreen(m_Cursor);
        if (m_IsMouseDown) {
            m_Pinch.Stop();
            InputFeed::Press(MOUSE_FINGER, m_Cursor, MousePixelSize());
        } else {
            InputFeed::Release(MOUSE_FINGER);
        }
    }

    void HandleFinger(const SDL_TouchFingerEvent& event) {
        // Lets through touch screens only; a touchpad's fingers do not point at a place in the
        // window.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // SDL gives fingers as shares of the window: 0.5 across a window 800 wide is 400.
        const Vec2 position = ToLogical(Vec2(event.x, event.y) * Vec2(windowSize()));
        // Only a finger that comes down on the screen is taken up. One that starts on the bars
        // stays unknown, so its later moves and its lifting are ignored below.
        if (event.type == SDL_FINGERDOWN && IsOnScreen(position)) m_Fingers.try_emplace(event.fingerId, FreeFingerId());
        const auto finger = m_Fingers.find(event.fingerId);
        if (finger == m_Fingers.end()) return;
        // Also done for a lifting finger, so that its last position arrives before the release.
        InputFeed::Press(finger->second, KeptOnScreen(position));
        if (event.type != SDL_FINGERUP) return;
        InputFeed::Release(finger->second);
        m_Fingers.erase(finger);
    }

    // The lowest id not in use: with fingers 0 and 2 down the next gets 1, and with the mouse and
    // finger 1 down it gets 2.
    int FreeFingerId() const {
        int id = m_IsMouseDown ? MOUSE_FINGER + 1 : 0;
        while (std::ranges::any_of(m_Fingers, [id](const auto& finger) { return finger.second == id; })) ++id;
        return id;
    }

    /// The keys that development tools read while held, by their place on the keyboard.
    static void HandleHeldKey(const SDL_KeyboardEvent& event) {
        static const std::map<SDL_Scancode, Key> HELD_KEYS = {{SDL_SCANCODE_LEFT, Key::Left},
                                                              {SDL_SCANCODE_RIGHT, Key::Right},
                                                              {SDL_SCANCODE_UP, Key::Up},
                                                              {SDL_SCANCODE_DOWN, Key::Down},
                                                              {SDL_SCANCODE_LSHIFT, Key::LeftShift},
                                                              {SDL_SCANCODE_W, Key::W},
                                                              {SDL_SCANCODE_A, Key::A},
                                                              {SDL_SCANCODE_S, Key::S},
                                                              {SDL_SCANCODE_D, Key::D}};
        const auto key = HELD_KEYS.find(event.keysym.scancode);
        // The system's key repeats are dropped, so a held key is pressed once.
        if (key == HELD_KEYS.end() || event.repeat) return;
        if (event.type == SDL_KEYDOWN) {
            InputFeed::PressKey(key->second);
        } else {
            InputFeed::ReleaseKey(key->second);
        }
    }

    void HandleKey(const SDL_KeyboardEvent& event) const {
        using enum TextEdit::Kind;
        static const std::map<SDL_Keycode, TextEdit::Kind> EDIT_KEYS = {
            {SDLK_BACKSPACE, Backspace}, {SDLK_DELETE, Delete}, {SDLK_LEFT, Left},     {SDLK_RIGHT, Right},
            {SDLK_HOME, Home},           {SDLK_END, End},       {SDLK_RETURN, Submit}, {SDLK_KP_ENTER, Submit}};
        // While an input method composes, keys such as Backspace and Return belong to its
        // unfinished text and must not edit the field as well.
        if (!Input::composition().empty()) return;

        const SDL_Keycode key = event.keysym.sym;
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
            // Holding the key goes back one time only, whereas the edit keys below do repeat, so
            // that a held Backspace keeps deleting.
            if (!event.repeat) InputFeed::PressBack();
        } else if (key == SDLK_v && event.keysym.mod & KMOD_CTRL) {
            InputFeed::Type({Text, clipboard()});
        } else if (const auto edit = EDIT_KEYS.find(key); edit != EDIT_KEYS.end()) {
            InputFeed::Type({edit->second});
        }
    }

    GlWindow m_Window;
    WheelPinch m_Pinch;
    Vec2 m_Cursor{0};
    bool m_IsMouseDown = false;
    // From SDL's finger ids, which can be any number, to the small ids that `InputFeed` gets.
    std::map<SDL_FingerID, int> m_Fingers;
};

}  // namespace

void Backend::ShowErrorBox(const std::string& title, const std::string& message) {
    // With video already running, the box must not stop it afterwards; otherwise video is started
    // for the box and stopped again.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return ShowErrorBoxOnDisplay(title, message);
    ChooseVideoDriver();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    ShowErrorBoxOnDisplay(title, message);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Backend> MakeDesktopBackend(const std::string& title, bool fullscreen) {
    StartVideo();
    return std::make_unique<DesktopBackend>(title, fullscreen);
}

}  // namespace Engine

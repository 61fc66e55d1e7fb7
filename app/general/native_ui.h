#pragma once

#include "framework/core/singleton.h"

// What a phone's system would show. On the desktop it is drawn in the window, above everything else.
namespace App {

/// A short notice near the bottom of the screen.
class Toast : public Fwk::SingletonBehaviour<Toast> {
    REFLECT(Toast, Component)

public:
    static constexpr float LENGTH_SHORT = 2.0f;

    /// Takes the place of a notice that is still showing.
    void Pop(const std::string& text);

private:
    Task Show();

    Ref<GameObject> m_toast;
};

/// A question that only its two buttons end.
class NativeDialog {
public:
    enum class ButtonType { OK, Cancel };

    static void Open(const std::string& title, const std::string& message, Callback<ButtonType> onClick);
};

/// Fixed answers to what only other platforms can tell or do.
namespace NativeUtil {

struct GetCountryCode {
    static std::string GetISOCountryCode() { return ""; }
};

struct IOSUtil {
    static void SetStatusBarEnabled(bool /*isEnabled*/) {}
};

struct ViewUtilities {
    static bool IsGameViewInFront() { return true; }
    static std::string GetCurrentViewName() { return ""; }
};

}  // namespace NativeUtil
}  // namespace App

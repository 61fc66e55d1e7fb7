#pragma once

#include "framework/prelude.h"

namespace App {

class UIWindowHomeButtonExplainPopupController;
class UIWindowHomeYesNoPopupController;

struct NoticeParameter {
    std::string titleMessage = {};
    std::string mainMessage = {};
    Callback<> onOpened = {};
    Callback<> onClickYes = {};
    Callback<> onClosed = {};
    /// Shows the window above everything else.
    bool systemWindow = false;
};

/// A message with an OK button. The window closes and destroys itself, so nothing needs to be kept.
class NotificationWindow {
public:
    using Parameter = NoticeParameter;

    static void Show(const Parameter& parameter);
    /// The same, ending once the window exists.
    static Task Create(Parameter parameter);

private:
    static void Create(const Parameter& parameter, Callback<> onFinish);
    static void Setup(Ref<UIWindowHomeYesNoPopupController> popup, const Parameter& parameter);
};

/// A notification with a picture.
class ButtonExplainWindow {
public:
    struct Parameter : NoticeParameter {
        /// Which of the template's pictures to show.
        int image = 0;
    };

    static void Show(const Parameter& parameter);
    static Task Create(Parameter parameter);

private:
    static void Create(const Parameter& parameter, Callback<> onFinish);
    static void Setup(Ref<UIWindowHomeButtonExplainPopupController> popup, const Parameter& parameter);
};

}  // namespace App

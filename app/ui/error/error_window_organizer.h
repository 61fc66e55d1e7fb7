#pragma once

#include "app/network/error_info.h"
#include "app/ui/error/ui_window_error.h"

namespace App::UI::Error {

/// Reports failures to the player, and recovers as the pressed button says. There is no queue: a second error replaces
/// the first. Every button lets the request queue run again.
class ErrorWindowOrganizer : public Fwk::SingletonBehaviour<ErrorWindowOrganizer> {
    REFLECT(ErrorWindowOrganizer, Component)

public:
    using Type = ErrorWindowType;

    /// Each is called once and cleared: the first two, in this order, after Close; the last as Title is pressed.
    Callback<> onApiDone, onWindowClosed, onBackTitle;

    /// Makes the window, hidden.
    Task Setup();

    /// A failed request: the text and the buttons follow from its code.
    void Open(const Network::ErrorInfo& errorInfo);
    /// A failure on the device, with the text of its code or with one of its own.
    void Open(int code, Type type, Callback<> onRetry = {});
    void Open(int code, const std::string& message, Type type, Callback<> onRetry = {});
    void Open(const std::string& info, bool isActiveErrorCode, const std::string& message, Type type,
              Callback<> onRetry = {});

private:
    void OnCreateSingleton() override;

    Task Create();
    Type ChooseLayout(int code);
    void CloseThen(UISound sound, Callback<> action);
    void OnTitle();
    void OnRetry() { CloseThen(UISound::Decide, m_OnRetry); }
    void OnClose();
    void OnBack() { CloseThen(UISound::Decide, m_OnClickButtonBack); }
    void OnStore();

    Callback<> m_OnRetry;
    Ref<UIWindowErrorController> m_ErrorWindow;
    Fwk::ResourceHandlePtr m_HandleErrorWindow;
    /// None for a failure on the device.
    std::optional<Network::ErrorInfo> m_ErrorInfo;
    Callback<> m_OnClickButtonBack;
};

}  // namespace App::UI::Error

namespace App {
using UI::Error::ErrorWindowOrganizer;
}

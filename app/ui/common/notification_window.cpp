/*
 * Creates popup windows, fills them in and destroys them after they close. Both classes take the
 * same path: a shared template picks the layer and starts the creation, the callback sets the
 * texts and opens the popup, and the OK handler closes it and destroys its object. The caller's
 * callbacks travel in copies of the parameter, so the caller need not keep its own.
 */
#include "app/ui/common/notification_window.h"

#include "app/ui/home/window/ui_window_home_popups.h"
#include "engine/core/awaited.h"
#include "framework/ui_system/ui_organizer.h"

namespace App {
namespace {

using Fwk::UIOrganizer;

// System windows go to the System root at layer 0, others to the Main root at the Window layer.
// Only fields of the base parameter are read here, so both windows' parameter types fit.
template <class Popup>
void CreatePopup(const NoticeParameter& parameter, Callback<Ref<Popup>> onCreated) {
    const auto root = parameter.systemWindow ? UIOrganizer::RootLayer::System : UIOrganizer::RootLayer::Main;
    const int layerNo = parameter.systemWindow ? 0 : Fwk::UILayerOrganizer::Window;
    UIOrganizer::CreateUI<Popup>(Popup::TEMPLATE_PATH, std::move(onCreated), root, layerNo,
                                 Fwk::ResourceLevel::SEQUENCE);
}

/// What the OK button does.
Callback<> CloseAndDestroy(Ref<Fwk::UIBase> popup, const NoticeParameter& parameter) {
    const Callback<> onClosed = Bind(popup, [popup, parameter] {
        Destroy(popup->gameObject());
        parameter.onClosed();
    });
    // onClickYes runs on the click, before closing starts; onClosed runs after closing ends and
    // the object has been given up for destruction.
    return Bind(popup, [popup, parameter, onClosed] {
        parameter.onClickYes();
        popup->Close(onClosed);
    });
}

}  // namespace

void NotificationWindow::Show(const Parameter& parameter) {
    Create(parameter, nullptr);
}

// Taken by value so that the coroutine keeps its own copy while it is suspended.
Task NotificationWindow::Create(Parameter parameter) {
    Awaited<> created;
    Create(parameter, created.callback());
    // Resumes once the popup is created and set up; it does not wait for the popup to open or
    // close.
    co_await created;
}

void NotificationWindow::Create(const Parameter& parameter, Callback<> onFinish) {
    // Captures copies, since creation can finish after this call has returned.
    CreatePopup<UIWindowHomeYesNoPopupController>(parameter, Unowned([parameter, onFinish](auto popup) {
                                                      Setup(popup, parameter);
                                                      onFinish();
                                                  }));
}

void NotificationWindow::Setup(Ref<UIWindowHomeYesNoPopupController> popup, const Parameter& parameter) {
    popup->Initialize(UIWindowHomeYesNoPopupController::WindowType::Ok);
    popup->SetTitleText(parameter.titleMessage);
    popup->SetMainText(parameter.mainMessage);
    // OK does nothing, and so is not used up, until the window has opened.
    popup->Open(Bind(popup, [popup, parameter] {
        popup->onClickButtonOk = CloseAndDestroy(popup, parameter);
        parameter.onOpened();
    }));
}

void ButtonExplainWindow::Show(const Parameter& parameter) {
    Create(parameter, nullptr);
}

Task ButtonExplainWindow::Create(Parameter parameter) {
    Awaited<> created;
    Create(parameter, created.callback());
    co_await created;
}

void ButtonExplainWindow::Create(const Parameter& parameter, Callback<> onFinish) {
    // The captured copy has the derived type, so the image number is still there for Setup.
    CreatePopup<UIWindowHomeButtonExplainPopupController>(parameter, Unowned([parameter, onFinish](auto popup) {
                                                              Setup(popup, parameter);
                                                              onFinish();
                                                          }));
}

void ButtonExplainWindow::Setup(Ref<UIWindowHomeButtonExplainPopupController> popup, const Parameter& parameter) {
    popup->Initialize();
    popup->SetTitleText(parameter.titleMessage);
    popup->SetMainText(parameter.mainMessage);
    popup->SetImageNo(parameter.image);
    popup->onClickButtonOk = CloseAndDestroy(popup, parameter);
    popup->Open(parameter.onOpened);
}

}  // namespace App

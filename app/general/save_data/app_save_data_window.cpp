/*
 * Tells the player about lost, restored or unsaved data. A failed save only raises a flag.
 * `CheckCrash` shows the start-up notices one after another, includes a failure flagged by then,
 * and afterwards lets `OnUpdate` report later failures as toasts.
 */
#include "app/general/save_data/app_save_data_window.h"

#include "app/data/text.h"
#include "app/general/native_ui.h"
#include "app/general/notification/notification_window.h"
#include "app/general/save_data/app_save_data.h"
#include "engine/platform/preferences.h"

namespace App {
namespace {

constexpr int TEXT_SAVE_TITLE = 2040;
constexpr int TEXT_SAVE_RESTORED = 5700;
constexpr int TEXT_SAVE_LOST = 940001;
constexpr int TEXT_SAVE_FAILED = 940002;
constexpr int TEXT_SETTINGS_LOST = 940003;

}  // namespace

REGISTER(AppSaveDataWindow);

void AppSaveDataWindow::OnCreate() {
    AppSaveData::onSaveFailed() += Bind(this, [this] { m_HasSaveFailed = true; });
}

void AppSaveDataWindow::OnUpdate() {
    // `m_CanTell` is tested first, so a failure during start-up keeps its flag for `CheckCrash`.
    // Several failures between two updates give one toast.
    if (m_CanTell && std::exchange(m_HasSaveFailed, false)) {
        Toast::instance().Pop(GetText(TEXT_SAVE_FAILED));
    }
}

Task AppSaveDataWindow::Tell(int textId) {
    // The callback writes to `closed` in this coroutine's frame, so it is bound to an object that
    // lives in the same frame.
    const Trackable waiting;
    bool closed = false;
    NotificationWindow::Show({.titleMessage = GetText(TEXT_SAVE_TITLE),
                              .mainMessage = GetText(textId),
                              .onClosed = Bind(&waiting, [&closed] { closed = true; }),
                              .systemWindow = true});
    co_await Until([&closed] { return closed; });
}

Task AppSaveDataWindow::CheckCrash() {
    const Ref<AppSaveDataWindow> self = AppSaveData::instance().GetComponent<AppSaveDataWindow>();
    if (AppSaveData::isLoadLost()) co_await Tell(TEXT_SAVE_LOST);
    if (AppSaveData::isLoadCrash()) {
        co_await Tell(TEXT_SAVE_RESTORED);
        AppSaveData::SaveAll();
    }
    if (Preferences::TakeWasDamaged()) {
        co_await Tell(TEXT_SETTINGS_LOST);
        Preferences::TrySave();
    }
    if (std::exchange(self->m_HasSaveFailed, false)) co_await Tell(TEXT_SAVE_FAILED);
    self->m_CanTell = true;
}

}  // namespace App

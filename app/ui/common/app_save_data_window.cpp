/*
 * Turns trouble with save data and settings into messages for the player. At start-up CheckCrash
 * shows its windows one after another and finally sets m_CanTell; from then on OnUpdate shows save
 * failures as toasts. Both take the failure from m_SaveFailure, which the listener added in
 * OnCreate fills.
 */
#include "app/ui/common/app_save_data_window.h"

#include "app/data/save_data/app_save_data.h"
#include "app/data/text.h"
#include "app/general/native_ui.h"
#include "app/ui/common/notification_window.h"
#include "engine/core/awaited.h"
#include "engine/platform/preferences.h"
#include "framework/core/strings.h"
#include "framework/save_data/save_data_writer.h"

namespace App {
namespace {

constexpr int TEXT_SAVE_TITLE = 2040;
constexpr int TEXT_SAVE_RESTORED = 5700;
constexpr int TEXT_SAVE_LOST = 940001;
constexpr int TEXT_SAVE_FAILED = 940002;
constexpr int TEXT_SETTINGS_LOST = 940003;
constexpr int TEXT_SAVE_NOT_ALLOWED = 940004;
constexpr int TEXT_SAVE_FAILED_OTHERWISE = 940005;
constexpr int TEXT_SAVE_UNREADABLE = 940006;
constexpr int TEXT_NOT_ALLOWED_TO_READ = 940007;
constexpr int TEXT_DISK_FAILED_TO_READ = 940008;
constexpr int TEXT_SETTINGS_UNREADABLE = 940009;
constexpr int TEXT_SAVE_BY_ANOTHER_GAME = 940015;
constexpr std::string_view FILES_TAG = "<files>";

/// The text with a line for each file, and why it could not be read as far as the player can do something about it.
std::string WithUnreadableFiles(int textId, const std::vector<Files::Unreadable>& files) {
    std::string lines;
    for (const Files::Unreadable& file : files) {
        // Either permission error gets the text about access; any other error is put down to the
        // disk.
        const bool isDenied =
            file.error == std::errc::permission_denied || file.error == std::errc::operation_not_permitted;
        // The line break goes before each entry but the first, so two files give two lines with no
        // empty one at the end.
        lines += fmt::format("{}{} ({})", lines.empty() ? "" : "\n", file.path.string(),
                             GetText(isDenied ? TEXT_NOT_ALLOWED_TO_READ : TEXT_DISK_FAILED_TO_READ));
    }
    return Fwk::ReplaceAll(GetText(textId), FILES_TAG, lines);
}

}  // namespace

REGISTER(AppSaveDataWindow);

void AppSaveDataWindow::OnCreate() {
    // Only the latest failure is kept: a second one that arrives before the first is told replaces
    // it.
    AppSaveData::onSaveFailed() += Bind(this, [this](Fwk::SaveFailure failure) { m_SaveFailure = failure; });
}

void AppSaveDataWindow::OnUpdate() {
    // The exchange empties m_SaveFailure as it is read; otherwise the same toast would pop on each
    // update.
    if (m_CanTell && m_SaveFailure) Toast::instance().Pop(GetText(TextOf(*std::exchange(m_SaveFailure, {}))));
}

int AppSaveDataWindow::TextOf(Fwk::SaveFailure failure) {
    switch (failure) {
        case Fwk::SaveFailure::DiskFull: return TEXT_SAVE_FAILED;
        case Fwk::SaveFailure::NotAllowed: return TEXT_SAVE_NOT_ALLOWED;
        case Fwk::SaveFailure::AnotherGame: return TEXT_SAVE_BY_ANOTHER_GAME;
        case Fwk::SaveFailure::Other: return TEXT_SAVE_FAILED_OTHERWISE;
    }
    // Reached only by a value that matches none of the cases above.
    return TEXT_SAVE_FAILED_OTHERWISE;
}

Task AppSaveDataWindow::Tell(int textId) {
    return TellText(GetText(textId));
}

Task AppSaveDataWindow::TellText(std::string text) {
    // Completed by the window's onClosed, so a caller that awaits this task goes on only once the
    // player has closed the window. That keeps the windows of CheckCrash from overlapping.
    Awaited<> closed;
    NotificationWindow::Show({.titleMessage = GetText(TEXT_SAVE_TITLE),
                              .mainMessage = std::move(text),
                              .onClosed = closed.callback(),
                              .systemWindow = true});
    co_await closed;
}

Task AppSaveDataWindow::TellUnreadable() {
    if (const auto files = AppSaveData::unreadableFiles(); !files.empty()) {
        co_await TellText(WithUnreadableFiles(TEXT_SAVE_UNREADABLE, files));
    }
    if (const auto& settings = Preferences::unreadable())
        co_await TellText(WithUnreadableFiles(TEXT_SETTINGS_UNREADABLE, {*settings}));
}

Task AppSaveDataWindow::CheckCrash() {
    const Ref<AppSaveDataWindow> self = AppSaveData::instance().GetComponent<AppSaveDataWindow>();
    // The flag is set before the wait, so a second call made while these windows are open does not
    // tell the files again.
    if (!std::exchange(self->m_HasToldUnreadable, true)) co_await TellUnreadable();
    if (AppSaveData::isLoadLost()) co_await Tell(TEXT_SAVE_LOST);
    if (AppSaveData::isLoadCrash()) {
        co_await Tell(TEXT_SAVE_RESTORED);
        AppSaveData::SaveAll();
    }
    if (Preferences::TakeWasDamaged()) {
        co_await Tell(TEXT_SETTINGS_LOST);
        Preferences::TrySave();
    }
    // A save of start-up that failed on the writer's thread is told here, in a window, however busy the machine was.
    Fwk::SaveDataWriter::instance().Drain();
    // Leaves a tick for a failure from the drained writes to reach the listener before
    // m_SaveFailure is read.
    co_await NextTick();
    if (self->m_SaveFailure) co_await Tell(TextOf(*std::exchange(self->m_SaveFailure, {})));
    // Set last, so that a failure during the windows above waits for the check before this line
    // and does not pop as a toast.
    self->m_CanTell = true;
}

}  // namespace App

#pragma once

#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/screen_base.h"
#include "app/sequence/screen_ui_list.h"

namespace Api {
class DeviceMigration_Response_Returns;
class GetDeviceMigrationCredentials_Response_Returns;
}  // namespace Api

namespace App::UI::Option {
class UIAccountTakeoverController;
class UIWindowAccountTakeoverConfirmationController;
class UIWindowAccountTakeoverFailureController;
class UIWindowAccountTakeoverIssueController;
class UIWindowAccountTakeoverSuccessController;
}  // namespace App::UI::Option

namespace App::Sequence {

/// An account as a device migration hands it over, checked whole before anything of the old one is replaced.
struct MigratedAccount {
    std::string friendId;
    /// Material type (1 to 6) and count.
    std::vector<std::pair<int, int>> materials;
    std::string privacyPolicyVersion, termsOfServiceVersion, partnerId;
    int age = 0;
    AppSaveDataUtility::ServerAccount detail;

    /// Throws DataError for an answer that lacks the account, its friend id or a sound material.
    static MigratedAccount Check(const Api::DeviceMigration_Response_Returns* returns);
    /// Replaces the six records of the account with fresh ones that hold it, as one unit: a kill leaves the old
    /// account or the new, never a mix.
    void Store() const;
};

/// Moves an account between devices through the server: issues the credentials on the old device, and takes the
/// account over on the new one with them, rebuilding the save and starting the game again.
class OptionAccountTakeover : public ScreenBase {
    REFLECT(OptionAccountTakeover, ScreenBase)

public:
    static constexpr size_t MIN_ID_LENGTH = 10;
    static constexpr size_t MIN_CODE_LENGTH = 8;

    /// Whether typed credentials are long enough to be sent.
    static bool IsValidInput(const std::string& id, const std::string& code);

    void OnSuccessGetCredentials(const Api::GetDeviceMigrationCredentials_Response_Returns* returns);
    void OnSuccessDeviceMigration(const Api::DeviceMigration_Response_Returns* returns);

private:
    Task Setup() override;
    void OnDestroy() override;
    void OnclickIssueButton();
    void OnclickDecideButton();
    void OnClickButtonYes();
    void OnClickTakeoverSuccess();
    void GoBack();
    Task ReloadFontAndText();
    /// The request went nowhere: the error window says that the server could not be reached.
    static void ShowNoServer();

    ScreenUIList m_HandleList;
    Ref<UI::Option::UIAccountTakeoverController> m_UIAccountTakeover;
    Ref<UI::Option::UIWindowAccountTakeoverConfirmationController> m_UIWindowAccountTakeoverConfirmation;
    Ref<UI::Option::UIWindowAccountTakeoverFailureController> m_UIWindowAccountTakeoverFailure;
    Ref<UI::Option::UIWindowAccountTakeoverIssueController> m_UIWindowAccountTakeoverIssue;
    Ref<UI::Option::UIWindowAccountTakeoverSuccessController> m_UIWindowAccountTakeoverSuccess;
    std::string m_DeviceMigrationCredentialsId, m_DeviceMigrationCredentialsCode, m_DeviceMigrationCredentialsNextTime;
    bool m_IsReloading = false;
};

}  // namespace App::Sequence

#pragma once

#include "app/general/screen_base.h"
#include "app/ui/common/ui_common_widgets.h"
#include "app/ui/startup/ui_user_name_input.h"

namespace Api {
class CheckNgWord_Response_Returns;
}

namespace App::Sequence {

/// Asks for the player's name, and suggests one.
class UserNameInput : public ScreenBase {
    REFLECT(UserNameInput, ScreenBase)

public:
    static std::string GetRandomName();
    /// Has the server check the name, and goes on with it if the server allows it.
    void NetworkCheckNgWord();

private:
    Task Setup() override;
    Task CreateUI();
    void OnClickDecide();
    void OnSuccessNetworkCheckNgWord(const Api::CheckNgWord_Response_Returns* returns);
    static void Accept(const std::string& name);
    static void GoNextSequence();

    Ref<UI::Common::UICommonBackgroundController> m_UICommonBackground;
    Ref<UI::Startup::UIUserNameInputController> m_UIUserNameInput;
};

}  // namespace App::Sequence

#pragma once

#include "app/general/screen_base.h"
#include "app/network/challenge_letter_service.h"
#include "framework/resource/resource_handle.h"

namespace App::UI::ChallengeLetterBox {
class UIChallengeLetterBoxController;
class UIChallengeLetterBoxWindowDetailsWindowController;
struct ListViewItemData;
}  // namespace App::UI::ChallengeLetterBox

namespace App::UI::BeforeMatch {
class UIWindowCharaSelectController;
}

namespace App::UI::Common {
class UIWindowConfirmationController;
class UIWindowHowToPlayController;
}  // namespace App::UI::Common

namespace App::Sequence {

/// Hands the inbox answers in place of the server's, for tests: the letter answer and the senders' details, each as
/// the JSON of its message.
struct ChallengeLetterBoxBootParameter {
    static constexpr const char* KEY = "BootParameterChallengeLetterBox";

    std::string letters;
    std::string details;
};

/// The inbox of challenge letters: at most three, with the plays used and allowed. A letter's details can be read,
/// the letter disposed of, or accepted, which plays its stage against the sender's recording and comes back here.
class ChallengeLetterBox : public ScreenBase {
    REFLECT(ChallengeLetterBox, ScreenBase)

public:
    using ListViewItemData = UI::ChallengeLetterBox::ListViewItemData;

    ChallengeLetterBox();
    ~ChallengeLetterBox() override;

    void Bootstrap(const Fwk::SequenceParameters& parameters, bool forward) override;
    void ConnectFinish(const std::any& response, bool success) override;

    const std::optional<ChallengeLetterParameter>& challengeLetterParameter() const {
        return m_ChallengeLetterParameter;
    }
    int playedCount() const { return m_PlayedCount; }
    int playableCount() const { return m_PlayableCount; }
    bool isDecided() const { return m_IsDecided; }

private:
    Task Setup() override;
    void OnCreate() override;
    void OnDestroy() override;
    Task CreateUI();
    void WireWindows();

    /// Asks for the senders that are not known yet, then sets the parameter and calls back.
    void MakeChallengeLetterParameter(std::vector<ChallengeLetter> letters, Callback<> onMade = {});
    void DropIsNew(std::vector<ListViewItemData> dataList, Callback<bool> finished);
    void DeleteChallengeLetter(const ListViewItemData& data);

    void OnClickCanceled(const ListViewItemData& data);
    void OnClickDisposed(const ListViewItemData& data);
    void OnClickSubmitted(const ListViewItemData& data);
    void GoToHome();
    /// Plays the letter's stage, or says that its sport is not open.
    void NextSequence(const ListViewItemData& data);

    std::unique_ptr<ChallengeLetterService> m_Service;
    bool m_IsDecided = false;
    std::vector<Fwk::ResourceHandlePtr> m_ResourceHandles;
    int m_CreatedCount = 0;
    std::vector<std::string> m_VoiceSheets;
    std::shared_ptr<std::map<std::string, SenderDetails>> m_AccountDictionary;
    Ref<UI::ChallengeLetterBox::UIChallengeLetterBoxController> m_ChallengeLetterBox;
    Ref<UI::ChallengeLetterBox::UIChallengeLetterBoxWindowDetailsWindowController> m_DetailsWindow;
    Ref<UI::BeforeMatch::UIWindowCharaSelectController> m_CharacterSelectWindow;
    Ref<UI::Common::UIWindowConfirmationController> m_ConfirmationWindow;
    Ref<UI::Common::UIWindowHowToPlayController> m_HowToPlayWindow;
    std::optional<ChallengeLetterParameter> m_ChallengeLetterParameter;
    int m_PlayableCount = 0;
    int m_PlayedCount = 0;
};

}  // namespace App::Sequence

/*
 * Splits the challenge letter window into a model with the data of the play, a view that holds the
 * choice, and a controller that outside code talks to. Rows know the view only through the small
 * IWork interface, which keeps them free of the window's type. Outside code creates the
 * controller, calls Setup, and on the send callback can read currentUser to learn the receiver.
 * SetEnableSending can block the button meanwhile, and OpenSendingResult shows the outcome in a
 * separate controller that closes on its own.
 */
#pragma once

#include "app/data/stage_work.h"
#include "app/ui/common/icons/ui_common_icon_profile.h"
#include "app/ui/common/ui_element.h"
#include "app/ui/sports/result/challenge_letter_user.h"
#include "framework/resource/resource_handle.h"

namespace Engine {
class Button;
}

namespace App::UI::Common {
class UICommonIconChrController;
class UICommonIconNationalFlagController;
class UICommonScrollView;
}  // namespace App::UI::Common

namespace App::UI::Sports::Results {

/// One receiver in a list of the sending window. Its check mark follows the window's choice.
class UISportsResultSendingChallengeLetterItem : public Component {
    REFLECT(UISportsResultSendingChallengeLetterItem, Component,
            FIELDS(m_TextUserName, m_TextTitle, m_TextZor, m_TextLastPlayDate, m_NodeCheckMark, m_ProfileIcon,
                   m_NationalFlag))

public:
    /// The window, which knows whom it has chosen.
    class IWork {
    public:
        virtual ~IWork() = default;
        // Compares whole users and not positions, so a user who is in both lists is marked in
        // both.
        virtual bool IsSelected(const ChallengeLetterUser& user) const = 0;
    };

    // May be called again on the same row to show another user. A null `work` leaves the row
    // unmarked.
    void Setup(const ChallengeLetterUser& user, const IWork* work,
               Ref<Common::UICommonIconProfileController::ILoader> loader);
    // Refers to the row's own copy, which the next Setup overwrites, so a caller that keeps the
    // user must copy it.
    const ChallengeLetterUser& user() const { return m_User; }

private:
    void OnUpdate() override;

    ChallengeLetterUser m_User;
    // Becomes true with the first Setup, which alone writes the check mark directly.
    bool m_IsInitialized = false;
    /// The window that owns the list, and so outlives its items.
    const IWork* m_Work = nullptr;
    // The state last shown by the check mark. The choice itself belongs to the window.
    bool m_IsSelected = false;
    Ref<Label> m_TextUserName, m_TextTitle, m_TextZor, m_TextLastPlayDate;
    Ref<GameObject> m_NodeCheckMark;
    Ref<Common::UICommonIconProfileController> m_ProfileIcon;
    Ref<Common::UICommonIconNationalFlagController> m_NationalFlag;
};

// Supplies the model and view types that the controller below names as its base arguments. The
// labels lie in the controller itself.
UI_PLAIN_PARTS(UISportsResultSendingChallengeLetterResult);

/// What a sent letter earned: the TP before and after, and the letters sent of those allowed. It closes once.
class UISportsResultSendingChallengeLetterResultController
    : public UIController<UISportsResultSendingChallengeLetterResultModel,
                          UISportsResultSendingChallengeLetterResultView> {
    REFLECT(UISportsResultSendingChallengeLetterResultController, UIBase,
            FIELDS(m_TextAcquisitionTp, m_TextPrevTp, m_TextCurrentTp, m_TextMaxSendableLetters, m_TextSentLetters),
            METHODS(OnClickClose))

public:
    // Call it before each opening: it fills the labels and lets the panel be closed again.
    void Setup(int prevTp, int currentTp, int sentLetters, int maxSendableLetters, Callback<> onClosed);
    void OnClickClose();

private:
    // True once the close button was pressed, until the next Setup.
    bool m_Decided = false;
    Callback<> m_OnClosed;
    Ref<Label> m_TextAcquisitionTp, m_TextPrevTp, m_TextCurrentTp, m_TextMaxSendableLetters, m_TextSentLetters;
};

// Plain data without change callbacks: the view reads it during its setup, and a later change does
// not show until the view is set up again.
class UISportsResultSendingChallengeLetterModel : public Component {
    REFLECT(UISportsResultSendingChallengeLetterModel, Component)

public:
    void Setup(std::vector<ChallengeLetterUser> friends, std::vector<ChallengeLetterUser> randoms,
               const StageWork& stage, int characterId, int userPoint);

    int userCharacterId = 0;
    std::string sportName, stageName;
    /// The player's score, in the sport's ranking format.
    std::string strPoint;
    // Empty until Setup has been given a stage.
    std::optional<StageWork> stageWork;
    std::vector<ChallengeLetterUser> friendUsers, randomUsers;
};

// Holds the choice and both lists, and hands itself to the rows as the IWork that they ask.
class UISportsResultSendingChallengeLetterView : public UIView<UISportsResultSendingChallengeLetterModel>,
                                                 public UISportsResultSendingChallengeLetterItem::IWork {
    REFLECT(UISportsResultSendingChallengeLetterView, Component,
            FIELDS(m_TextStage, m_TextSport, m_ButtonSendingChallengeLetter, m_NodeNoFriendUsers, m_NodeNoRandomUsers,
                   m_SendingResult, m_ButtonTweens, m_UserSetting, m_FriendUserListSetting, m_RandomUserListSetting),
            METHODS(OnClickCancel, OnClickSendChallenge, OnClickRandomTab, OnClickFriendTab))

public:
    // Filled by the controller in its Setup, which passes the clicks on to its own callbacks of
    // the same names.
    Callback<> onClickCancel, onClickSendChallenge;

    // Refers to the live choice, which changes with the next tap. It is empty while nobody is
    // chosen.
    const std::optional<ChallengeLetterUser>& currentUser() const { return m_CurrentUser; }
    bool IsSelected(const ChallengeLetterUser& user) const override { return m_CurrentUser == user; }
    // A second condition beside the choice: enabling has no visible effect until a user is chosen.
    void SetEnableSending(bool enable);
    Ref<UISportsResultSendingChallengeLetterResultController> sendingResult() const { return m_SendingResult; }
    void OnSelect(const ChallengeLetterUser& user);

private:
    // The player's own side of the window: the character used and the score made.
    struct UserSetting {
        REFLECT_RECORD(FIELDS(m_Icon, m_TextCharacterName, m_TextScore))
        Ref<Common::UICommonIconChrController> m_Icon;
        Ref<Label> m_TextCharacterName, m_TextScore;
    };

    /// One tab's list of receivers.
    struct UserListSetting {
        REFLECT_RECORD(FIELDS(m_NodeTab, m_NodeScroll, m_ImageTabBG, m_ScrollView, m_ActiveTabColor,
                              m_DeactiveTabColor))
        void Setup(std::vector<ChallengeLetterUser> users, const UISportsResultSendingChallengeLetterItem::IWork* work,
                   Ref<Common::UICommonIconProfileController::ILoader> loader,
                   Callback<const ChallengeLetterUser&> onSelect);
        void SetActive(bool active) const;
        void OnInitializeItem(Ref<RectTransform> item, int realIndex) const;
        void OnTap(Ref<GameObject> row) const;

        // Called with the user of a tapped row; the view binds it to OnSelect for both lists.
        Callback<const ChallengeLetterUser&> onSelectUser;
        // The same loader serves both lists. The view owns it, and a list only refers to it.
        Ref<Common::UICommonIconProfileController::ILoader> m_ProfileIconLoader;
        const UISportsResultSendingChallengeLetterItem::IWork* m_Work = nullptr;
        // The list's own copy of the users. A row's real index is an index into it, so its size
        // must match the count given to the scroll view.
        std::vector<ChallengeLetterUser> m_Users;
        Ref<GameObject> m_NodeTab, m_NodeScroll;
        Ref<Image> m_ImageTabBG;
        Ref<Common::UICommonScrollView> m_ScrollView;
        // Both colours start as opaque white, so the tabs differ in colour only once these fields
        // are set to other values.
        Color m_ActiveTabColor = Color(1, 1, 1, 1);
        Color m_DeactiveTabColor = Color(1, 1, 1, 1);
        bool m_IsActive = false;
    };

    void OnEnable() override;
    void OnSetup() override;
    void UpdateSendButton();
    void OnClickCancel();
    void OnClickSendChallenge();
    void OnClickRandomTab();
    void OnClickFriendTab();

    std::optional<ChallengeLetterUser> m_CurrentUser;
    // Starts true, so a window whose user never calls SetEnableSending can still send.
    bool m_EnableSending = true;
    // Made together with the view and owned by it, because the rows of both lists are given
    // references to it.
    std::unique_ptr<Common::ProfileIconLoader> m_ProfileIconLoader = std::make_unique<Common::ProfileIconLoader>();
    Ref<Label> m_TextStage, m_TextSport;
    Ref<Button> m_ButtonSendingChallengeLetter;
    /// Say why a list is empty.
    Ref<GameObject> m_NodeNoFriendUsers, m_NodeNoRandomUsers;
    Ref<UISportsResultSendingChallengeLetterResultController> m_SendingResult;
    std::vector<Ref<Fwk::TweenGroup>> m_ButtonTweens;
    UserSetting m_UserSetting;
    UserListSetting m_FriendUserListSetting, m_RandomUserListSetting;
};

/// Picks the receiver of this play as a challenge letter: a friend, or one of up to ten players drawn by the server.
class UISportsResultSendingChallengeLetterController
    : public UIController<UISportsResultSendingChallengeLetterModel, UISportsResultSendingChallengeLetterView> {
    REFLECT(UISportsResultSendingChallengeLetterController, UIBase)

public:
    // The template that Create loads.
    static constexpr const char* PATH = "Prefabs/UI/Sports/Result/UISportsResultSendingChallengeLetter";

    static Fwk::ResourceHandlePtr Create(int layerNo,
                                         Callback<Ref<UISportsResultSendingChallengeLetterController>> onFinish);
    // Takes both by reference, so the caller's controller reference is null afterwards.
    static void Destory(Ref<UISportsResultSendingChallengeLetterController>& controller,
                        Fwk::ResourceHandlePtr& handle);

    // Read at the moment of the click, because the view is bound to the private methods below and
    // not to these. They can therefore be set or replaced after Setup.
    Callback<> onClickCancel, onClickSendChallenge;

    void Setup(std::vector<ChallengeLetterUser> friendUsers, std::vector<ChallengeLetterUser> randomUsers,
               const StageWork& stageWork, int userCharacterId, int userPoint);
    void OpenSendingResult(int prevTp, int currentTp, int sentLetters, int maxSendableLetters, Callback<> onClosed);
    void SetEnableSending(bool enable) { m_View->SetEnableSending(enable); }
    const std::optional<ChallengeLetterUser>& currentUser() const { return m_View->currentUser(); }

private:
    void OnCreate() override { UIBase::OnCreate(); }
    void OnClickCancel() { onClickCancel(); }
    void OnClickSendChallenge() { onClickSendChallenge(); }
};

}  // namespace App::UI::Sports::Results

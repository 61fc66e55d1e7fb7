/*
 * Declares the challenge letter inbox, its rows and the window with one letter's details. A
 * ListViewItemData carries each letter through them: Convert makes the rows from the sequence
 * parameter, a row hands its data to its click callbacks, and the details window keeps a copy from
 * Initialize. The player's decision leaves that window as a canceled, disposed or submitted
 * callback with the same data. The character select, confirmation and how-to-play windows come in
 * through setters and must be set before the buttons that use them are clicked.
 */
#pragma once

#include "app/data/alias/character_alias.h"
#include "app/network/challenge_letter_service.h"
#include "app/ui/common/ui_element.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"

namespace Engine {
class Button;
}

namespace App::UI::Common {
// Forward declarations are enough for the Ref members below; a source file that calls into these
// controllers has to include their own headers.
class UICommonBackButtonController;
class UICommonCloseButtonController;
class UICommonIconProfileController;
class UICommonIconNationalFlagController;
class UICommonIconChrSilhouetteController;
class UICommonIconPictgramController;
class UIWindowConfirmationController;
class UIWindowHowToPlayController;
}  // namespace App::UI::Common

namespace App::UI::BeforeMatch {
class UIWindowCharaSelectController;
}

namespace App::UI::ChallengeLetterBox {

/// One row of the inbox: a letter as it is shown.
struct ListViewItemData {
    int id = 0;
    int zorCodeId = 0;
    int profileIconId = 0;
    // Cast to SportsAlias::Id wherever the sport's names, save data or characters are looked up,
    // so it has to hold a value of that enum.
    int sportsId = 0;
    int stageGrade = 0;
    // Key into the stage master data. An id without a record is treated as a normal stage when the
    // details picture is chosen.
    int stageId = 0;
    std::string accountId;
    /// The expiry, Unix milliseconds in decimal.
    std::string date;
    std::string accountCreateDate;
    // Used twice in the details window: it selects the flag and is also shown as text.
    std::string zorCode;
    std::string matchId;
    std::string playerName;
    std::string record;
    std::string sportsName;
    std::string stageName;
    std::string titleName;
    /// Recorded with another ghost-data version than the sport's.
    bool isCorrupted = false;
    bool isNew = false;
};

/// The text of a letter's expiry, `remaining` milliseconds ahead: its date in Japan past a day, the hours left within
/// one, and "expired" after.
std::string ExpiryText(int64_t expireUnixTime, int64_t remaining);

/// One letter's row: sender, challenge, expiry and marks, with its details and dispose buttons.
class ChallengeLetterBoxListViewItem : public Component {
    REFLECT(ChallengeLetterBoxListViewItem, Component,
            FIELDS(m_CorruptedIconRoot, m_IsNewRoot, m_ImageFlag, m_TextDate, m_TextZorCode, m_TextPlayerName,
                   m_TextRecord, m_TextSportsName, m_TextStageName, m_TextTitleName, m_ProfileIcon),
            METHODS(OnClickDetailsWindow, OnClickDispose))

public:
    // Both pass a reference to the row's own m_Data, not a copy, so a handler that keeps the
    // letter beyond the call has to copy it.
    Callback<const ListViewItemData&> detailsButtonClicked, disposeButtonClicked;

    void Setup(const ListViewItemData& data);
    const ListViewItemData& data() const { return m_Data; }

private:
    void OnUpdate() override;
    void UpdateDate();
    void OnClickDetailsWindow() { detailsButtonClicked(m_Data); }
    void OnClickDispose() { disposeButtonClicked(m_Data); }

    Ref<GameObject> m_CorruptedIconRoot, m_IsNewRoot;
    Ref<Common::UICommonIconNationalFlagController> m_ImageFlag;
    Ref<Label> m_TextDate, m_TextZorCode, m_TextPlayerName, m_TextRecord, m_TextSportsName, m_TextStageName,
        m_TextTitleName;
    Ref<Common::UICommonIconProfileController> m_ProfileIcon;
    ListViewItemData m_Data;
    int64_t m_UnixTime = 0;
    std::string m_ShownDate;
};

class UIChallengeLetterBoxModel : public Component {
    REFLECT(UIChallengeLetterBoxModel, Component)

public:
    /// The rows of the letters, in order.
    static std::vector<ListViewItemData> Convert(const Sequence::ChallengeLetterParameter& parameter);

    std::vector<ListViewItemData> dataList;
    int playableCount = 0;
    int playedCount = 0;
};

class UIChallengeLetterBoxView : public UIView<UIChallengeLetterBoxModel> {
    REFLECT(UIChallengeLetterBoxView, Component, FIELDS(m_ListViewItems, m_Empties, m_TextPlayCount, m_BackButton))

public:
    void Refresh();
    const std::vector<Ref<ChallengeLetterBoxListViewItem>>& items() const { return m_ListViewItems; }
    Ref<Common::UICommonBackButtonController> backButton() const { return m_BackButton; }

private:
    std::vector<Ref<ChallengeLetterBoxListViewItem>> m_ListViewItems;
    std::vector<Ref<GameObject>> m_Empties;
    Ref<Label> m_TextPlayCount;
    Ref<Common::UICommonBackButtonController> m_BackButton;
};

class UIChallengeLetterBoxWindowDetailsWindowController;

/// The inbox: up to three letter rows over empty slots, and the plays used and allowed.
class UIChallengeLetterBoxController : public UIController<UIChallengeLetterBoxModel, UIChallengeLetterBoxView> {
    REFLECT(UIChallengeLetterBoxController, UIBase)

public:
    // Being inline, the address can be defined in the header and still be one object across all
    // source files that include it.
    static inline const AssetAddress PATH =
        AssetAddress::Of<Template>("Prefabs/UI/ChallengeLetterBox/UIChallengeLetterBox");

    Callback<const ListViewItemData&> canceled, disposed, submitted;
    Callback<> closed;

    void Initialize(const Sequence::ChallengeLetterParameter& parameter, int playedCount, int playableCount);
    void UpdateWindow(const Sequence::ChallengeLetterParameter& parameter);
    void RefreshList() { m_View->Refresh(); }
    // Hands out the model's own vector, so edits change the inbox itself. Editing it draws
    // nothing; call RefreshList afterwards.
    std::vector<ListViewItemData>& dataList() { return m_Model->dataList; }
    void SetConfirmationWindow(Ref<Common::UIWindowConfirmationController> window) { m_ConfirmationWindow = window; }
    void SetDetailsWindow(Ref<UIChallengeLetterBoxWindowDetailsWindowController> window);

private:
    void OnClickDetailsWindow(const ListViewItemData& data);
    void OnClickDispose(const ListViewItemData& data);

    Ref<Common::UIWindowConfirmationController> m_ConfirmationWindow;
    Ref<UIChallengeLetterBoxWindowDetailsWindowController> m_DetailsWindow;
};

class UIChallengeLetterBoxWindowDetailsWindowModel : public Component {
    REFLECT(UIChallengeLetterBoxWindowDetailsWindowModel, Component)

public:
    /// The fixed character, or the one last chosen for the sport once the stage is cleared, or its first.
    CharacterAlias::Id GetCharacterId() const;

    ListViewItemData data;
    // None leaves the choice to the player. Any other value overrides the saved choice and cuts
    // the character select window down to one slot.
    CharacterAlias::Id fixedCharacterId = CharacterAlias::Id::None;
    std::vector<int> playableCharacterIds;
};

class UIChallengeLetterBoxWindowDetailsWindowView : public UIView<UIChallengeLetterBoxWindowDetailsWindowModel> {
    REFLECT(UIChallengeLetterBoxWindowDetailsWindowView, Component,
            FIELDS(m_ImageFlag, m_RawImageSports, m_TextZorCode, m_TextPlayerName, m_TextRecord, m_TextSportsGrade,
                   m_TextSportsName, m_TextStageName, m_TextTitleName, m_CloseButton, m_CharacterIcon, m_PictgramIcon,
                   m_ProfileIcon, m_NodeCorrupted))

public:
    // Asks GetCharacterId anew on each call, so calling it after a choice has been saved is enough
    // to bring the character icon up to date.
    void Refresh();
    // Kept apart from Refresh because the texture arrives later, when its load has finished.
    void ShowPicture(std::shared_ptr<Texture> texture);
    Ref<Common::UICommonCloseButtonController> closeButton() const { return m_CloseButton; }

private:
    Ref<Common::UICommonIconNationalFlagController> m_ImageFlag;
    Ref<RawImage> m_RawImageSports;
    Ref<Label> m_TextZorCode, m_TextPlayerName, m_TextRecord, m_TextSportsGrade, m_TextSportsName, m_TextStageName,
        m_TextTitleName;
    Ref<Common::UICommonCloseButtonController> m_CloseButton;
    Ref<Common::UICommonIconChrSilhouetteController> m_CharacterIcon;
    Ref<Common::UICommonIconPictgramController> m_PictgramIcon;
    Ref<Common::UICommonIconProfileController> m_ProfileIcon;
    Ref<GameObject> m_NodeCorrupted;
};

/// A letter's details: sender, stage, record and difficulty, and the character to play; accept, dispose, choose the
/// character, read the rules, or close.
class UIChallengeLetterBoxWindowDetailsWindowController
    : public UIController<UIChallengeLetterBoxWindowDetailsWindowModel, UIChallengeLetterBoxWindowDetailsWindowView> {
    REFLECT(UIChallengeLetterBoxWindowDetailsWindowController, UIBase,
            METHODS(OnClickDecide, OnClickDispose, OnClickCharacterSelect, OnClickHelp))

public:
    static inline const AssetAddress PATH = AssetAddress::Of<Template>(
        "Prefabs/UI/ChallengeLetterBox/Window/DetailsWindow/UIChallengeLetterBoxWindowDetailsWindow");

    // Each is raised before the window starts to close, while the model still holds the letter:
    // canceled by the close button, disposed by a yes in the confirmation, and submitted by
    // accepting a letter that is not corrupted.
    Callback<const ListViewItemData&> canceled, disposed, submitted;
    // Raised ahead of the one-time callback passed to Open or Close, so permanent listeners hear
    // of the change first.
    Callback<> closed, opened;

    // Can be called again for another letter: the earlier picture is unloaded, and a load still
    // running for it no longer reaches the view.
    void Initialize(const ListViewItemData& data, CharacterAlias::Id fixedCharacterId);
    void Open(Callback<> onOpened = {}) override;
    void Close(Callback<> onClosed = {}) override;
    void SetCharacterSelectWindow(Ref<BeforeMatch::UIWindowCharaSelectController> window) {
        m_CharacterSelectWindow = window;
    }
    void SetConfirmationWindow(Ref<Common::UIWindowConfirmationController> window) { m_ConfirmationWindow = window; }
    void SetHowToPlayWindow(Ref<Common::UIWindowHowToPlayController> window) { m_HowToPlayWindow = window; }

private:
    void OnDestroy() override;
    // Takes the address by value because the coroutine is suspended while loading, when a caller's
    // temporary string would be gone.
    Task LoadPicture(std::string address);
    void OnClickDecide();
    void OnClickDispose();
    void OnClickCharacterSelect();
    void OnClickHelp();
    // On yes, runs `onYes`, then closes the confirmation and after it this window. On no, only the
    // confirmation closes and the letter stays open.
    void AskConfirmation(int textId, Callback<> onYes);

    Ref<BeforeMatch::UIWindowCharaSelectController> m_CharacterSelectWindow;
    Ref<Common::UIWindowConfirmationController> m_ConfirmationWindow;
    Ref<Common::UIWindowHowToPlayController> m_HowToPlayWindow;
    // Handle of the picture requested last. Besides owning up to the unload, it tells a finished
    // load whether it is still the current one.
    Fwk::ResourceHandlePtr m_ResourceHandle;
};

}  // namespace App::UI::ChallengeLetterBox

/*
 * Declares the athlete window with its model, view and controller. Slot indices tie it together:
 * the character list, the icon buttons and the two indices in the model count the same way, while
 * the large pictures go by character id. The owner fills the window through Setup and the setters,
 * opens it, and hears back through three click callbacks. The icon buttons are given the window as
 * their strategy, and IsSelected tells which slot is being looked at.
 */
#pragma once

#include "app/ui/sports_before/ui_chara_select_parts.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"

namespace masterData {
class characterParameterRecord;
}

namespace App::Sports {
class CharacterVoiceSetting;
}

namespace App::UI::Common {
class UICommonCloseButtonController;
class UICommonIconPictgramController;
}  // namespace App::UI::Common

namespace App::UI::BeforeMatch {

/// One character that can be chosen for a sport.
class CharacterData {
public:
    // Keeps the address of the record, not a copy, so the record has to outlive this object and
    // must not be a temporary.
    explicit CharacterData(const masterData::characterParameterRecord& record) : m_ParameterRecord(&record) {}
    const masterData::characterParameterRecord& parameterRecord() const { return *m_ParameterRecord; }

private:
    const masterData::characterParameterRecord* m_ParameterRecord = nullptr;
};

class UIWindowCharaSelectModel : public Component {
    REFLECT(UIWindowCharaSelectModel, Component)

public:
    Callback<int> onInitialize, onChangeSelectedCharacterIndex;
    Callback<> onChangeSportsId, onChangeTextSportsName, onChangeMaxCharacterCount, onChangeTextCharacterName,
        onChangeCurrentCharacterIndex;

    Observable<int> sportsId{onChangeSportsId, -1};
    Observable<std::string> textSportsName{onChangeTextSportsName};
    Observable<int> maxCharacterCount{onChangeMaxCharacterCount, -1};
    Observable<std::string> textCharacterName{onChangeTextCharacterName};

    void Initialize(std::vector<CharacterData> characterData, int currentIndex);
    // Throws on an index outside the list, which includes the -1 held before Initialize.
    const masterData::characterParameterRecord& record(int index) const {
        return m_CharacterData.at(index).parameterRecord();
    }

    /// The character being looked at, and the one decided on.
    int selectedCharacterIndex() const { return m_SelectedCharacterIndex; }
    int currentCharacterIndex() const { return m_CurrentCharacterIndex; }
    int selectedCharacterId() const;
    void SetSelectedCharacterIndex(int index);
    /// Makes the selected character the current one; false when it was already.
    bool Decide();

private:
    // In slot order, because the indices of the icon buttons are used to look up records here.
    std::vector<CharacterData> m_CharacterData;
    int m_SelectedCharacterIndex = -1;
    int m_CurrentCharacterIndex = -1;
};

class UIWindowCharaSelectView : public UIView<UIWindowCharaSelectModel> {
    REFLECT(UIWindowCharaSelectView, Component,
            FIELDS(m_ImageCharacter, m_TextSportsName, m_IconCharacter, m_TextCharacterName))

public:
    void ShowCharacter(int characterId) { ShowOnly(m_ImageCharacter, characterId); }

private:
    void OnSetup() override;
    void OnUpdateMaxCharacterCount();

    /// By character id.
    std::vector<Ref<GameObject>> m_ImageCharacter;
    /// The slots of the row, evenly spaced.
    std::vector<Ref<RectTransform>> m_IconCharacter;
    // Distance between neighbouring slots, measured in OnSetup and used to centre the row for a
    // given count.
    float m_IconPitch = 0;
    Ref<Label> m_TextSportsName, m_TextCharacterName;
};

/// The window in which the player compares a sport's athletes and picks one. Indices are the sport's slots.
class UIWindowCharaSelectController : public UIController<UIWindowCharaSelectModel, UIWindowCharaSelectView>,
                                      public CharaSelectStrategyWork {
    REFLECT(UIWindowCharaSelectController, UIBase,
            FIELDS(m_IconPictgram, m_IconButtons, m_Parameters, m_SpActions, m_SelectVoice, m_DecideVoice,
                   m_CloseButton),
            METHODS(OnClickButtonDecide))

public:
    static inline const AssetAddress PATH = AssetAddress::Of<Template>("Prefabs/UI/SportsBefore/UIWindowCharaSelect");

    // Called with the slot on each tap, before the selection moves, so IsSelected still answers
    // for the old slot.
    Callback<int> onClickButtonCharaSelect;
    /// Called only when the choice has changed.
    Callback<int> onClickButtonDecide;
    Callback<> onClickButtonClose;

    // Needed before Open. It sets the parameter titles; the values and the picture are filled in
    // when the window opens.
    void Setup(std::vector<CharacterData> characterData, int currentIndex) {
        m_Model->Initialize(std::move(characterData), currentIndex);
    }
    /// Starts from the character last decided on.
    void Open(Callback<> opened = {}) override;
    // Compares with the slot being looked at, not the one decided on, so the answer follows the
    // taps before anything is decided.
    bool IsSelected(int index) const override { return index == m_Model->selectedCharacterIndex(); }

    void SetMaxCharacterCount(int count) { m_Model->maxCharacterCount.Set(count); }
    void SetSportsId(int id) { m_Model->sportsId.Set(id); }
    void SetTextSportsName(std::string text) { m_Model->textSportsName.Set(std::move(text)); }
    // The index has to be that of an icon button, or the access throws; it is not checked against
    // the character list.
    void SetTextCharaSelect(int index, std::string text) { m_IconButtons.at(index)->SetText(std::move(text)); }
    void SetIconCharacter(int index, int id) { m_IconButtons.at(index)->SetCharacterId(id); }
    void SetIconCharacter(int index, CharacterAlias::Id id) { SetIconCharacter(index, ToInt(id)); }
    void SetIconSilhouette(int index, bool isOn) { m_IconButtons.at(index)->SetIsSilhouette(isOn); }

private:
    /// Stands for what is not unlocked yet.
    static constexpr int s_TextQuestionMarkIndex = 1140;

    void OnCreate() override;
    void OnInitialize(int index);
    void ChangeSelectCharacter(int index);
    static void ShowSpAction(UICharaSelectSpActionController& panel, int spActionId);
    void PlayVoice(const App::Sports::CharacterVoiceSetting& setting) const;

    void OnClickButtonFuncCharaSelect(int index);
    void OnClickButtonDecide();
    void OnClickButtonFuncClose();

    Ref<Common::UICommonIconPictgramController> m_IconPictgram;
    std::vector<Ref<UICharaSelectIconButtonController>> m_IconButtons;
    // Five, to match the five parameter titles and values that the controller reads from a row.
    std::array<Ref<UICharaSelectParameterController>, 5> m_Parameters;
    std::array<Ref<UICharaSelectSpActionController>, 2> m_SpActions;
    // Both are dereferenced when their buttons are handled, so both have to be set before a click.
    std::shared_ptr<App::Sports::CharacterVoiceSetting> m_SelectVoice, m_DecideVoice;
    Ref<Common::UICommonCloseButtonController> m_CloseButton;
};

}  // namespace App::UI::BeforeMatch

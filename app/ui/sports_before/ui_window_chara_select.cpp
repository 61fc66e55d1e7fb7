/*
 * Runs the window for picking an athlete: the model tracks the slot being looked at apart from the
 * slot decided on, and the controller fills the panel from the record of the one looked at. A tap
 * moves the selection, whose change callback redraws the name, picture, parameters and sp actions.
 * The decide button copies the selection to the current slot, reports a real change and closes;
 * the close button leaves the current slot alone. Setup has to come before Open, because Open
 * reads a record, which throws on an empty list.
 */
#include "app/ui/sports_before/ui_window_chara_select.h"

#include "app/data/character_data_utility.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/sound/character_voice.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/common/ui_common_widgets.h"
#include "schema/master_data/character.pb.h"
#include "schema/master_data/sp_action.pb.h"

namespace App::UI::BeforeMatch {

REGISTER_UI(UIWindowCharaSelect);

void UIWindowCharaSelectModel::Initialize(std::vector<CharacterData> characterData, int currentIndex) {
    m_CharacterData = std::move(characterData);
    m_SelectedCharacterIndex = m_CurrentCharacterIndex = currentIndex;
    onInitialize(currentIndex);
}

int UIWindowCharaSelectModel::selectedCharacterId() const {
    return record(m_SelectedCharacterIndex).characterid();
}

void UIWindowCharaSelectModel::SetSelectedCharacterIndex(int index) {
    // The exchange stores the index and gives back the old one: from 0 to 2 reports 2, and 2 again
    // reports nothing.
    if (std::exchange(m_SelectedCharacterIndex, index) != index) onChangeSelectedCharacterIndex(index);
}

bool UIWindowCharaSelectModel::Decide() {
    // With current 0 and selected 2, the first call moves current to 2 and returns true, and a
    // second returns false.
    if (m_CurrentCharacterIndex == m_SelectedCharacterIndex) return false;
    m_CurrentCharacterIndex = m_SelectedCharacterIndex;
    onChangeCurrentCharacterIndex();
    return true;
}

void UIWindowCharaSelectView::OnSetup() {
    m_Model->onChangeTextSportsName = ShowTextIn(m_TextSportsName, m_Model->textSportsName);
    m_Model->onChangeTextCharacterName = ShowTextIn(m_TextCharacterName, m_Model->textCharacterName);
    m_Model->onChangeMaxCharacterCount = Bind(this, &UIWindowCharaSelectView::OnUpdateMaxCharacterCount);
    // The pitch comes from the layout of the first two slots, so the row needs at least two.
    m_IconPitch = m_IconCharacter.at(1)->anchoredPosition().x - m_IconCharacter.at(0)->anchoredPosition().x;
}

void UIWindowCharaSelectView::OnUpdateMaxCharacterCount() {
    const int count = m_Model->maxCharacterCount();
    for (int index = 0; const Ref<RectTransform>& slot : m_IconCharacter) {
        // Centres the shown slots on 0: with a pitch of 100, a count of 3 gives -100, 0 and 100,
        // and a count of 4 gives -150, -50, 50 and 150.
        slot->SetAnchoredPosition({m_IconPitch * (index - (count - 1) * 0.5f), slot->anchoredPosition().y});
        slot->gameObject()->SetActive(index++ < count);
    }
}

void UIWindowCharaSelectController::OnCreate() {
    UIController::OnCreate();
    m_Model->onInitialize = Bind(this, &UIWindowCharaSelectController::OnInitialize);
    m_Model->onChangeSelectedCharacterIndex = Bind(this, &UIWindowCharaSelectController::ChangeSelectCharacter);
    m_Model->onChangeSportsId = Bind(this, [this] { m_IconPictgram->SetSportsId(m_Model->sportsId()); });
    m_CloseButton->onClickButton = Bind(this, &UIWindowCharaSelectController::OnClickButtonFuncClose);
    for (int index = 0; const auto& button : m_IconButtons) {
        button->SetIndex(index++);
        button->SetWork(this);
        button->onClickButton = Bind(this, &UIWindowCharaSelectController::OnClickButtonFuncCharaSelect);
    }
}

void UIWindowCharaSelectController::Open(Callback<> opened) {
    m_Model->SetSelectedCharacterIndex(m_Model->currentCharacterIndex());
    // Needed besides the line above, which reports nothing when the index is unchanged, as on the
    // first opening after Setup.
    ChangeSelectCharacter(m_Model->currentCharacterIndex());
    PlaySound(UISound::WindowOpen);
    UIController::Open(std::move(opened));
}

void UIWindowCharaSelectController::OnInitialize(int index) {
    const auto& row = m_Model->record(index);
    const std::array titles{row.parameternametextid1(), row.parameternametextid2(), row.parameternametextid3(),
                            row.parameternametextid4(), row.parameternametextid5()};
    // Titles come from the starting character's row alone and stay when another is selected, so
    // the rows need matching parameter names.
    for (size_t i = 0; i < titles.size(); ++i) m_Parameters[i]->SetTextTitle(GetText(titles[i]));
}

void UIWindowCharaSelectController::ChangeSelectCharacter(int index) {
    const auto& row = m_Model->record(index);
    m_Model->textCharacterName.Set(CharacterDataUtility::GetJapanName(CharacterAlias::Id(row.characterid())));
    m_View->ShowCharacter(row.characterid());
    const std::array values{row.parameter1(), row.parameter2(), row.parameter3(), row.parameter4(), row.parameter5()};
    for (size_t i = 0; i < values.size(); ++i) m_Parameters[i]->SetValue(values[i]);
    ShowSpAction(*m_SpActions[0], row.spactionid1());
    ShowSpAction(*m_SpActions[1], row.spactionid2());
}

void UIWindowCharaSelectController::ShowSpAction(UICharaSelectSpActionController& panel, int spActionId) {
    panel.SetActive(spActionId != 0);
    // Id 0 means no action, so the lookup below must not be reached.
    if (spActionId == 0) return;
    const auto& action = MasterDataManager::instance().spAction().GetRecord(spActionId);
    const bool isUnlocked = AppSaveDataUtility::IsUnlockSpAction(spActionId);
    panel.SetTextTitle(GetText(isUnlocked ? action.nametextid() : s_TextQuestionMarkIndex));
    panel.SetTextDescription(GetText(isUnlocked ? action.actiontextid() : s_TextQuestionMarkIndex));
}

void UIWindowCharaSelectController::PlayVoice(const App::Sports::CharacterVoiceSetting& setting) const {
    const int id = m_Model->selectedCharacterId();
    App::Sports::CharacterUtility::PlayCharacterVoice(setting.GetVoiceId(id), CharacterAlias::Id(id));
}

void UIWindowCharaSelectController::OnClickButtonFuncCharaSelect(int index) {
    // The listener runs before the selection moves, and a tap on the selected slot still calls it
    // and plays the voice.
    onClickButtonCharaSelect(index);
    m_Model->SetSelectedCharacterIndex(index);
    PlayVoice(*m_SelectVoice);
}

void UIWindowCharaSelectController::OnClickButtonDecide() {
    if (!AcceptClick(UISound::Decide)) return;
    // Choosing the current character again skips the callback, but the voice still plays and the
    // window closes.
    if (m_Model->Decide()) onClickButtonDecide(m_Model->currentCharacterIndex());
    PlayVoice(*m_DecideVoice);
    Close();
}

void UIWindowCharaSelectController::OnClickButtonFuncClose() {
    onClickButtonClose();
    Close();
}

}  // namespace App::UI::BeforeMatch

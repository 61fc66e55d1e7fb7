/*
 * Carries the values of the before-match screen from its controllers through observable models to
 * the labels and buttons. Texts pass through a map in the model that drops repeats, while numbers
 * and switches go through observables whose callbacks are bound during setup. Record icons, the
 * chosen athlete, the sport and the back button skip the model and are set straight on their
 * widgets. The background picture loads on its own, and its handle is given back when its
 * controller is destroyed.
 */
#include "app/ui/sports_before/ui_sports_before.h"

#include "app/data/sports_data_utility.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/common/ui_common_widgets.h"
#include "engine/canvas/button.h"

namespace App::UI::BeforeMatch {
namespace {

// With an id below 1 the icon is only hidden and keeps the character it had.
void ShowCharacter(Common::UICommonIconChrController& icon, int id) {
    icon.SetActive(id > 0);
    if (id > 0) icon.SetCharacterId(id);
}

void ShowFlag(Common::UICommonIconNationalFlagController& flag, int id) {
    flag.SetActive(id > 0);
    if (id > 0) flag.SetZorCode(id);
}

}  // namespace

std::string_view GradeStars(int grade) {
    static constexpr std::array GRADES{"", "★☆☆☆☆", "★★☆☆☆", "★★★☆☆", "★★★★☆", "★★★★★"};
    // The clamp keeps the index inside the six entries: 7 gives five stars, and -1 gives the empty
    // entry.
    return GRADES[Clamp(grade, 0, int(GRADES.size()) - 1)];
}

REGISTER_UI(UISportsBefore);
REGISTER_UI(UISportsBeforeBackGround);

void UISportsBeforeModel::SetText(TextType type, const std::string& text) {
    const auto [entry, isFirst] = m_Texts.try_emplace(type, text);
    // A first text is reported even when empty. After that the exchange stores the new text and
    // hands back the old one, so setting the same text twice reports once.
    if (isFirst || std::exchange(entry->second, text) != text) onChangeText(type, text);
}

void UISportsBeforeView::OnSetup() {
    m_Model->onChangeText = Bind(this, &UISportsBeforeView::Show);
    m_Model->onChangeActiveRecords = Bind(this, &UISportsBeforeView::OnUpdateActiveRecords);
    m_Model->onChangeTP = Bind(this, [this] { Show(TextType::TP, std::to_string(m_Model->tp())); });
    m_Model->onChangeUseTP = Bind(this, &UISportsBeforeView::OnUpdateUseTP);
    m_Model->onChangeStageGrade = Bind(this, &UISportsBeforeView::OnUpdateStageGrade);
    m_Model->onChangeChallengeText = Bind(this, &UISportsBeforeView::OnUpdateChallengeText);
    m_Model->onChangeInteractable = Bind(this, &UISportsBeforeView::OnUpdateInteractable);
    // Applies the flags at once, so the three roots agree with the model before a first change is
    // reported.
    OnUpdateActiveRecords();
}

void UISportsBeforeView::Show(TextType type, const std::string& text) {
    if (const Ref<Label>& label = m_Text.at(ToInt(type))) label->SetText(text);
}

void UISportsBeforeView::OnUpdateActiveRecords() {
    m_WRRoot->SetActive(m_Model->isActiveWR());
    m_PBRoot->SetActive(m_Model->isActivePB());
    m_ChainRoot->SetActive(!m_Model->isActiveWR() && !m_Model->isActivePB());
}

void UISportsBeforeView::OnUpdateUseTP() {
    m_UseTPRoot->SetActive(m_Model->useTP() > 0);
    Show(TextType::UseTP, std::to_string(m_Model->useTP()));
}

void UISportsBeforeView::OnUpdateStageGrade() {
    Show(TextType::StageGrade, std::string(GradeStars(m_Model->stageGrade())));
}

void UISportsBeforeView::OnUpdateChallengeText() {
    m_ChallengeRoot->SetActive(!m_Model->challengeText().empty());
    Show(TextType::ChallengeStage, m_Model->challengeText());
}

void UISportsBeforeView::OnUpdateInteractable() {
    m_ButtonBGM->SetInteractable(m_Model->isInteractableBGMButton());
    m_ButtonRanking->SetInteractable(m_Model->isInteractableRankingButton());
    m_ButtonCharacterSelect->SetInteractable(m_Model->isInteractableCharacterSelectButton());
}

void UISportsBeforeController::OnCreate() {
    UIController::OnCreate();
    m_Model->onChangeRank = Bind(this, [this] { m_IconRank->SetRank(m_Model->rank()); });
}

void UISportsBeforeController::SetWorldRecordCharacterId(int id) {
    ShowCharacter(*m_WRCharacter, id);
}

void UISportsBeforeController::SetPersonalBestCharacterId(int id) {
    ShowCharacter(*m_PBCharacter, id);
}

void UISportsBeforeController::SetWorldRecordNationalFlagId(int id) {
    ShowFlag(*m_WRFlag, id);
}

void UISportsBeforeController::SetPersonalBestNationalFlagId(int id) {
    ShowFlag(*m_PBFlag, id);
}

void UISportsBeforeController::SetSelectCharaId(int id) {
    m_IconSilhouette->SetCharacterId(id, COLOR_WHITE);
    m_IconCharacter->SetCharacterId(id);
}

void UISportsBeforeController::SetSportsId(int id) {
    m_IconPictgram->SetSportsId(id);
}

void UISportsBeforeController::SetBackButton(Callback<> action) {
    m_BackButton->onClickButton = std::move(action);
}

void UISportsBeforeBackGroundView::OnSetup() {
    m_Model->onChangeImageSports = Bind(this, [this] { m_ImageSports->SetTexture(m_Model->imageSports()); });
}

Task UISportsBeforeBackGroundController::Setup(int sportsId, bool isEx) {
    const std::string sport = SportsDataUtility::GetSportsIdName(SportsAlias::Id(sportsId));
    // The bool prints as a digit after a fixed 0: a sport named X gives gui_ss_X00, or gui_ss_X01
    // when isEx is true.
    m_Handle =
        Fwk::ResourceOrganizer::Load<Texture>(fmt::format("Prefabs/UI/SportsBefore/gui_ss_{}0{:d}", sport, isEx));
    // The texture can be taken from the handle only once the load is done; setting it on the model
    // then makes the view show it.
    co_await Until([this] { return m_Handle->isDone(); });
    m_Model->imageSports.Set(m_Handle->asset<Texture>());
}

void UISportsBeforeBackGroundController::OnDestroy() {
    Fwk::ResourceOrganizer::Unload(m_Handle);
    UIController::OnDestroy();
}

}  // namespace App::UI::BeforeMatch

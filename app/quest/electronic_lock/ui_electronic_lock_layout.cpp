/*
 * Drives the widgets of the lock device for the quest, which decides what is shown and when. The
 * controller's calls go on to small setting structs that hold the references and switch nodes,
 * texts and fades. Touches run the other way, from a panel through PanelSetting to the controller
 * and out by onTouchPanel. Setup wires that path for a panel lock and leaves touch off and the
 * verdict and message hidden, so the quest has to enable touch itself.
 */
#include "app/quest/electronic_lock/ui_electronic_lock_layout.h"

#include "app/sound/cri_sound_manager.h"
#include "app/sound/se.h"
#include "app/ui/quest/ui_quest_widgets.h"
#include "engine/canvas/canvas.h"
#include "engine/core/promised.h"
#include "framework/core/strings.h"
#include "framework/resource/resource_organizer.h"

namespace App::UI::QuestElectronicLock {
namespace {

// Rows are found by the number of an InfoMessageType, so they must keep the enum's order: Start is
// 2 and picks {5390, true}, the row that also plays the start sound.
struct InfoMessageText {
    int textId;
    bool startSound;
};
constexpr InfoMessageText INFO_MESSAGES[] = {{5340, false}, {5370, false}, {5390, true}, {5360, false}};

}  // namespace

REGISTER(UIQuestElectronicLockLayoutModel);
REGISTER(UIQuestElectronicLockLayoutView);
REGISTER(UIQuestElectronicLockLayoutController);

// The controller arrives through onFinish, while the returned handle stands for the loaded prefab.
// The caller keeps both, because Destory takes both.
Fwk::ResourceHandlePtr UIQuestElectronicLockLayoutController::Create(
    Callback<Ref<UIQuestElectronicLockLayoutController>> onFinish) {
    return UIOrganizer::CreateUI<UIQuestElectronicLockLayoutController>(PATH, std::move(onFinish), 0, true);
}

// The object goes before the resource it was built from is unloaded, and the caller's reference is
// emptied so that it can't be used afterwards. An empty controller or handle is skipped, so this
// also works when no controller has arrived yet.
void UIQuestElectronicLockLayoutController::Destory(Ref<UIQuestElectronicLockLayoutController>& controller,
                                                    Fwk::ResourceHandlePtr& handle) {
    if (controller) Destroy(controller->gameObject());
    controller = {};
    if (handle) Fwk::ResourceOrganizer::Unload(handle);
}

// Only LockType::Panel shows and wires the keypad; for another type m_PanelSetting stays as it
// was. HideLockResult also puts the host into the idle pose.
void UIQuestElectronicLockLayoutController::Setup(LockType lockType) {
    if (lockType == LockType::Panel) {
        m_PanelSetting.SetActive(true);
        m_PanelSetting.Setup(*this);
    }
    SetEnableTouch(false);
    HideLockResult();
    HideInfoMessage();
    m_View->SetBg();
}

void UIQuestElectronicLockLayoutController::SetEnableTouch(bool enable) {
    if (Promised(m_CanvasGroupControllArea, this)) m_CanvasGroupControllArea->SetBlocksRaycasts(enable);
}

// Without stage data the model gets a null setting, and onFinish is still passed on to it.
void UIQuestElectronicLockLayoutController::Preload(const ElectronicLockStageData* stageData, Callback<> onFinish) {
    m_Model->PreloadTextures(stageData ? &stageData->bGSetting() : nullptr, std::move(onFinish));
}

void UIQuestElectronicLockLayoutController::SetRemainingLives(int remainingLives, bool isInfinite) {
    if (Promised(m_TextRemainingLives, this))
        m_TextRemainingLives->SetText(isInfinite ? "---" : std::to_string(remainingLives));
}

std::string UIQuestElectronicLockLayoutController::remainingLivesText() const {
    return m_TextRemainingLives ? std::string(m_TextRemainingLives->text()) : "";
}

// The label keeps its last text when the plate is hidden, so the node's own active flag decides
// whether there is a message to report.
std::string UIQuestElectronicLockLayoutController::infoMessage() const {
    const auto& setting = m_InfoMessageSetting;
    if (!setting.m_Node || !setting.m_Node->activeSelf() || !setting.m_Text) return "";
    return std::string(setting.m_Text->text());
}

LessonSubjects UIQuestElectronicLockLayoutController::keypadLessonSubjects() const {
    LessonSubjects subjects;
    if (m_PanelSetting.m_RootNode) subjects.push_back(m_PanelSetting.m_RootNode->transform());
    // Marks that SetLocks has switched off are listed too, and the entries are used without a
    // test, so m_LockMarks must hold no empty reference.
    for (const Ref<UILockMarkController>& mark : m_LockSetting.m_LockMarks) subjects.push_back(mark->transform());
    return subjects;
}

LessonSubjects UIQuestElectronicLockLayoutController::missLessonSubjects() const {
    LessonSubjects subjects;
    for (const Ref<GameObject>& node : {m_PanelSetting.m_RootNode, m_LockResultSetting.m_Node}) {
        if (node) subjects.push_back(node->transform());
    }
    if (m_UIQuestHeartIcon) subjects.push_back(m_UIQuestHeartIcon->transform());
    return subjects;
}

void UIQuestElectronicLockLayoutController::PlayMissAnimation() {
    if (Promised(m_UIQuestHeartIcon, this)) m_UIQuestHeartIcon->PlayDamageAnimation();
}

// Looks up the row for the type, plays its sound if it has one and shows its text. The panel count
// only matters for RememberPanel, where a count of 4 puts "4" in place of each "<panelCount>" in
// the text.
void UIQuestElectronicLockLayoutController::ShowInfoMessage(InfoMessageType infoMessageType, int panelCount) {
    const int type = ToInt(infoMessageType);
    // A value outside the table still shows the plate, but with an empty text and no sound.
    if (type < 0 || type >= int(std::size(INFO_MESSAGES))) return m_InfoMessageSetting.Show("");
    const InfoMessageText& message = INFO_MESSAGES[type];
    if (message.startSound) PlaySe(Se::QUEST_CMN_START);
    std::string text = GetText(message.textId);
    if (infoMessageType == InfoMessageType::RememberPanel) {
        text = Fwk::ReplaceAll(text, "<panelCount>", std::to_string(panelCount));
    }
    m_InfoMessageSetting.Show(text);
}

void UIQuestElectronicLockLayoutController::PlayCover(const Ref<Fwk::TweenGroup>& cover,
                                                      Fwk::TweenGroup::Direction direction, Callback<> onFinish) {
    // A layout without this cover reports the end at once, so a sequence waiting for onFinish goes
    // on.
    if (!cover) return onFinish();
    cover->SetAnimationDirection(direction);
    cover->Begin();
    cover->onFinished = std::move(onFinish);
}

// The settings --------------------------------------------------------------------------------------------------------

void UIQuestElectronicLockLayoutController::LockSetting::SetLocks(int locks) const {
    // The count is held to the marks the layout has: with five marks, 7 becomes 5 and -1 becomes
    // 0. A count of 3 then shows marks 0 to 2 and hides 3 and 4.
    locks = std::clamp(locks, 0, int(m_LockMarks.size()));
    for (int i = 0; i < int(m_LockMarks.size()); ++i) m_LockMarks[i]->SetActive(i < locks);
    // Shuts the hidden marks as well, so none comes back open when a later call shows more of
    // them.
    ResetState();
}

void UIQuestElectronicLockLayoutController::LockSetting::ResetState() const {
    for (const auto& mark : m_LockMarks) mark->SetLock(true);
}

void UIQuestElectronicLockLayoutController::LockSetting::Unlock(int index) const {
    // An index without a mark is ignored, unlike a panel index, which At moves to the nearest
    // panel.
    if (index >= 0 && index < int(m_LockMarks.size())) m_LockMarks[index]->SetLock(false);
}

// Numbers the panels and links the touch path: a panel's onTouch calls OnTouch here with its
// index, and that calls the owner's OnTouchPanel.
void UIQuestElectronicLockLayoutController::PanelSetting::Setup(UIQuestElectronicLockLayoutController& owner) {
    for (int i = 0; i < int(m_Panels.size()); ++i) {
        // Players see 1 to 9 while the code counts from 0, so the panel marked 1 reports index 0.
        m_Panels[i]->Setup(i + 1);
        // The index is captured by value because the loop variable is gone when a touch comes.
        // Bind also gets the owner, whose m_PanelSetting the callback reaches into.
        m_Panels[i]->onTouch = Bind(&owner, [&owner, i] { owner.m_PanelSetting.OnTouch(i); });
    }
    onTouch = Bind(&owner, &UIQuestElectronicLockLayoutController::OnTouchPanel);
    Reset();
}

Ref<UIPanelController> UIQuestElectronicLockLayoutController::PanelSetting::At(int index) const {
    // With nine panels, -1 gives the first and 12 the last. There must be at least one panel, or
    // the range for the clamp is empty.
    return m_Panels.at(size_t(std::clamp(index, 0, int(m_Panels.size()) - 1)));
}

void UIQuestElectronicLockLayoutController::PanelSetting::ShowPanel(int index, PanelType panelType) const {
    At(index)->SetActivePanel(panelType, true);
}

void UIQuestElectronicLockLayoutController::PanelSetting::HidePanel(int index, PanelType panelType) const {
    // Selects this highlight and fades it out from full strength, even if another one was showing
    // or it was already faint.
    At(index)->SetActivePanel(panelType, false);
}

void UIQuestElectronicLockLayoutController::PanelSetting::FlashPanel(int index, PanelType panelType) const {
    At(index)->FlashPanel(panelType);
}

void UIQuestElectronicLockLayoutController::PanelSetting::Reset() const {
    for (const auto& panel : m_Panels) panel->ResetPanel();
}

void UIQuestElectronicLockLayoutController::PanelSetting::SetActive(bool active) const {
    if (Promised(m_RootNode)) m_RootNode->SetActive(active);
}

void UIQuestElectronicLockLayoutController::LockResultSetting::Show(bool isCorrect) const {
    if (Promised(m_Node)) m_Node->SetActive(true);
    // Hide only switches off the node around them, so the mark of the last verdict may still be
    // active and would show beside the new one.
    if (Promised(m_Correct)) m_Correct->SetActive(false);
    if (Promised(m_Incorrect)) m_Incorrect->SetActive(false);
    // The chosen mark comes up through Open rather than SetActive, and a missing one is passed
    // over.
    if (const Ref<UIBase> mark = isCorrect ? m_Correct : m_Incorrect) mark->Open();
}

void UIQuestElectronicLockLayoutController::LockResultSetting::Hide() const {
    if (Promised(m_Node)) m_Node->SetActive(false);
}

void UIQuestElectronicLockLayoutController::InfoMessageSetting::Show(const std::string& text) const {
    if (Promised(m_Node)) m_Node->SetActive(true);
    if (Promised(m_Text)) m_Text->SetText(text);
}

void UIQuestElectronicLockLayoutController::InfoMessageSetting::Hide() const {
    if (Promised(m_Node)) m_Node->SetActive(false);
}

void UIQuestElectronicLockLayoutController::CharacterSetting::SetCharacter(CharacterId characterId) const {
    // Each figure is compared by itself, so choosing one hides the other, and an id that is
    // neither hides both.
    if (Promised(m_NodeTavrin)) m_NodeTavrin->SetActive(characterId == CharacterId::Tavrin);
    if (Promised(m_NodeCorvy)) m_NodeCorvy->SetActive(characterId == CharacterId::Corvy);
}

void UIQuestElectronicLockLayoutController::CharacterSetting::SetLine(const std::string& text) const {
    if (Promised(m_TextLine)) m_TextLine->SetText(text);
}

void UIQuestElectronicLockLayoutController::CoverSetting::OpenFull(Callback<> onFinish) const {
    PlayCover(m_TweenFull, Fwk::TweenGroup::Direction::Forward, std::move(onFinish));
}

void UIQuestElectronicLockLayoutController::CoverSetting::OpenMainPanel(Callback<> onFinish) const {
    PlayCover(m_TweenMainPanel, Fwk::TweenGroup::Direction::Forward, std::move(onFinish));
}

void UIQuestElectronicLockLayoutController::CoverSetting::CloseMainPanel(Callback<> onFinish) const {
    PlaySe(SeAlias::Id::SE_QUEST_ELOCK_CLOSE);
    // The same tween that opens the main panel runs backward to close it, so one animation serves
    // both ways.
    PlayCover(m_TweenMainPanel, Fwk::TweenGroup::Direction::Backward, std::move(onFinish));
}

}  // namespace App::UI::QuestElectronicLock

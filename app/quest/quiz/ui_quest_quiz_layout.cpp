/*
 * Shows a quiz question, its answer buttons, the timer and the verdict, and passes the player's
 * tap back to the controller. PreloadTextures fetches the character pictures first; ShowQuestion
 * then hands a question and its picture to the window, while SetChoices fills the buttons and
 * binds their taps. A tap goes from the button's onTap through the view's onChoice to the
 * controller's OnChoice. Character pictures begin black and gain their colours in
 * ShowCorrectImage, perhaps after a delay, so the window keeps that task and stops it when a new
 * question arrives.
 */
#include "app/quest/quiz/ui_quest_quiz_layout.h"

#include "app/ui/common/icons/icon_settings.h"
#include "app/ui/quest/ui_quest_widgets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/slider.h"
#include "engine/core/promised.h"
#include "framework/core/strings.h"
#include "framework/resource/resource_organizer.h"
#include "framework/ui_system/graphics/graphics_group.h"
#include "framework/ui_system/tween/tween_animation.h"

namespace App::UI::QuestQuiz {
namespace {

constexpr int TEXT_TARGET_CORRECT = 5080;
constexpr int TEXT_QUESTION_INDEX = 5090;
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color SILHOUETTE{0, 0, 0, 1};

/// Halves away from zero, as the timer shows seconds.
int RoundAway(float value) {
    return int(std::round(value));
}

}  // namespace

REGISTER_UI(UIQuestQuizChoice);
REGISTER(UIQuestionWindowModel);
REGISTER(UIQuestionWindowView);
REGISTER(UIQuestionWindowController);
REGISTER(UIQuestQuizLayoutModel);
REGISTER(UIQuestQuizLayoutView);
REGISTER(UIQuestQuizLayoutController);

// An answer button ----------------------------------------------------------------------------------------------------

void UIQuestQuizChoiceController::Setup(Data value) {
    // Buttons are reused, so the selection, tint and animation of the previous answer are removed
    // first.
    Clear();
    if (Promised(m_TextSelect, this)) m_TextSelect->SetText(value.name);
    // Stored after Clear, which would empty it again, and after the name has been read, since this
    // moves it away. SetCorrectChoice later compares the id kept here.
    m_Data = std::move(value);
}

void UIQuestQuizChoiceController::Clear() {
    m_Data.reset();
    if (Promised(m_TextSelect, this)) m_TextSelect->SetText("");
    ResetSelect();
    ResetCorrectColor();
    if (Promised(m_CorrectAnimation, this)) m_CorrectAnimation->Stop();
}

void UIQuestQuizChoiceController::OnTap() {
    // The button marks itself before it reports, so the selection already shows when the listener
    // runs.
    Select();
    onTap();
}

// The right answer plays its animation in its normal colour, and the others are tinted. Both
// effects last until Clear or the next Setup undoes them.
void UIQuestQuizChoiceController::SetCorrect(bool isCorrect) {
    if (isCorrect) {
        if (Promised(m_CorrectAnimation, this)) m_CorrectAnimation->Begin();
        ResetCorrectColor();
        return;
    }
    if (Promised(m_GraphicsGroup, this)) m_GraphicsGroup->SetMultiplyColor(m_IncorrectColor);
}

void UIQuestQuizChoiceController::Select() {
    if (Promised(m_NodeSelect, this)) m_NodeSelect->SetActive(true);
}

void UIQuestQuizChoiceController::ResetSelect() {
    if (Promised(m_NodeSelect, this)) m_NodeSelect->SetActive(false);
}

void UIQuestQuizChoiceController::ResetCorrectColor() {
    if (Promised(m_GraphicsGroup, this)) m_GraphicsGroup->SetMultiplyColor(WHITE);
}

void UIQuestQuizChoiceController::SetActiveText(bool active) {
    if (Promised(m_TextSelect, this)) m_TextSelect->gameObject()->SetActive(active);
}

// The question window -------------------------------------------------------------------------------------------------

void UIQuestionWindowView::LayoutTextOnly::Setup(const std::string& question) const {
    if (Promised(m_TextQuestion)) m_TextQuestion->SetText(question);
}

void UIQuestionWindowView::LayoutTextOnly::SetActive(bool active) const {
    if (Promised(m_Node)) m_Node->SetActive(active);
}

void UIQuestionWindowView::LayoutFlag::Setup(const std::string& question, const std::string& code) const {
    if (Promised(m_TextQuestion)) m_TextQuestion->SetText(question);
    // The code is the asset name that QuestionInfo derived from the file name. Without the setting
    // or the image, the text is still shown.
    if (m_NationalFlagsSetting && m_Image) m_NationalFlagsSetting->SetSprite(*m_Image, code);
}

void UIQuestionWindowView::LayoutFlag::SetActive(bool active) const {
    if (Promised(m_Node)) m_Node->SetActive(active);
}

void UIQuestionWindowView::LayoutCharacter::Setup(const std::string& question, std::shared_ptr<Texture> texture) const {
    if (Promised(m_TextQuestion)) m_TextQuestion->SetText(question);
    if (m_RawImage) {
        m_RawImage->SetTexture(std::move(texture));
        // The tint stays black until the answer is revealed. It is set anew for each character
        // question because the last reveal left it white.
        m_RawImage->SetColor(SILHOUETTE);
    }
    // Ends a reveal animation still running from an earlier question.
    if (Promised(m_TweenShow)) m_TweenShow->Stop();
}

void UIQuestionWindowView::LayoutCharacter::SetActive(bool active) const {
    if (Promised(m_Node)) m_Node->SetActive(active);
}

void UIQuestionWindowView::SetActiveAllLayout(bool active) {
    m_LayoutTextOnly.SetActive(active);
    m_LayoutFlag.SetActive(active);
    m_LayoutCharacter.SetActive(active);
}

void UIQuestionWindowView::SetQuestion(const QuestionInfo& questionInfo, std::shared_ptr<Texture> texture) {
    // Hiding all three layouts first means that just the one chosen below is visible, whatever the
    // last question used.
    SetActiveAllLayout(false);
    // A reveal still waiting from the last question would otherwise turn the new picture white and
    // give its answer away.
    m_Reveal.Stop();
    switch (questionInfo.imageType) {
        case ImageType::Character:
            m_LayoutCharacter.Setup(questionInfo.question, std::move(texture));
            m_LayoutCharacter.SetActive(true);
            break;
        case ImageType::NationalFlag:
            m_LayoutFlag.Setup(questionInfo.question, questionInfo.imageAssetName);
            m_LayoutFlag.SetActive(true);
            break;
        case ImageType::None:
            m_LayoutTextOnly.Setup(questionInfo.question);
            m_LayoutTextOnly.SetActive(true);
            break;
    }
}

void UIQuestionWindowView::ShowCorrectImage() {
    const LayoutCharacter& layout = m_LayoutCharacter;
    if (layout.m_TweenShow) layout.m_TweenShow->Begin();
    const float duration = layout.m_TweenShow ? layout.m_TweenShow->duration() : 0.0f;
    // The wait cannot outlast the tween: a time of 2 seconds with a tween of 1.5 waits 1.5. With
    // no tween the duration is 0, so the colours appear at once.
    const float delay = std::clamp(layout.m_TimeToShow, 0.0f, duration);
    if (delay <= 0) {
        if (layout.m_RawImage) layout.m_RawImage->SetColor(WHITE);
        return;
    }
    // Kept in the member so that SetQuestion can stop it.
    m_Reveal = StartTask(RevealAfter(delay));
}

Task UIQuestionWindowView::RevealAfter(float seconds) {
    co_await Seconds(seconds);
    if (m_LayoutCharacter.m_RawImage) m_LayoutCharacter.m_RawImage->SetColor(WHITE);
}

// The model -----------------------------------------------------------------------------------------------------------

void UIQuestQuizLayoutModel::PreloadTextures(const QuizStageData* stageData,
                                             const std::vector<QuestionInfo>& questionInfos, Callback<> onFinish) {
    // Counts the loads still open, beginning with 1 for the background. Two new character pictures
    // raise it to 3, and onFinish runs when the third answer arrives. The count is shared because
    // the callbacks outlive this call.
    auto waiting = std::make_shared<int>(1);
    const Callback<> answered = Unowned([waiting, onFinish] {
        if (--*waiting == 0) onFinish();
    });
    for (const QuestionInfo& question : questionInfos) {
        // Questions with the same picture share one load, and flags need none here. An address
        // already in the map is not waited for again.
        if (question.imageType != ImageType::Character || m_Pictures.contains(question.imageAssetName)) continue;
        // Raised before the load starts, so that a load answering at once finds itself counted.
        ++*waiting;
        const std::string address = question.imageAssetName;
        m_Pictures[address].handle = Fwk::ResourceOrganizer::Load<Texture>(
            address, Bind(this, [this, address, answered](std::shared_ptr<Texture> texture) {
                m_Pictures[address].texture = std::move(texture);
                answered();
            }));
    }
    // Comes last: the background's count is held until here, so pictures that answer at once
    // cannot finish the whole preload early.
    UIQuestBackgroundModel::PreloadTextures(stageData ? &stageData->bGSetting() : nullptr, answered);
}

// Null for an empty name, for a picture that was not preloaded, and for one whose load has not
// answered yet.
std::shared_ptr<Texture> UIQuestQuizLayoutModel::GetTextureData(const std::string& textureName) const {
    const auto found = textureName.empty() ? m_Pictures.end() : m_Pictures.find(textureName);
    return found == m_Pictures.end() ? nullptr : found->second.texture;
}

void UIQuestQuizLayoutModel::OnDestroy() {
    // Each entry holds the handle of its own load, so the pictures are released here, before the
    // base class cleans up.
    for (auto& [address, entry] : m_Pictures) Fwk::ResourceOrganizer::Unload(entry.handle);
    m_Pictures.clear();
    UIQuestBackgroundModel::OnDestroy();
}

// The view ------------------------------------------------------------------------------------------------------------

void UIQuestQuizLayoutView::ClearChoices() {
    for (const auto& choice : m_Choices) {
        choice->Clear();
        // Drops the bound answer, so a button left over from the last question cannot report it.
        choice->onTap = {};
        choice->SetActive(false);
    }
}

void UIQuestQuizLayoutView::SetChoices(const std::vector<ChoiceInfo>& choices) {
    ClearChoices();
    // Three answers on four buttons hide the fourth; answers beyond the number of buttons are not
    // shown.
    const int count = std::min(int(choices.size()), int(m_Choices.size()));
    for (int i = 0; i < int(m_Choices.size()); ++i) {
        const Ref<UIQuestQuizChoiceController> button = m_Choices[i];
        button->SetActive(i < count);
        if (i >= count) continue;
        // Copied, as the callback runs after the caller's list may have gone.
        const ChoiceInfo choice = choices[i];
        button->Setup({choice.id, choice.name});
        button->onTap = Bind(this, [this, choice] { onChoice(choice); });
    }
}

void UIQuestQuizLayoutView::SetCorrectChoice(int correctId) {
    // Compares ids and not positions, because the answers were shuffled. A button without data
    // counts as wrong and is tinted, though ClearChoices has hidden it.
    for (const auto& choice : m_Choices) choice->SetCorrect(choice->data() && choice->data()->id == correctId);
}

void UIQuestQuizLayoutView::ShowAnnounce(int type, Callback<> onFinish) {
    if (Promised(m_NodeAnnounces, this)) m_NodeAnnounces->SetActive(true);
    Quest::UIQuestAnnounceController::Play(type, m_Announces, std::move(onFinish));
}

// The index counts from 0 and the text from 1, so index 0 announces question 1.
void UIQuestQuizLayoutView::ShowAnnounceQuizIndex(int questionIndex, Callback<> onFinish) {
    if (Promised(m_NodeAnnounces, this)) m_NodeAnnounces->SetActive(true);
    const std::string text =
        Fwk::ReplaceAll(GetText(TEXT_QUESTION_INDEX), "<count>", std::to_string(questionIndex + 1));
    Quest::UIQuestAnnounceController::Play(ToInt(UIQuestQuizLayoutController::AnnounceIndex::QuestionIndex), text,
                                           m_Announces, std::move(onFinish));
}

void UIQuestQuizLayoutView::HideAnnounce() {
    if (Promised(m_NodeAnnounces, this)) m_NodeAnnounces->SetActive(false);
}

void UIQuestQuizLayoutView::ShowQuizResult(bool isCorrect) const {
    const QuizResultSetting& result = m_QuizResultSetting;
    if (result.m_Node) result.m_Node->SetActive(true);
    // Both marks are hidden first, or the mark of an earlier verdict could stand beside the new
    // one.
    if (result.m_Correct) result.m_Correct->SetActive(false);
    if (result.m_Incorrect) result.m_Incorrect->SetActive(false);
    if (const Ref<UIBase> mark = isCorrect ? result.m_Correct : result.m_Incorrect) mark->Open();
    m_HostSetting.Show(isCorrect ? Quest::UIQuestHostPoses::Pose::Right : Quest::UIQuestHostPoses::Pose::Wrong);
}

// Hides the parent of the marks and leaves their own state alone; ShowQuizResult resets that the
// next time.
void UIQuestQuizLayoutView::HideQuizResult() const {
    if (m_QuizResultSetting.m_Node) m_QuizResultSetting.m_Node->SetActive(false);
    m_HostSetting.Show(Quest::UIQuestHostPoses::Pose::Idle);
}

// At 2.5 of 10 seconds, 7.5 is left: the text shows 8 and the bar 0.75. The text is rounded and
// the bar is not, so at 9.6 seconds the text reads 0 while the bar still has 0.04. Past the limit
// both stay at 0, and a limit of 0 or less gives an empty bar.
void UIQuestQuizLayoutView::SetTime(float elapsedTime, float maxTime) {
    const int remaining = std::max(0, RoundAway(maxTime - elapsedTime));
    if (Promised(m_TextTime, this)) m_TextTime->SetText(std::to_string(remaining));
    const float used = maxTime > 0 ? Clamp01(elapsedTime / maxTime) : 1.0f;
    if (Promised(m_SliderTime, this)) m_SliderTime->SetValue(1.0f - used);
}

// A blank text and a full bar, the look before the first SetTime of a question.
void UIQuestQuizLayoutView::ResetTime() {
    if (Promised(m_TextTime, this)) m_TextTime->SetText("");
    if (Promised(m_SliderTime, this)) m_SliderTime->SetValue(1.0f);
}

// Collects the timer, the target and the lives in that order, leaving out widgets that are not
// set, so the list may be shorter than three or empty.
LessonSubjects UIQuestQuizLayoutView::counters() const {
    LessonSubjects counters;
    if (m_NodeTimer) counters.push_back(m_NodeTimer->transform());
    for (const Ref<Label>& text : {m_TextTargetCorrectCount, m_TextRemainingLives}) {
        if (text) counters.push_back(text->transform());
    }
    return counters;
}

void UIQuestQuizLayoutView::SetActiveTimer(bool active) {
    if (Promised(m_NodeTimer, this)) m_NodeTimer->SetActive(active);
}

void UIQuestQuizLayoutView::SetCharacterLine(int textId) {
    if (Promised(m_TextCharacterLine, this)) m_TextCharacterLine->SetText(GetText(textId));
}

void UIQuestQuizLayoutView::SetRemainingLives(int remainingQuestion, bool isInfinite) {
    if (Promised(m_TextRemainingLives, this)) {
        // Misses beyond the target show as 0 and not as a negative number.
        m_TextRemainingLives->SetText(isInfinite ? "---" : std::to_string(std::max(0, remainingQuestion)));
    }
}

void UIQuestQuizLayoutView::PlayMissAnimation() {
    if (Promised(m_HeartIcon, this)) m_HeartIcon->PlayDamageAnimation();
}

void UIQuestQuizLayoutView::SetTargetCorrectCount(int targetCorrectCount) {
    // Returns early so that the text is not looked up and filled in for a missing label.
    if (!Promised(m_TextTargetCorrectCount, this)) return;
    m_TextTargetCorrectCount->SetText(
        Fwk::ReplaceAll(GetText(TEXT_TARGET_CORRECT), "<count>", std::to_string(std::max(0, targetCorrectCount))));
}

void UIQuestQuizLayoutView::EnableRaycastsUI(bool value) {
    if (Promised(m_CanvasGroup, this)) m_CanvasGroup->SetBlocksRaycasts(value);
}

// This and the three readers below return what the widgets display now, not the values passed in;
// a missing widget reads as empty text or 0.
std::string UIQuestQuizLayoutView::remainingLivesText() const {
    return m_TextRemainingLives ? std::string(m_TextRemainingLives->text()) : "";
}

std::string UIQuestQuizLayoutView::targetCorrectText() const {
    return m_TextTargetCorrectCount ? std::string(m_TextTargetCorrectCount->text()) : "";
}

std::string UIQuestQuizLayoutView::timeText() const {
    return m_TextTime ? std::string(m_TextTime->text()) : "";
}

float UIQuestQuizLayoutView::timeBar() const {
    return m_SliderTime ? m_SliderTime->value() : 0.0f;
}

// The controller ------------------------------------------------------------------------------------------------------

Fwk::ResourceHandlePtr UIQuestQuizLayoutController::Create(Callback<Ref<UIQuestQuizLayoutController>> onFinish) {
    // The caller keeps the returned handle and gives it to Destory together with the controller.
    return UIOrganizer::CreateUI<UIQuestQuizLayoutController>(PATH, std::move(onFinish), 0, true);
}

void UIQuestQuizLayoutController::Destory(Ref<UIQuestQuizLayoutController>& controller,
                                          Fwk::ResourceHandlePtr& handle) {
    // The object goes before the resource it was made from is unloaded. Clearing the caller's
    // reference makes a second call skip this step.
    if (controller) Destroy(controller->gameObject());
    controller = {};
    if (handle) Fwk::ResourceOrganizer::Unload(handle);
}

void UIQuestQuizLayoutController::OnCreate() {
    UIController::OnCreate();
    // Joins the view's taps to the controller; SetChoices binds the buttons to onChoice, which
    // leads here.
    if (m_View) m_View->onChoice = Bind(this, &UIQuestQuizLayoutController::OnChoice);
}

// Brings a new screen to its empty state: no announcement, no question, no answers, and the
// background in place. The background should be preloaded by then.
void UIQuestQuizLayoutController::Setup() {
    m_View->HideAnnounce();
    CleanUpQuiz();
    m_View->SetBg();
}

// Resets the parts that belong to one question. The lives, the target count and the announcements
// are left as they are.
void UIQuestQuizLayoutController::CleanUpQuiz() {
    HideQuestion();
    m_View->ClearChoices();
    m_View->HideQuizResult();
    m_View->ResetTime();
}

void UIQuestQuizLayoutController::ShowQuestion(const QuestionInfo& questionInfo) {
    const bool character = questionInfo.imageType == ImageType::Character;
    m_QuestionWindow->SetQuestion(questionInfo,
                                  character ? m_Model->GetTextureData(questionInfo.imageAssetName) : nullptr);
}

void UIQuestQuizLayoutController::ShowCorrectImage(const QuestionInfo& questionInfo) {
    // The window's reveal works on the character layout without looking at the question's type, so
    // the choice is made here.
    if (HasCorrectImage(questionInfo)) m_QuestionWindow->ShowCorrectImage();
}

}  // namespace App::UI::QuestQuiz

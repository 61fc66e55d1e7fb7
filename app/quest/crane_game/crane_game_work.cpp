/*
 * Runs the data and presentation side of the crane game. The loaded data is handed in through the
 * setup methods; the getters then read the current level's setting out of the variation data and
 * fall back to an empty setting while there is none. Speech bubbles are chosen by the free
 * functions, which return a node and text or nothing, and shown through the layout controller. The
 * production camera and its texture are made and destroyed together, and disposing releases
 * everything and unregisters the instance. The shaker is separate and only counts time between
 * callbacks.
 */
#include "app/quest/crane_game/crane_game_work.h"

#include "app/data/text.h"
#include "app/quest/crane_game/crane_game_cameras.h"
#include "app/ui/quest/crane_game/ui_quest_crane_game_layout.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "framework/core/screen_manager.h"

namespace App::Sequence::QuestCraneGame {

namespace SpeechBubbles {

// Node numbers mean the same in all three pickers: 0 for Lisse, 1 for Squonk, 2 for Glimbo. A
// `value` other than 1 selects Squonk, which matches the 0 or 1 that GetSpeechBubblesIndex
// returns.
std::optional<SpeechBubble> Start(UICharacter character, int value) {
    switch (character) {
        case UICharacter::Lisse: return SpeechBubble{0, 5430};
        case UICharacter::SquonkAndGlimbo: return value == 1 ? SpeechBubble{2, 5460} : SpeechBubble{1, 5470};
    }
    return std::nullopt;
}

std::optional<SpeechBubble> Success(UICharacter character, bool genuine, int value) {
    switch (character) {
        case UICharacter::Lisse: return SpeechBubble{0, 5440};
        case UICharacter::SquonkAndGlimbo:
            // Only the pair stays silent for a prize that is not genuine; Lisse's line above
            // ignores both `genuine` and `value`.
            if (!genuine) return std::nullopt;
            return value == 1 ? SpeechBubble{2, 5461} : SpeechBubble{1, 5471};
    }
    return std::nullopt;
}

std::optional<SpeechBubble> Failure(UICharacter character) {
    if (character == UICharacter::Lisse) return SpeechBubble{0, 5450};
    return std::nullopt;
}

// The list is taken by value, so filtering and shuffling leave the caller's list alone. Duplicates
// count: with two Squonks and one Glimbo left, Glimbo comes first in one of three equally likely
// draws. An empty list after filtering gives 0.
int GetSpeechBubblesIndex(UICharacter character, std::vector<PrizeId> activeGenuinePrizes) {
    if (character != UICharacter::SquonkAndGlimbo) return 0;
    std::erase_if(activeGenuinePrizes, [](PrizeId id) { return id != PrizeId::Squonk && id != PrizeId::Glimbo; });
    Random::logic().Shuffle(activeGenuinePrizes);
    return !activeGenuinePrizes.empty() && activeGenuinePrizes.front() == PrizeId::Glimbo ? 1 : 0;
}

}  // namespace SpeechBubbles

CraneGameWork* CraneGameWork::s_Instance = nullptr;

// A level outside the range is pulled to the nearest end, so -1 becomes 0 and 5 becomes 2. The
// newest work replaces the registered instance.
CraneGameWork::CraneGameWork(int level) : m_Level(std::clamp(level, 0, 2)) {
    s_Instance = this;
}

// Delegating first means the instance is already registered when the organizer is added to the
// root.
CraneGameWork::CraneGameWork(Ref<GameObject> root, int level) : CraneGameWork(level) {
    m_Root = std::move(root);
    if (m_Root) cameraOrganizer = m_Root->AddComponent<CameraWork::CameraOrganizer>();
}

CraneGameWork::~CraneGameWork() {
    DestroyProduction();
    // Another work may have registered itself since; the check keeps the death of an older one
    // from clearing it.
    if (s_Instance == this) s_Instance = nullptr;
}

// The HUD is disposed before its reference is dropped. Each step tolerates members that are
// already empty, so the destructor can run after this without doing the work twice.
void CraneGameWork::Dispose() {
    DestroyProduction();
    if (layoutController) layoutController->Dispose();
    layoutController = {};
    cameraOrganizer = {};
    m_Root = {};
    m_PhysicsData.reset();
    m_PrizeData.reset();
    m_ProduceData.reset();
    m_VariationData.reset();
    if (s_Instance == this) s_Instance = nullptr;
}

const DataModels::VariationData::LevelSetting& CraneGameWork::levelSetting() const {
    // Static, so the returned reference stays valid after this call. The getters built on it can
    // be used before the data arrives, or when the variation has fewer levels than m_Level asks
    // for: level 2 with two settings yields this one.
    static const DataModels::VariationData::LevelSetting none;
    if (!m_VariationData) return none;
    const auto& settings = m_VariationData->levelSettings();
    return size_t(m_Level) < settings.size() ? settings[size_t(m_Level)] : none;
}

const DataModels::RuleData& CraneGameWork::ruleData() const {
    return levelSetting().ruleData();
}
const DataModels::LayoutData& CraneGameWork::layoutData() const {
    return levelSetting().layoutData();
}
const std::vector<DataModels::LayoutData::PrizeSetting>& CraneGameWork::prizeSettings() const {
    return layoutData().prizeSettings();
}
const std::vector<DataModels::LayoutData::PropSetting>& CraneGameWork::propSettings() const {
    return layoutData().propSettings();
}
UICharacter CraneGameWork::uiCharacter() const {
    return m_VariationData ? m_VariationData->uiCharacter() : UICharacter::Lisse;
}

void CraneGameWork::SaveVariationData(std::vector<DataModels::LayoutData::PrizeSetting> prizeSettings,
                                      std::vector<DataModels::LayoutData::PropSetting> propSettings) {
    // Checked here and not through levelSetting(), because its shared fallback must not be written
    // to. Without a matching level both lists are dropped.
    if (!m_VariationData || size_t(m_Level) >= m_VariationData->levelSettings().size()) return;
    m_VariationData->levelSettings()[size_t(m_Level)].layoutData().Save(std::move(prizeSettings),
                                                                        std::move(propSettings));
}

std::string CraneGameWork::FormatInformation(std::string text, const DataModels::RuleData& rule) {
    const auto replaceAll = [&text](std::string_view key, const std::string& value) {
        // The search resumes behind the inserted value, so a replacement is not scanned again.
        // With a successful count of 1 and a playable count of 3, "<nibbitCount> of <clearCount>"
        // becomes "1 of 3".
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    };
    replaceAll("<nibbitCount>", std::to_string(rule.successfulCount()));
    replaceAll("<clearCount>", std::to_string(rule.playableCount()));
    return text;
}

void CraneGameWork::PlayProductionText(std::string name, std::string message) {
    // Stored even when there is no HUD, so productionText() still reports the reveal.
    m_ProductionText = {std::move(name), std::move(message)};
    if (layoutController) layoutController->PlayProduction(m_ProductionText.first, m_ProductionText.second);
}

void CraneGameWork::CreateProduction() {
    // A repeated call must not leave the earlier camera object behind.
    DestroyProduction();
    const int width = Fwk::ScreenManager::isExistInstance() ? Fwk::ScreenManager::instance().width() : 750;
    const int height = Fwk::ScreenManager::isExistInstance() ? Fwk::ScreenManager::instance().height() : 1334;
    m_ProductionRenderTexture = std::make_shared<RenderTexture>(std::max(width, 1), std::max(height, 1), 24);
    m_ProductionCameraObject = GameObject::Create("ProductionCamera");
    const Ref<Camera> camera = m_ProductionCameraObject->AddComponent<Camera>();
    // Mask and field of view are copied once; later changes to the main camera do not reach this
    // one.
    if (const Ref<Camera> main = Camera::Main()) {
        camera->SetCullingMask(main->cullingMask());
        camera->SetFieldOfView(main->fieldOfView());
    }
    camera->SetClearMode(ClearMode::Color);
    camera->SetBackgroundColor(Color{0, 0, 0, 0});
    if (m_ProduceData) {
        const DataModels::ProduceData::CameraSetting& setting = m_ProduceData->cameraSetting();
        camera->SetDepth(setting.depth());
        camera->SetNearClip(setting.nearClipPlane());
        camera->SetFarClip(setting.farClipPlane());
        m_ProductionCameraObject->transform()->SetPosition(setting.position());
        m_ProductionCameraObject->transform()->SetEulerAngles(setting.euler());
    }
    camera->SetTargetTexture(m_ProductionRenderTexture);
}

// The camera object goes at once, before this reference to the texture it draws into is dropped.
// Whoever copied the shared pointer keeps the texture alive.
void CraneGameWork::DestroyProduction() {
    if (m_ProductionCameraObject) DestroyImmediate(m_ProductionCameraObject);
    m_ProductionCameraObject = {};
    m_ProductionRenderTexture.reset();
}

void CraneGameWork::ShowInformations() {
    if (!layoutController || !m_VariationData) return;
    layoutController->ShowInformations(FormatInformation(GetText(m_VariationData->informationTextId()), ruleData()));
}

void CraneGameWork::SetActiveCharactersNode() {
    if (layoutController) layoutController->SetActiveCharactersNode(int(uiCharacter()));
}

void CraneGameWork::ShowSpeechBubble(const std::optional<SpeechBubble>& bubble) {
    // No bubble means no change: a bubble that is already showing stays as it is.
    if (!bubble || !layoutController) return;
    layoutController->SetActiveSpeechBubblesNode(bubble->node);
    layoutController->SetSpeechBubbles(GetText(bubble->textId));
}

void CraneGameWork::SetSpeechBubblesStart(int value) {
    ShowSpeechBubble(SpeechBubbles::Start(uiCharacter(), value));
}

void CraneGameWork::SetSpeechBubblesSuccess(bool genuine, int value) {
    ShowSpeechBubble(SpeechBubbles::Success(uiCharacter(), genuine, value));
}

void CraneGameWork::SetSpeechBubblesFailure() {
    ShowSpeechBubble(SpeechBubbles::Failure(uiCharacter()));
}

void PrizesShaker::Update(float deltaTime) {
    if (!m_IsPlaying) return;
    m_ElapsedTime += deltaTime;
    if (m_ElapsedTime < Duration) return;
    // Subtracting keeps the overshoot, so the rhythm does not drift: 3.9 plus 0.2 gives 4.1,
    // shakes, and leaves 0.1. At most one shake happens per call, and a longer backlog is worked
    // off in the following calls. The subtraction precedes the callback, so a Stop() made inside
    // it keeps its reset time.
    m_ElapsedTime -= Duration;
    if (m_Shake) m_Shake();
}

}  // namespace App::Sequence::QuestCraneGame

#include "app/quest/crane_game/crane_game_work.h"

#include "engine/core/random.h"

namespace App::Sequence::QuestCraneGame {

namespace SpeechBubbles {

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
            if (!genuine) return std::nullopt;
            return value == 1 ? SpeechBubble{2, 5461} : SpeechBubble{1, 5471};
    }
    return std::nullopt;
}

std::optional<SpeechBubble> Failure(UICharacter character) {
    if (character == UICharacter::Lisse) return SpeechBubble{0, 5450};
    return std::nullopt;
}

int GetSpeechBubblesIndex(UICharacter character, std::vector<PrizeId> activeGenuinePrizes) {
    if (character != UICharacter::SquonkAndGlimbo) return 0;
    std::erase_if(activeGenuinePrizes, [](PrizeId id) { return id != PrizeId::Squonk && id != PrizeId::Glimbo; });
    Random::logic().Shuffle(activeGenuinePrizes);
    return !activeGenuinePrizes.empty() && activeGenuinePrizes.front() == PrizeId::Glimbo ? 1 : 0;
}

}  // namespace SpeechBubbles

CraneGameWork* CraneGameWork::s_Instance = nullptr;

CraneGameWork::CraneGameWork(int level) : m_Level(std::clamp(level, 0, 2)) {
    s_Instance = this;
}

CraneGameWork::~CraneGameWork() {
    if (s_Instance == this) s_Instance = nullptr;
}

void CraneGameWork::Dispose() {
    m_PhysicsData.reset();
    m_PrizeData.reset();
    m_ProduceData.reset();
    m_VariationData.reset();
    if (s_Instance == this) s_Instance = nullptr;
}

const DataModels::VariationData::LevelSetting& CraneGameWork::levelSetting() const {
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
    if (!m_VariationData || size_t(m_Level) >= m_VariationData->levelSettings().size()) return;
    m_VariationData->levelSettings()[size_t(m_Level)].layoutData().Save(std::move(prizeSettings),
                                                                        std::move(propSettings));
}

std::string CraneGameWork::FormatInformation(std::string text, const DataModels::RuleData& rule) {
    const auto replaceAll = [&text](std::string_view key, const std::string& value) {
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    };
    replaceAll("<nibbitCount>", std::to_string(rule.successfulCount()));
    replaceAll("<clearCount>", std::to_string(rule.playableCount()));
    return text;
}

void CraneGameWork::PlayProductionText(std::string name, std::string message) {
    m_ProductionText = {std::move(name), std::move(message)};
}

void PrizesShaker::Update(float deltaTime) {
    if (!m_IsPlaying) return;
    m_ElapsedTime += deltaTime;
    if (m_ElapsedTime < Duration) return;
    m_ElapsedTime -= Duration;
    if (m_Shake) m_Shake();
}

}  // namespace App::Sequence::QuestCraneGame

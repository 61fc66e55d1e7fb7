#pragma once

// What the crane game's parts share while it runs: the loaded data, the level and the play counters.

#include "app/quest/crane_game/camera_controller.h"
#include "app/quest/crane_game/crane_game_data.h"

namespace Engine {
class RenderTexture;
}

namespace App::UI::QuestCraneGame {
class UIQuestCraneGameLayoutController;
}

namespace App::Sequence::QuestCraneGame::CameraWork {
class CameraOrganizer;
}

namespace App::Sequence::QuestCraneGame {

/// What a host says: which speech-bubble node shows, with which text.
struct SpeechBubble {
    int node = 0;
    int textId = 0;
    bool operator==(const SpeechBubble&) const = default;
};

namespace SpeechBubbles {
/// At the start of a play; `value` 1 lets Glimbo speak, 0 Squonk.
std::optional<SpeechBubble> Start(UICharacter character, int value);
/// After a production; the pair of hosts speaks only of a genuine prize.
std::optional<SpeechBubble> Success(UICharacter character, bool genuine, int value);
/// After a play that won nothing; only Lisse speaks.
std::optional<SpeechBubble> Failure(UICharacter character);
/// 0 unless the pair of hosts stands there; then 1 when a genuine Glimbo comes first of the Squonks and Glimbos
/// still on the field, in a random order.
int GetSpeechBubblesIndex(UICharacter character, std::vector<PrizeId> activeGenuinePrizes);
}  // namespace SpeechBubbles

class CraneGameWork {
public:
    /// Plays used so far and genuine prizes won so far.
    struct PlayStats {
        int playableCount = 0;
        int successfulCount = 0;
    };

    using Layout = UI::QuestCraneGame::UIQuestCraneGameLayoutController;

    /// `level` indexes the variation's level settings (a `Level` value), clamped to 0..2.
    explicit CraneGameWork(int level);
    /// The same for the running screen: adds the camera organizer to `root`, the screen's object.
    CraneGameWork(Ref<GameObject> root, int level);
    ~CraneGameWork();
    CraneGameWork(const CraneGameWork&) = delete;
    CraneGameWork& operator=(const CraneGameWork&) = delete;

    /// The one work that is alive, or null.
    static CraneGameWork* instance() { return s_Instance; }

    void SetupPhysicsData(std::shared_ptr<DataModels::PhysicsData> data) { m_PhysicsData = std::move(data); }
    void SetupPrizeData(std::shared_ptr<DataModels::PrizeData> data) { m_PrizeData = std::move(data); }
    void SetupProduceData(std::shared_ptr<DataModels::ProduceData> data) { m_ProduceData = std::move(data); }
    void SetupVariationData(std::shared_ptr<DataModels::VariationData> data) { m_VariationData = std::move(data); }
    void SetupUI(Ref<Layout> layout) { layoutController = std::move(layout); }
    /// Destroys the production camera and the HUD and forgets the data; `instance()` is null afterwards.
    void Dispose();

    /// The camera that films productions into a screen-sized transparent texture, placed by the produce data. Its near
    /// and far planes alone isolate the produced prize.
    void CreateProduction();
    void DestroyProduction();
    const std::shared_ptr<RenderTexture>& productionRenderTexture() const { return m_ProductionRenderTexture; }

    /// The opening text in the HUD's information panel.
    void ShowInformations();
    /// Shows the hosts of the variation.
    void SetActiveCharactersNode();
    void SetSpeechBubblesStart(int value);
    void SetSpeechBubblesSuccess(bool genuine, int value);
    void SetSpeechBubblesFailure();

    int level() const { return m_Level; }
    const DataModels::RuleData& ruleData() const;
    const DataModels::LayoutData& layoutData() const;
    const std::vector<DataModels::LayoutData::PrizeSetting>& prizeSettings() const;
    const std::vector<DataModels::LayoutData::PropSetting>& propSettings() const;
    UICharacter uiCharacter() const;
    const DataModels::PhysicsData* physicsData() const { return m_PhysicsData.get(); }
    const DataModels::PrizeData* prizeData() const { return m_PrizeData.get(); }
    const DataModels::ProduceData* produceData() const { return m_ProduceData.get(); }
    const DataModels::VariationData* variationData() const { return m_VariationData.get(); }
    /// Writes both lists into the current level's layout.
    void SaveVariationData(std::vector<DataModels::LayoutData::PrizeSetting> prizeSettings,
                           std::vector<DataModels::LayoutData::PropSetting> propSettings);
    /// A production's reveal: the prize's name and message, played in the HUD's production window.
    void PlayProductionText(std::string name, std::string message);
    /// The last reveal's texts.
    const std::pair<std::string, std::string>& productionText() const { return m_ProductionText; }
    /// The opening text with "<nibbitCount>" as the prizes needed and "<clearCount>" as the plays.
    static std::string FormatInformation(std::string text, const DataModels::RuleData& rule);

    /// The turn of the camera around the machine.
    CameraWork::CameraController cameraController;
    Ref<CameraWork::CameraOrganizer> cameraOrganizer;
    bool isReady = false;
    Ref<Layout> layoutController;
    PlayStats playStats;

private:
    const DataModels::VariationData::LevelSetting& levelSetting() const;
    void ShowSpeechBubble(const std::optional<SpeechBubble>& bubble);

    static CraneGameWork* s_Instance;
    Ref<GameObject> m_Root;
    int m_Level = 0;
    Ref<GameObject> m_ProductionCameraObject;
    std::shared_ptr<RenderTexture> m_ProductionRenderTexture;
    std::shared_ptr<DataModels::PhysicsData> m_PhysicsData;
    std::shared_ptr<DataModels::PrizeData> m_PrizeData;
    std::shared_ptr<DataModels::ProduceData> m_ProduceData;
    std::shared_ptr<DataModels::VariationData> m_VariationData;
    std::pair<std::string, std::string> m_ProductionText;
};

/// Every four seconds while playing, the prizes give themselves away with a shake.
class PrizesShaker {
public:
    static constexpr float Duration = 4.0f;

    explicit PrizesShaker(std::function<void()> shake) : m_Shake(std::move(shake)) {}
    void Start() { m_IsPlaying = true; }
    /// Keeps the time, so the rhythm goes on after the next start.
    void Pause() { m_IsPlaying = false; }
    /// The first shake after the next start comes at once.
    void Stop() {
        m_IsPlaying = false;
        m_ElapsedTime = Duration;
    }
    void Update(float deltaTime);
    bool isPlaying() const { return m_IsPlaying; }

private:
    std::function<void()> m_Shake;
    float m_ElapsedTime = Duration;
    bool m_IsPlaying = false;
};

}  // namespace App::Sequence::QuestCraneGame

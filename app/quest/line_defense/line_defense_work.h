#pragma once

// What the line-defence quest's parts share while it runs: the loaded data, the level in use, the play counters and
// the requests that pass between the actors, the waves, the camera and the HUD. Beside it, each character's effects,
// sounds and voices.

#include "app/data/alias/character_alias.h"
#include "app/data/alias/se_alias.h"
#include "app/data/alias/voice_alias.h"
#include "app/quest/line_defense/line_defense_data.h"
#include "app/sports/common/effect/effect_table.h"

namespace App::UI::QuestLineDefense {
class UIQuestLineDefenseLayoutController;
}

namespace App::Sequence::QuestLineDefense {

namespace CameraWork {
class CameraOrganizer;
}

class LineDefenseWork {
public:
    /// Enemies defeated and hits taken so far.
    struct PlayStats {
        int enemyDefeatCount = 0;
        int playerDeadCount = 0;
    };

    using Layout = UI::QuestLineDefense::UIQuestLineDefenseLayoutController;

    /// `level` indexes the variation's level settings (a `Level` value), clamped to 0..2. With a root, its object gets
    /// the quest's camera organizer.
    LineDefenseWork(Ref<Component> root, int level);
    ~LineDefenseWork();
    LineDefenseWork(const LineDefenseWork&) = delete;
    LineDefenseWork& operator=(const LineDefenseWork&) = delete;

    /// The one work that is alive, or null.
    static LineDefenseWork* instance() { return s_Instance; }

    void SetupVariationData(std::shared_ptr<DataModels::VariationData> data) { m_VariationData = std::move(data); }
    void SetupAnimationCurveDataOfEnemyDamageColorRatio(std::shared_ptr<DataModels::AnimationCurveData> curve) {
        m_AnimationCurveDataOfEnemyDamageColorRatio = std::move(curve);
    }
    /// Keeps the HUD and shows the counters on it.
    void SetupUI(Ref<Layout> layoutController);
    /// The HUD's counters from the play counters; the lives counter also plays its animation.
    void SetRemainingEnemies();
    void SetRemainingPlayers();
    /// Destroys the HUD and forgets the data and the root; `instance()` is null afterwards.
    void Dispose();

    /// What the HUD shows: enemies still to defeat and lives left, never below 0.
    int remainingEnemies() const;
    int remainingPlayers() const;

    const Ref<Component>& root() const { return m_Root; }
    int level() const { return m_Level; }
    const DataModels::VariationData* variationData() const { return m_VariationData.get(); }
    const DataModels::AnimationCurveData* animationCurveDataOfEnemyDamageColorRatio() const {
        return m_AnimationCurveDataOfEnemyDamageColorRatio.get();
    }
    const DataModels::RuleData& ruleData() const { return levelSetting().ruleData(); }
    const DataModels::PlayerData& playerData() const { return levelSetting().playerData(); }
    const std::vector<std::shared_ptr<DataModels::EnemyData>>& enemyData() const { return levelSetting().enemyData(); }
    const DataModels::PlatoonData& platoonData() const { return levelSetting().platoonData(); }
    StageId stageId() const { return m_VariationData ? m_VariationData->stageId() : StageId::QuestLineDefense01; }

    const Ref<CameraWork::CameraOrganizer>& cameraOrganizer() const { return m_CameraOrganizer; }
    const Ref<Layout>& layoutController() const { return m_LayoutController; }

    PlayStats playStats;
    /// Raised by the player when it is hit; the camera clears it when it starts its shake.
    bool cameraShakeTrigger = false;
    /// True while the player charges.
    bool cameraZoomMode = false;
    /// A tutorial event that the waves request, 0 for none; the controller forwards it and clears it.
    int tutorialId = 0;

    /// The setting of the level in use; an empty one before the data has come.
    const DataModels::VariationData::LevelSetting& levelSetting() const;

private:
    static LineDefenseWork* s_Instance;
    Ref<Component> m_Root;
    int m_Level = 0;
    Ref<CameraWork::CameraOrganizer> m_CameraOrganizer;
    Ref<Layout> m_LayoutController;
    std::shared_ptr<DataModels::VariationData> m_VariationData;
    std::shared_ptr<DataModels::AnimationCurveData> m_AnimationCurveDataOfEnemyDamageColorRatio;
};

/// Each character's ids: the first column for Jexon, the second for every other value.
namespace Utilities {
CharacterAlias::Id GetCharacterId(PlayerCharacterId id);
EffectTable::ID GetEffectIdOfMove(PlayerCharacterId id);
EffectTable::ID GetEffectIdOfCharge(PlayerCharacterId id);
EffectTable::ID GetEffectIdOfAura(PlayerCharacterId id);
EffectTable::ID GetEffectIdOfSpecialAttack(PlayerCharacterId id);
EffectTable::ID GetEffectIdOfSpecialAttackArea(PlayerCharacterId id);
EffectTable::ID GetEffectIdOfMoveSmoke(EnemyCharacterId id);
SeAlias::Id GetSoundIdOfAttack(PlayerCharacterId id);
SeAlias::Id GetSoundIdOfCharge(PlayerCharacterId id);
SeAlias::Id GetSoundIdOfChargeFinish(PlayerCharacterId id);
SeAlias::Id GetSoundIdOfSpecialAttack(PlayerCharacterId id);
SeAlias::Id GetSoundIdOfMove(EnemyCharacterId id);
SeAlias::Id GetSoundIdOfExplosion(EnemyCharacterId id);
/// Jexon's differs in Japanese.
VoiceAlias::Id GetVoiceIdOfCharge(PlayerCharacterId id);
/// One of two, drawn afresh at each call.
VoiceAlias::Id GetVoiceIdOfAttack(PlayerCharacterId id);
VoiceAlias::Id GetVoiceIdOfDamage(PlayerCharacterId id);
VoiceAlias::Id GetVoiceIdOfChargeFinish(PlayerCharacterId id);
VoiceAlias::Id GetVoiceIdOfSpecialAttack(PlayerCharacterId id);
VoiceAlias::Id GetVoiceIdOfResult(PlayerCharacterId id, bool success);
}  // namespace Utilities

}  // namespace App::Sequence::QuestLineDefense

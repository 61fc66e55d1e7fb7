#pragma once

// Everything one run of the line defence loads: its data, the damage curve, the HUD, the stage scene and the models
// and controllers of its characters. Each character kind becomes the template of a pool once both its parts have
// arrived; the manager reports once when all it was asked for is there, and lets it all go when the screen closes.

#include "app/quest/common/object_pool.h"
#include "app/quest/common/quest_resource_manager.h"
#include "app/quest/line_defense/enemy_character.h"
#include "app/quest/line_defense/player_character.h"

namespace App::UI::QuestLineDefense {
class UIQuestLineDefenseLayoutController;
}

namespace App::Sequence::QuestLineDefense::ResourceManagement {

class ResourceManager : public Quest::QuestResourceManager<ResourceManager> {
    REFLECT(ResourceManager, SingletonBehaviour)

public:
    using EnemyPool = Quest::LendingPool<EnemyCharacterId, EnemyCharacter>;
    using PlayerPool = Quest::LendingPool<PlayerCharacterId, PlayerCharacter>;
    using Layout = UI::QuestLineDefense::UIQuestLineDefenseLayoutController;

    struct VariationDataFile {
        static std::string GetFilePath(int variation) { return ResourceFiles::VariationDataPath(variation); }
    };
    struct AnimationCurveDataFile {
        static std::string GetFilePath(std::string_view name) { return ResourceFiles::AnimationCurveDataPath(name); }
    };
    struct SceneFile {
        static std::string GetFilePath(StageId stageId);
    };
    struct PlayerCharacterFile {
        static std::string GetModelFilePath(PlayerCharacterId id);
        static std::string GetAnimationFilePath(PlayerCharacterId id);
    };
    struct EnemyCharacterFile {
        static std::string GetModelFilePath(EnemyCharacterId id);
        static std::string GetAnimationFilePath(EnemyCharacterId id);
    };

    void LoadVariation(int variation, Callback<std::shared_ptr<DataModels::VariationData>> onLoadCompleted);
    void LoadAnimationCurve(std::string_view name,
                            Callback<std::shared_ptr<DataModels::AnimationCurveData>> onLoadCompleted);
    void LoadUI(Callback<Ref<Layout>> onCreated);
    /// Warms the shaders of the variation's stage list; no tracked load.
    void LoadShaderCache(int variation, Callback<> onLoadCompleted);
    void LoadScene(StageId stageId, Callback<Ref<Scene>> onLoadCompleted);
    /// Each kind's model and controller, in the order given; a kind may be named once.
    void LoadEnemyCharacter(const std::vector<std::shared_ptr<DataModels::EnemyData>>& enemyDataArray);
    void LoadPlayerCharacter(const DataModels::PlayerData& playerData);

    /// Null for a kind that has neither a free instance nor a template. Every handle is kept for the teardown.
    EnemyPool::HandlePtr GetEnemyCharacter(EnemyCharacterId id) { return m_EnemyCharacterPool->Lend(id); }
    PlayerPool::HandlePtr GetPlayerCharacter(PlayerCharacterId id) { return m_PlayerCharacterPool->Lend(id); }

    /// No kind is half loaded, the scene is there and every other load is done.
    bool isLoadCompleted() const override;

private:
    template <class T>
    struct Work {
        Ref<T> character;
        std::shared_ptr<AnimatorController> animatorController;
    };

    void OnCreateSingleton() override;
    template <class T>
    void LoadData(const std::string& path, Callback<std::shared_ptr<T>> onLoaded);
    template <class T, class TKey>
    void LoadCharacter(TKey id, const std::string& modelPath, const std::string& animationPath,
                       std::map<TKey, Work<T>>& works, Quest::ObjectPool<TKey, T>& pool);
    void TearDown(Callback<> finished) override;

    Ref<Transform> m_CachedTransform;
    std::unique_ptr<EnemyPool> m_EnemyCharacterPool = std::make_unique<EnemyPool>();
    std::unique_ptr<PlayerPool> m_PlayerCharacterPool = std::make_unique<PlayerPool>();
    std::map<EnemyCharacterId, Work<EnemyCharacter>> m_EnemyCharacterWorkDictionary;
    std::map<PlayerCharacterId, Work<PlayerCharacter>> m_PlayerCharacterWorkDictionary;
};

}  // namespace App::Sequence::QuestLineDefense::ResourceManagement

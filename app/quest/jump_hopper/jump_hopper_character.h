#pragma once

// The climber's model: the component on the loaded character that sets up its face and finds its bone root, and the
// loading that both player controllers share.

#include "app/quest/common/state_manager.h"
#include "app/quest/jump_hopper/jump_hopper_player.h"
#include "app/sound/character_voice.h"
#include "app/sports/common/character/character_base.h"
#include "framework/resource/resource_handle.h"

namespace Engine {
class AnimatorController;
}
namespace Fwk {
class TrailComponent;
}

namespace App::Sequence::QuestJumpHopper {

class PlayerCharacter : public Sports::CharacterBase {
    REFLECT(PlayerCharacter, CharacterBase)

public:
    /// The controller goes on the model's animator, with root motion off.
    void SetAnimatorController(std::shared_ptr<AnimatorController> controller);
    /// Sets the character up once: its cast member, a normal face and its bone root.
    void InitializeAsync(std::shared_ptr<const DataModels::BasePlayerData> playerData, Callback<> onFinish);
    bool isInitialized() const { return m_IsInitialized; }
    Ref<Animator> animator() const;
    const Ref<Transform>& boneRoot() const { return m_BoneRoot; }
    /// Plays a state of the body layer from its start; a state the controller lacks is skipped.
    void Play(std::string_view state, float fade = 0);

private:
    Task Setup(std::shared_ptr<const DataModels::BasePlayerData> playerData, Callback<> onFinish);

    bool m_IsInitialized = false;
    Ref<Transform> m_BoneRoot;
    std::shared_ptr<const DataModels::BasePlayerData> m_PlayerData;
};

/// What both player controllers load: the animator, the model, the spin model and the trail, counted until all are in.
class CharacterAssets {
public:
    struct Loaded {
        std::shared_ptr<AnimatorController> animator;
        Ref<PlayerCharacter> character;
        Ref<GameObject> spinModel;
        Ref<Fwk::TrailComponent> trail;
    };

    /// Loads under `node`; `onFinish` runs once every asset is in and the character is set up. The spin model only
    /// when asked for.
    void Load(Component& owner, const std::shared_ptr<const DataModels::BasePlayerData>& playerData,
              Ref<Transform> node, float trailHeight, bool withSpinModel, Callback<> onFinish);
    void Release();
    const Loaded& loaded() const { return m_Loaded; }

private:
    void TryInitialize();

    Loaded m_Loaded;
    std::vector<Fwk::ResourceHandlePtr> m_ResourceHandles;
    int m_LoadCompleteCount = 0;
    std::shared_ptr<const DataModels::BasePlayerData> m_PlayerData;
    Callback<> m_OnFinish;
};

/// True while a pause or the stage editor holds the quest, when neither player controller steps.
bool IsPlayerStepHeld();

/// What both player controllers share: the character they load and set up, its states, its voice, and when they step.
template <class Controller>
class LoadedCharacterController : public BasePlayerCharacterController {
public:
    /// The character's own updates run only while the controller is active.
    void SetActive(bool value) override {
        BasePlayerCharacterController::SetActive(value);
        if (const Ref<PlayerCharacter> character = m_Assets.loaded().character) character->SetUpdateStart(value);
    }
    void PlaySuccess() override { PlayVoice(VoiceAlias::Id::SUCCESS01); }
    void PlayFailed() override { PlayVoice(VoiceAlias::Id::MISS02); }
    bool isInitialized() const { return m_IsInitialized; }

protected:
    void OnDestroy() override {
        if (m_StateManager) m_StateManager->Release();
        m_Assets.Release();
    }
    /// Set up, active, and not held.
    bool enabledStep() const { return m_IsInitialized && active() && !IsPlayerStepHeld(); }
    void PlayVoice(VoiceAlias::Id id) const { Sports::CharacterUtility::PlayCharacterVoice(id, m_CharacterId); }

    bool m_IsInitialized = false;
    CharacterAlias::Id m_CharacterId = CharacterAlias::Id::None;
    CharacterAssets m_Assets;
    std::unique_ptr<Quest::StateManager<Controller>> m_StateManager;
};

/// Puts the kinematic body and a trigger box on the controller's object for the stage's structures to meet.
Ref<Collider> AddTriggerBox(Component& owner, const std::string& name, const Rect& rect);
/// The controller's body: kinematic, no gravity, moving only in x and y.
Ref<Rigidbody> SetupBody(GameObject& object);

}  // namespace App::Sequence::QuestJumpHopper

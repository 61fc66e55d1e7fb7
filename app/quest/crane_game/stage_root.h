#pragma once

// The stage scene's root: loads the crane template, keeps the prizes that fell into the outlet and sounds their fall.

#include "app/quest/crane_game/crane_mechanics.h"
#include "framework/core/singleton.h"
#include "framework/resource/resource_handle.h"

namespace App::Sequence::QuestCraneGame::Layoutables {
class Prize;
}

namespace App::Sequence::QuestCraneGame::Stage {

class StageRoot : public Fwk::SingletonBehaviour<StageRoot> {
    REFLECT(StageRoot, SingletonBehaviour, FIELDS(m_CameraData, m_PrizeCollider, m_SoundCollider, m_TemplateNames))

public:
    Ref<CraneController> craneController() const { return m_CraneController; }
    /// Runs the calls that wait for the crane.
    void SetCraneController(Ref<CraneController> crane);
    /// Calls back once the crane template has loaded: at once when it has, else when it arrives. Initialisation needs
    /// the crane, and its load is not among those that the quest's loading waits for. A stage that names no crane, or
    /// a crane without its controller, is a failed load that ends the screen.
    void WaitForCrane(Callback<> onLoaded);
    bool fallSoundEventEnabled() const { return m_FallSoundEventEnabled; }
    void SetFallSoundEventEnabled(bool value) { m_FallSoundEventEnabled = value; }
    /// The prizes that have entered the outlet and are not yet produced, in the order they came.
    std::vector<Ref<Layoutables::Prize>>& prizes() { return m_Prizes; }
    const std::shared_ptr<DataModels::CameraData>& cameraData() const { return m_CameraData; }
    /// The crane template by graphics quality: low, mid, high.
    const std::array<std::string, 3>& templateNames() const { return m_TemplateNames; }
    /// Takes the first prize of the outlet, or none.
    Ref<Layoutables::Prize> TakePrize();
    void SetColliders(Ref<Collider> outlet, Ref<Collider> fallSound);

private:
    void OnCreateSingleton() override;
    void OnDestroySingleton() override;
    void OnCraneLoaded(const Ref<GameObject>& crane, const std::string& name);
    void HookTriggers();
    void OnEnterOutlet(Ref<Collider> other);
    void OnEnterFallSound(Ref<Collider> other);

    Ref<CraneController> m_CraneController;
    bool m_FallSoundEventEnabled = false;
    std::vector<Ref<Layoutables::Prize>> m_Prizes;
    std::shared_ptr<DataModels::CameraData> m_CameraData;
    Ref<Collider> m_PrizeCollider;
    Ref<Collider> m_SoundCollider;
    /// The crane template by graphics quality: low, mid, high.
    std::array<std::string, 3> m_TemplateNames;
    Fwk::ResourceHandlePtr m_ResourceHandle;
    std::set<const Layoutables::Prize*> m_PrizeSounds;
    std::vector<Callback<>> m_CraneWaiters;
};

}  // namespace App::Sequence::QuestCraneGame::Stage

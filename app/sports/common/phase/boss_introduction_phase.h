#pragma once

#include "app/data/alias/character_alias.h"
#include "app/data/timer.h"
#include "app/sports/common/phase/phase_base.h"
#include "framework/core/state_machine.h"

namespace Engine {
class Animator;
}

namespace App::UI::Sports::BossIntroduction {
class UIBossIntroductionController;
}

namespace App::Sports {

class BossIntroductionWork;

/// Presents a boss, a rival or a guardian before the play: a camera flight, then a title card. A tap ends each.
/// Meanwhile the world root, and the main camera with it, stands on the stadium's boss-event spot.
class BossIntroductionPhase : public PhaseBase {
    REFLECT(BossIntroductionPhase, PhaseBase)

    enum class State { PlayCamera, SetUI, Finish };

    Task PhaseStart() override;
    void PhaseUpdate() override { m_State.Update(); }
    void PhaseEnd() override;

    static CharacterAlias::Id GetTargetCharacterId();
    static std::string GetCharacterAnimationPrefix(CharacterAlias::Id characterId);
    static void PlayCharacterVoice();
    Task CreateUI();
    Task StartCamera();
    Task CreateCharacter();
    void ReleaseCharacter();

    void StatePlayCameraEnter();
    void StatePlayCameraUpdate();
    void StateSetUIEnter();
    void StateSetUIUpdate();
    void StateFinishEnter();

    Fwk::ResourceHandlePtr m_UIBossIntroductionHandle;
    Ref<UI::Sports::BossIntroduction::UIBossIntroductionController> m_UIBossIntroduction;
    Fwk::GameObjectHandlePtr m_Character;
    Fwk::ResourceHandlePtr m_AnimatorControllerResource;
    Ref<BossIntroductionWork> m_Work;
    Fwk::StateMachine<State> m_State;
    Ref<Animator> m_CameraAnimator;
    Timer m_AutoTestPassTimer;
};

}  // namespace App::Sports

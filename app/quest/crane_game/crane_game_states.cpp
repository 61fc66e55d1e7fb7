// The play states of the crane game: the sideways and the forward travel held by their buttons, the claw's drop,
// grip, lift, return and release, and the productions between plays.

#include "app/data/alias/bgm_alias.h"
#include "app/quest/common/effect_manager.h"
#include "app/quest/crane_game/crane_game_controller.h"
#include "app/quest/crane_game/resource_manager.h"
#include "app/quest/crane_game/stage_root.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/quest/crane_game/ui_quest_crane_game_layout.h"
#include "framework/core/time_manager.h"
#include "framework/input/input_organizer.h"

namespace App::Sequence::QuestCraneGame {
namespace {

using Arm = Stage::CraneArmController::State;
using Bar = Stage::CraneBarController::State;
using Travel = Stage::CraneTranslationController::State;
using UI::QuestCraneGame::AnnouceType;
using UI::QuestCraneGame::ButtonType;

// Camera angles in degrees. The travel states compare them exactly with the camera's angle, so a
// button stays locked while a turn is still short of its end.
constexpr float SIDE = -90.0f;
constexpr float FRONT = 0.0f;

}  // namespace

// Shortcuts from a state to the controller's shared work. hud() and crane() dereference without a
// test, so the Exit methods that use them check layoutController or hasStage() first.
class CraneGameController::BaseState : public Quest::BaseState<CraneGameController> {
protected:
    CraneGameWork& work() const { return instance().work(); }
    CraneGameWork::Layout& hud() const { return *work().layoutController; }
    CameraWork::CameraController& camera() const { return work().cameraController; }
    // The instance is asked for only once it is known to exist.
    static bool hasStage() {
        return Stage::StageRoot::isExistInstance() && Stage::StageRoot::instance().craneController();
    }
    static Stage::CraneController& crane() { return *Stage::StageRoot::instance().craneController(); }
};

// Does its work through timed events added to the quest, and has no Update. The callbacks capture
// a reference to the controller itself, not to this state, so they do not depend on Enter's
// locals. The last one leads to the first play.
class CraneGameController::StateStart : public BaseState {
    void Enter() override {
        CraneGameController& quest = instance();
        CRISoundManager::instance().PlayBGM(ToInt(BgmAlias::Id::BGM_QUEST1), true);
        // Without produce data the theme lasts 3 seconds, the same as the default in its wait
        // settings.
        const float theme = work().produceData() ? work().produceData()->waitTimeSetting().theme() : 3.0f;
        quest.AddEvent(Quest::Evt::Time(theme, Bind(&quest, [&quest] { quest.work().ShowInformations(); }),
                                        Bind(&quest, [&quest] { quest.work().layoutController->HideInformations(); }),
                                        {}));
        quest.AddEvent(Quest::Evt::Time(1.0f, {},
                                        Bind(&quest,
                                             [&quest] {
                                                 // A handle may hold no object, so each value is
                                                 // tested before use.
                                                 for (const auto& prop :
                                                      ResourceManagement::ResourceManager::instance().GetPropHandles())
                                                     if (const auto value = prop->value()) value->SetIsPlaying(true);
                                                 quest.work().layoutController->ShowAnnounce(AnnouceType::Start, {});
                                             }),
                                        {}));
        quest.AddEvent(
            Quest::Evt::Time(1.0f, {}, Bind(&quest, [&quest] { quest.ChangeState(State::ProductionStart); }), {}));
    }
};

// Passes straight on to the sideways travel within Enter. It runs before every play, not just the
// first, so the crane's parameters are reset each time.
class CraneGameController::StateProductionStart : public BaseState {
    void Enter() override {
        crane().ResetParameters();
        // The shaker follows the play: started here, paused when Right is pressed, started again
        // for the forward travel and stopped when Forward is pressed.
        instance().m_PrizesShaker.Start();
        instance().ChangeState(State::CraneMoveRight);
    }
};

/// The sideways travel: from the front only, flicks turn the camera; a hold of Right moves the carriage until it is
/// released, once a play.
class CraneGameController::StateCraneMoveRight : public BaseState {
    void Enter() override { work().SetSpeechBubblesStart(instance().GetSpeechBubblesIndex()); }
    void Update() override {
        // Once the hold has begun, flicks and the guide line are no longer handled. The button's
        // held state is polled, so the first update that finds it up ends the travel.
        if (m_Start) {
            if (!hud().IsButtonHeld(ButtonType::Right)) instance().ChangeState(State::ProductionInterval1);
            return;
        }
        const float angle = camera().euler();
        // Flicks are ignored while a turn is under way, so turns do not pile up. At -90 a left
        // flick does nothing, and at 90 a right one does nothing.
        if (!camera().isPlaying()) {
            const Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
            if (angle > -90 && input.IsFlickL())
                camera().Play(-90, true);
            else if (angle < 90 && input.IsFlickR())
                camera().Play(90, true);
        }
        // Away from the front the button is locked and the line stopped in every update; both come
        // back once the angle is exactly 0 again.
        if (angle != FRONT) {
            hud().SetRightButtonInteractable(false);
            hud().StopSimulateLine();
            return;
        }
        hud().PlaySimulateLine();
        hud().SetRightButtonInteractable(true);
        if (!hud().GetButtonDown(ButtonType::Right)) return;
        hud().StopSimulateLine();
        instance().m_PrizesShaker.Pause();
        crane().SetTranslationState(Travel::Right);
        m_Start = true;
    }
    // Also stops the carriage, since releasing the button merely changes the state. Were m_Start
    // left true, the next play would take the button for already held and, finding it up, leave at
    // once.
    void Exit() override {
        if (work().layoutController) hud().SetRightButtonInteractable(false);
        if (hasStage()) crane().SetTranslationState(Travel::None);
        m_Start = false;
    }
    /// A development check that the state does not call: `keyPressed` (the key A in this frame) puts every prize back
    /// where it was laid, while the travel has not started.
    void CheckLayoutReset_DEBUG(bool keyPressed) const {
        if (!keyPressed || m_Start) return;
        for (const auto& prize : ResourceManagement::ResourceManager::instance().GetPrizeHandles())
            if (const auto value = prize->value()) value->ResetTRS();
    }

    // True from the press of Right until the state is left.
    bool m_Start = false;
};

// Turns the camera to the side and waits for it, because the forward travel unlocks its button at
// that angle alone.
class CraneGameController::StateProductionInterval1 : public BaseState {
    void Enter() override { camera().Play(SIDE, false); }
    void Update() override {
        if (!camera().isPlaying()) instance().ChangeState(State::ProductionInterval2);
    }
};

/// A prize that reached the outlet after the last judgement is shown before the forward travel.
class CraneGameController::StateProductionInterval2 : public BaseState {
    void Enter() override {
        CraneGameController& quest = instance();
        // m_Producible is read only after BeginProduction reports success. Finding no prize is no
        // failure here, as the play is still under way, so no failure line is spoken and the play
        // is not counted.
        if (quest.BeginProduction())
            work().SetSpeechBubblesSuccess(quest.m_Producible->isGenuine(), quest.m_Producible->speechBubblesIndex());
    }
    void Update() override {
        if (!instance().UpdateProduction()) instance().Judge(State::Finish, State::CraneMoveForward);
    }
    // Runs however the state is left, including when no production had begun.
    void Exit() override { instance().EndProduction(); }
};

/// The forward travel, seen from the side: a hold of Forward moves the carriage until it is released.
class CraneGameController::StateCraneMoveForward : public BaseState {
    void Enter() override {
        // Resumes the shaking that the press of Right had paused.
        instance().m_PrizesShaker.Start();
        instance().CheckTutorialEvent(TUTORIAL_SIDE);
    }
    void Update() override {
        // The same latch as in the sideways travel: after the press, the release is all that
        // matters.
        if (m_Start) {
            if (!hud().IsButtonHeld(ButtonType::Forward)) instance().ChangeState(State::CraneBarDown);
            return;
        }
        if (camera().euler() != SIDE) {
            hud().SetForwardButtonInteractable(false);
            hud().StopSimulateLine();
            return;
        }
        hud().PlaySimulateLine();
        hud().SetForwardButtonInteractable(true);
        if (!hud().GetButtonDown(ButtonType::Forward)) return;
        hud().StopSimulateLine();
        // Stopped rather than paused: the shaker is not started again until the next play.
        instance().m_PrizesShaker.Stop();
        crane().SetTranslationState(Travel::Forward);
        m_Start = true;
    }
    void Exit() override {
        if (work().layoutController) hud().SetForwardButtonInteractable(false);
        if (hasStage()) crane().SetTranslationState(Travel::None);
        m_Start = false;
    }

    bool m_Start = false;
};

// The camera turns back to the front while the bar descends. Only the bar is waited for, so the
// turn may outlast this state.
class CraneGameController::StateCraneBarDown : public BaseState {
    void Enter() override {
        camera().Play(FRONT, false);
        crane().SetBarState(Bar::Expanding);
    }
    void Update() override {
        if (!crane().isBarPlaying()) instance().ChangeState(State::CraneArmClose);
    }
    void Exit() override {
        if (hasStage()) crane().SetBarState(Bar::None);
    }
};

// The lift must wait for the arms to finish closing, so the bar is not moved here.
class CraneGameController::StateCraneArmClose : public BaseState {
    void Enter() override { crane().SetArmState(Arm::Closing); }
    void Update() override {
        if (!crane().isArmPlaying()) instance().ChangeState(State::CraneBarUp);
    }
    void Exit() override {
        if (hasStage()) crane().SetArmState(Arm::None);
    }
};

// Mirrors the drop with the bar contracting; the carriage starts back only after the bar has
// stopped.
class CraneGameController::StateCraneBarUp : public BaseState {
    void Enter() override { crane().SetBarState(Bar::Contracting); }
    void Update() override {
        if (!crane().isBarPlaying()) instance().ChangeState(State::CraneMoveReturn);
    }
    void Exit() override {
        if (hasStage()) crane().SetBarState(Bar::None);
    }
};

// Needs no button: the carriage travels by itself until the crane reports that it has stopped, and
// then the arms may open.
class CraneGameController::StateCraneMoveReturn : public BaseState {
    void Enter() override { crane().SetTranslationState(Travel::Return); }
    void Update() override {
        if (!crane().isTranslationPlaying()) instance().ChangeState(State::CraneArmOpen);
    }
    void Exit() override {
        if (hasStage()) crane().SetTranslationState(Travel::None);
    }
};

/// The arms open over the outlet; the play is judged once a prize is in, or all lie still, or half a second after.
class CraneGameController::StateCraneArmOpen : public BaseState {
    void Enter() override {
        crane().SetArmState(Arm::Opening);
        // Fall sounds are enabled for this state alone; Exit turns them off again.
        Stage::StageRoot::instance().SetFallSoundEventEnabled(true);
    }
    void Update() override {
        // Nothing is decided while the arms move. A prize that drops in early is noticed once they
        // stop, and the settling time starts counting from then as well.
        if (crane().isArmPlaying()) return;
        if (!Stage::StageRoot::instance().prizes().empty() || AllPrizesAtRest())
            return instance().ChangeState(State::ProductionFinish);
        m_ElapsedTime += Fwk::TimeManager::delta();
        if (m_ElapsedTime >= ARM_OPEN_SETTLE_SECONDS) instance().ChangeState(State::ProductionFinish);
    }
    void Exit() override {
        if (hasStage()) {
            Stage::StageRoot::instance().SetFallSoundEventEnabled(false);
            crane().SetArmState(Arm::None);
        }
        // Reset outside the stage test, so the next play gets its full settling time even if the
        // stage was gone.
        m_ElapsedTime = 0;
    }
    static bool AllPrizesAtRest() {
        // A handle without an object and an inactive prize count as resting, or they could hold
        // the play until the time runs out. With no handles at all the result is true.
        return std::ranges::all_of(
            ResourceManagement::ResourceManager::instance().GetPrizeHandles(), [](const auto& handle) {
                const auto prize = handle->value();
                return !prize || !prize->gameObject()->activeInHierarchy() || prize->isSleeping();
            });
    }

    float m_ElapsedTime = 0;
};

class CraneGameController::StateProductionFinish : public BaseState {
    void Enter() override {
        CraneGameController& quest = instance();
        // Counted once per play, whether or not a prize was won, and before Update calls Judge, so
        // the judgement includes this play.
        ++work().playStats.playableCount;
        if (quest.BeginProduction())
            work().SetSpeechBubblesSuccess(quest.m_Producible->isGenuine(), quest.m_Producible->speechBubblesIndex());
        else
            work().SetSpeechBubblesFailure();
    }
    void Update() override {
        // Unlike the judgement between the two travels, the state to go on with here is the start
        // of a new play.
        if (!instance().UpdateProduction()) instance().Judge(State::Finish, State::ProductionStart);
    }
    void Exit() override { instance().EndProduction(); }
};

// Waits a second before showing the result. The effect is released on leaving, provided that its
// manager still exists and a handle is held.
class CraneGameController::StateFinish : public BaseState {
    void Enter() override {
        CraneGameController& quest = instance();
        quest.AddEvent(Quest::Evt::Time(1.0f, {}, Bind(&quest, &CraneGameController::ShowResult), {}));
    }
    void Exit() override {
        if (Quest::EffectManager::isExistInstance() && instance().m_EffectHandle)
            Quest::EffectManager::instance().ReleaseEffect(instance().m_EffectHandle, true);
    }
};

// A play runs from ProductionStart through the sideways travel, both intervals, the forward
// travel, drop, grip, lift, return and release to ProductionFinish, then starts over or goes to
// Finish. A new state needs its entry here before another can change to it. None has no class of
// its own.
void CraneGameController::RegisterStates() {
    AddState(State::None);
    AddState<StateStart>(State::Start);
    AddState<StateProductionStart>(State::ProductionStart);
    AddState<StateCraneMoveRight>(State::CraneMoveRight);
    AddState<StateProductionInterval1>(State::ProductionInterval1);
    AddState<StateProductionInterval2>(State::ProductionInterval2);
    AddState<StateCraneMoveForward>(State::CraneMoveForward);
    AddState<StateCraneBarDown>(State::CraneBarDown);
    AddState<StateCraneArmClose>(State::CraneArmClose);
    AddState<StateCraneBarUp>(State::CraneBarUp);
    AddState<StateCraneMoveReturn>(State::CraneMoveReturn);
    AddState<StateCraneArmOpen>(State::CraneArmOpen);
    AddState<StateProductionFinish>(State::ProductionFinish);
    AddState<StateFinish>(State::Finish);
}

}  // namespace App::Sequence::QuestCraneGame

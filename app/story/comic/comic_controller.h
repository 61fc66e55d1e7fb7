/*
 * Declares the comic's tuning and the component that plays its clip. The owner must pass the
 * tuning to Initialize before a beat is reached and set OnClickEnd before End is entered, since
 * Wait reads the one and End calls the other. Sounds and the end come in through the methods
 * listed for reflection, while OnUpdate runs whichever state is current.
 */
#pragma once

#include "app/data/timer.h"
#include "framework/core/state_machine.h"
#include "framework/resource/parameter_data_file.h"
#include "framework/sound/audio_handle.h"
#include "framework/ui_system/ui_base.h"

namespace Engine {
class Animator;
}

namespace App {

/// The comic's tuning file.
class ComicParameter : public Fwk::ParameterDataFile {
    REFLECT(ComicParameter, ParameterDataFile, FIELDS(time))

public:
    struct Time {
        REFLECT_RECORD(FIELDS(autoWaitTimer))

        /// How many seconds each beat waits for a tap.
        std::vector<float> autoWaitTimer = std::vector<float>(30);
    };

    Time time;

private:
    void OnCreate() override;
};

/// Plays a comic's clip from beat to beat, and then lets the page be dragged. A beat is a "CheckTouch" event.
class ComicController : public Fwk::UIBase {
    REFLECT(ComicController, UIBase, FIELDS(m_Root, m_Touch, m_EndButton),
            METHODS(CheckTouch, PlaySE, PlayLoopSE0, PlayLoopSE1, PlayLoopSE2, StopLoopSE0, StopLoopSE1, StopLoopSE2,
                    End))

public:
    // Normal goes to Wait at a beat or to Pause on a tap, and both return to Normal. Scroll is
    // entered from outside through ScrollStart, and End has only an enter step.
    enum class State { Normal, Pause, Scroll, Wait, End };

    void Initialize(Ref<ComicParameter> parameter) { m_Parameter = parameter; }
    /// Stops the looping sounds.
    void Release();
    void ScrollStart() { m_State.ChangeState(State::Scroll); }
    bool IsPause() const { return m_State.currentState() == State::Pause; }
    static void PlayVoice(int voiceId, int characterId);
    Animator& animator() const { return *m_Animator; }

    Callback<> OnClickEnd;

private:
    void OnCreate() override;
    void OnUpdate() override { m_State.Update(); }

    // Does nothing when called; OnCreate reads the event's time from the clip instead.
    void CheckTouch() {}
    void PlaySE(int seId);
    // The slot is part of the name, which leaves the sound as the one argument.
    void PlayLoopSE0(int seId) { PlayLoopSE(0, seId); }
    void PlayLoopSE1(int seId) { PlayLoopSE(1, seId); }
    void PlayLoopSE2(int seId) { PlayLoopSE(2, seId); }
    void StopLoopSE0() { StopLoopSE(0); }
    void StopLoopSE1() { StopLoopSE(1); }
    void StopLoopSE2() { StopLoopSE(2); }
    void PlayLoopSE(size_t slot, int seId);
    void StopLoopSE(size_t slot);
    void End();

    int GetEventLength() const { return std::ssize(m_BeatTimes); }
    float GetEventTime(int index) const;
    // With three beats this is true at indexes 0 and 1. The signed count matters: with no beats it
    // compares 0 with -1 and is false.
    bool IsBeforeLastBeat() const { return m_NowIndex < GetEventLength() - 1; }
    void GoOn();

    void StateNormalEnter();
    void StateNormalUpdate();
    void StatePauseEnter();
    void StatePauseUpdate();
    void StateWaitEnter();
    void StateWaitUpdate();
    void StateScrollEnter();
    void StateScrollUpdate();
    void StateEndEnter() { OnClickEnd(); }

    /// The page.
    Ref<Transform> m_Root;
    Ref<GameObject> m_Touch;
    Ref<GameObject> m_EndButton;

    Fwk::StateMachine<State> m_State;
    Ref<Animator> m_Animator;
    Ref<ComicParameter> m_Parameter;
    // The clip's length in seconds, which converts between the animator's normalized time and beat
    // times.
    float m_TotalTime = 0;
    std::vector<float> m_BeatTimes;
    /// The next beat.
    int m_NowIndex = 0;
    Timer m_WaitTimer;
    std::array<Fwk::CRI::AudioHandlePtr, 3> m_LoopSeHandle;
    // Set by a press made during Scroll, so a touch already held when Scroll begins moves nothing.
    bool m_IsTouchDown = false;
    // The page's height at the press, to which the drag's vector is added.
    float m_StartScrollY = 0;
    float m_ScrollMaxY = 0;
};

}  // namespace App

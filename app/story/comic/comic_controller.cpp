/*
 * Drives the comic's clip through a state machine that sets the animator's speed to 1 or 0. Normal
 * play stops at a beat in Wait until a tap or a timer, while a tap between beats jumps ahead to
 * the next one and holds there in Pause. Either hold moves the beat index on, up to the last beat.
 * Once the clip is over the owner starts Scroll, where a drag moves the page, and End reports back
 * to the owner.
 */
#include "app/story/comic/comic_controller.h"

#include "app/sound/character_voice.h"
#include "app/sound/cri_sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/asset_requests.h"
#include "framework/input/input_organizer.h"

namespace App {
namespace {

using Fwk::InputOrganizer;

constexpr std::string_view CHECK_TOUCH = "CheckTouch";
constexpr std::string_view SPEED = "Speed";
constexpr float NO_EVENT_TIME = 1000;
/// The page's height while its top is in view.
constexpr float SCROLL_MIN_Y = 280;
const AssetAddress COMIC_PARAMETER_PATH = AssetAddress::Tuning<ComicParameter>("Parameter/Home/ComicParameter");

bool IsTap() {
    return InputOrganizer::instance().Is(InputOrganizer::Type::TouchDown);
}

}  // namespace

REGISTER(ComicParameter);

void ComicParameter::OnCreate() {
    Setup(COMIC_PARAMETER_PATH);
}

REGISTER(ComicController);

void ComicController::OnCreate() {
    UIBase::OnCreate();
    m_Animator = GetComponent<Animator>();
    // The first clip of the animator's controller is the comic. Its event times, in seconds,
    // become the beats in the order the clip lists them.
    const AnimationClip& clip = *m_Animator->controller()->clips().at(0).clip;
    m_TotalTime = clip.length();
    for (const AnimationEvent& event : clip.events()) {
        if (event.method == CHECK_TOUCH) m_BeatTimes.push_back(event.time);
    }
    m_Touch->SetActive(false);
    ADD_STATES(m_State, (Normal, Enter, Update), (Pause, Enter, Update), (Scroll, Enter, Update), (Wait, Enter, Update),
               (End, Enter));
    m_State.ChangeState(State::Normal);
}

void ComicController::Release() {
    for (size_t slot = 0; slot < m_LoopSeHandle.size(); ++slot) StopLoopSE(slot);
}

void ComicController::PlayVoice(int voiceId, int characterId) {
    Sports::CharacterUtility::PlayCharacterVoice(VoiceAlias::Id(voiceId), CharacterAlias::Id(characterId));
}

void ComicController::PlaySE(int seId) {
    PlaySe(seId);
}

void ComicController::PlayLoopSE(size_t slot, int seId) {
    StopLoopSE(slot);
    m_LoopSeHandle[slot] = PlaySe(seId);
}

void ComicController::StopLoopSE(size_t slot) {
    // The slot is emptied as it is read, so stopping it twice does nothing more.
    if (const auto handle = std::exchange(m_LoopSeHandle[slot], nullptr)) handle->Stop();
}

void ComicController::End() {
    // Entering End calls the owner's callback, so a second call must not enter it again.
    if (m_State.currentState() != State::End) m_State.ChangeState(State::End);
}

float ComicController::GetEventTime(int index) const {
    // Past the last beat, or with no beats, this keeps StateNormalUpdate from seeing a beat as
    // reached in a clip shorter than 1000 seconds.
    return index < GetEventLength() ? m_BeatTimes[index] : NO_EVENT_TIME;
}

void ComicController::GoOn() {
    PlaySe(SeAlias::Id::SE_COMIC_PAGE);
    m_State.ChangeState(State::Normal);
}

void ComicController::StateNormalEnter() {
    m_Animator->SetFloat(SPEED, 1);
}

void ComicController::StateNormalUpdate() {
    const float time = m_Animator->GetCurrentState().normalizedTime * m_TotalTime;
    // With beats at 2, 5 and 9 seconds, play waits at 2 and 5; the last beat does not hold it, so
    // the clip runs out.
    if (GetEventTime(m_NowIndex) <= time && IsBeforeLastBeat()) {
        m_State.ChangeState(State::Wait);
    } else if (IsTap()) {
        m_State.ChangeState(State::Pause);
    }
}

void ComicController::StatePauseEnter() {
    m_Animator->SetFloat(SPEED, 0);
    // Play takes a fraction of the clip: a beat at 5 seconds of a 20-second clip is 0.25.
    m_Animator->Play(m_Animator->GetCurrentState().hash, GetEventTime(m_NowIndex) / m_TotalTime);
    // Without this, Normal would find the same beat reached after the next tap and wait at it
    // again.
    if (IsBeforeLastBeat()) ++m_NowIndex;
}

void ComicController::StatePauseUpdate() {
    if (IsTap()) GoOn();
}

void ComicController::StateWaitEnter() {
    m_Animator->SetFloat(SPEED, 0);
    const std::vector<float>& waits = m_Parameter->time.autoWaitTimer;
    // The index still names the beat just reached. A beat beyond the list waits 0 seconds.
    m_WaitTimer.SetStartTime(m_NowIndex < std::ssize(waits) ? waits[m_NowIndex] : 0);
}

void ComicController::StateWaitUpdate() {
    if (IsTap() || m_WaitTimer.IsTimeOut()) {
        ++m_NowIndex;
        GoOn();
    }
    m_WaitTimer.Update();
}

void ComicController::StateScrollEnter() {
    m_EndButton->SetActive(true);
    m_Animator->SetFloat(SPEED, 0);
    m_IsTouchDown = false;
    m_ScrollMaxY = m_Root->localPosition().y;
}

void ComicController::StateScrollUpdate() {
    const InputOrganizer& input = InputOrganizer::instance();
    Vec3 position = m_Root->localPosition();
    if (IsTap()) {
        m_IsTouchDown = true;
        m_StartScrollY = position.y;
    } else if (!input.Is(InputOrganizer::Type::Touch)) {
        m_IsTouchDown = false;
    } else if (m_IsTouchDown) {
        // With limits of 280 and 900, a press at height 900 and a touch vector of -700 give 200,
        // which is held at 280.
        position.y = Clamp(m_StartScrollY + input.GetVectorFromTouchStartPosition().y, SCROLL_MIN_Y, m_ScrollMaxY);
        m_Root->SetLocalPosition(position);
    }
}

}  // namespace App

/*
 * Advances a single clip in seconds, binding it to the object on the first pose and again after a
 * change of clip.
 */
#include "engine/animation/clip_player.h"

namespace Engine {

REGISTER(ClipPlayer);

void ClipPlayer::OnEnable() {
    AnimationPlayer::OnEnable();
    if (m_PlayOnEnable) Play();
}

void ClipPlayer::SetClip(std::shared_ptr<AnimationClip> clip) {
    Stop();
    m_Clip = std::move(clip);
    m_Values = {};
    m_Binding.reset();
}

void ClipPlayer::Stop() {
    m_IsPlaying = false;
    m_Seconds = 0;
}

void ClipPlayer::Sample() {
    if (m_Clip) Pose(m_Seconds);
}

void ClipPlayer::Pose(double seconds) {
    if (!m_Binding) m_Binding = m_Values.Bind(*transform(), *m_Clip);
    m_Values.BeginPose();
    m_Values.Lay(*m_Clip, *m_Binding, m_Clip->SecondsAt(seconds / m_Clip->length()), 1.0f);
    m_Values.Write();
}

void ClipPlayer::Advance(float seconds) {
    if (!m_IsPlaying) return;
    const double from = m_Seconds, to = from + seconds * speed();
    std::vector<AnimationEvent> due;
    m_Clip->CollectEvents(from / m_Clip->length(), to / m_Clip->length(), due);
    m_Seconds = to;
    // `Stop` rewinds `m_Seconds`, so the pose below is taken from `to`. A clip played backwards
    // ends below 0.
    if (!m_Clip->loop() && (float(to) >= m_Clip->length() || to < 0)) Stop();
    Pose(to);
    // Fired last, since a handler may stop the player or change its clip.
    Fire(due);
}

}  // namespace Engine

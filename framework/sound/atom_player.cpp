/*
 * Wraps one engine player. The setters write into its parameters and raise a flag, and `Update`
 * then passes the changes to the running sounds with a single `UpdateAll`. A player with a place
 * also shares a placement object with the engine, which `Update3d` refills with the current
 * position and velocity.
 */
#include "framework/sound/atom_player.h"

#include "engine/audio/audio.h"
#include "framework/core/time_manager.h"
#include "framework/sound/cri_audio_manager.h"

namespace Fwk::CRI {

AtomPlayer::AtomPlayer(bool loop, bool manualDispose) : loop(loop), manualDispose(manualDispose) {
    // Brings in the master volume from the start, before anyone sets a volume.
    SetVolume(m_Volume);
}

AtomPlayer::AtomPlayer(Ref<Transform> transform, bool loop, bool manualDispose) : AtomPlayer(loop, manualDispose) {
    m_Transform3d = transform;
    Setup3d();
}

AtomPlayer::AtomPlayer(Vec3 position, bool loop, bool manualDispose) : AtomPlayer(loop, manualDispose) {
    m_Position = position;
    Setup3d();
}

Audio::Playback AtomPlayer::Play(const std::string& cueSheet, const std::string& cueName) {
    if (!m_Player || (!cueSheet.empty() && !Audio::FindCueSheet(cueSheet))) return {};
    m_Player->parameters.lowLatency = androidUseLowLatencyVoicePool;
    Update3d();
    // Only a player in the `Stop` state takes over `loop`; a start on top of a running sound keeps
    // the setting in force.
    if (status() == Status::Stop) m_Player->parameters.loop = loop;
    m_UpdatePosition = true;
    return m_Player->Start(Audio::FindCue(cueSheet, cueName));
}

void AtomPlayer::Stop() {
    if (m_Player) m_Player->Stop();
}

void AtomPlayer::Pause(bool sw) {
    if (m_Player) m_Player->Pause(sw);
}

void AtomPlayer::Update() {
    Update3d();
    if (std::exchange(m_PlayerUpdateAll, false) && m_Player) m_Player->UpdateAll();
}

void AtomPlayer::Dispose() {
    m_Position.reset();
    m_Transform3d = nullptr;
    m_Player.reset();
    m_Source3d.reset();
}

void AtomPlayer::SetBusSendLevel(const std::string& busName, float level) {
    if (auto* parameters = Edit()) parameters->busLevels[busName] = level;
}

void AtomPlayer::SetBusSendLevelOffset(const std::string& busName, float levelOffset) {
    if (auto* parameters = Edit()) parameters->busLevelOffsets[busName] = levelOffset;
}

void AtomPlayer::SetAisacControl(const std::string& controlName, float value) {
    if (controlName.empty()) return;
    // The dictionary keeps a copy because `GetAisacControllValue` reads from there; a control
    // never set here gives 0 and false.
    if (auto* parameters = Edit()) parameters->controls[controlName] = m_AisacDictionary[controlName] = value;
}

bool AtomPlayer::GetAisacControllValue(const std::string& controlName, float& value) const {
    const auto found = m_AisacDictionary.find(controlName);
    value = found == m_AisacDictionary.end() ? 0.0f : found->second;
    return found != m_AisacDictionary.end();
}

void AtomPlayer::SetVolume(float volume) {
    m_Volume = Clamp01(volume);
    // `m_Volume` stays free of the master volume: 0.5 under a master of 0.8 sounds at 0.4, while
    // `volume()` still says 0.5.
    if (auto* parameters = Edit()) parameters->volume = m_Volume * masterVolume();
}

void AtomPlayer::SetPitch(float pitch) {
    m_Pitch = pitch;
    if (auto* parameters = Edit()) parameters->cents = pitch;
}

void AtomPlayer::SetPan3dAngle(float angle) {
    if (auto* parameters = Edit()) parameters->panAngle = angle;
}

void AtomPlayer::SetPan3dDistance(float distance) {
    if (auto* parameters = Edit()) parameters->panDistance = distance;
}

void AtomPlayer::SetStartTime(int startTime) {
    if (auto* parameters = Edit()) parameters->startTimeMs = startTime;
}

Vec3 AtomPlayer::position() const {
    if (m_Position) return *m_Position;
    // With neither a fixed point nor a transform, as after `Dispose`, the last recorded place is
    // given.
    return m_Transform3d ? m_Transform3d->position() : m_LastPosition;
}

float AtomPlayer::masterVolume() {
    return CRIAudioManager::isExistInstance() ? CRIAudioManager::instance().masterVolume() : 1.0f;
}

Audio::PlayerParameters* AtomPlayer::Edit() {
    m_PlayerUpdateAll = isAvailable();
    return m_Player ? &m_Player->parameters : nullptr;
}

void AtomPlayer::Setup3d() {
    is3d = true;
    if (!has3dPosition()) return;
    m_LastPosition = position();
    m_Source3d = std::make_shared<Audio::Placement>(Audio::Placement{.position = m_LastPosition});
    // Both sides hold the same placement, so `Update3d` can write through `m_Source3d` without
    // assigning it again.
    m_Player->source = m_Source3d;
}

void AtomPlayer::Update3d() {
    if (!m_UpdatePosition || !m_Source3d) return;
    // Must be computed before `m_LastPosition` is overwritten. A move of 2 in a step of 0.5 gives
    // a velocity of 4, and a step of zero gives no velocity.
    const Vec3 moved = position() - m_LastPosition;
    const float delta = TimeManager::delta();
    m_LastPosition = position();
    *m_Source3d = {m_LastPosition, delta > 0.0f ? moved / delta : Vec3(0.0f)};
}

}  // namespace Fwk::CRI

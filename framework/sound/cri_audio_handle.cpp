/*
 * Steers a started sound through its player and answers questions about its cue. Calls meant for
 * the player pass only while the sound lasts, so an old handle cannot disturb what the player does
 * next. The cue is found by name, through a sheet that the handle holds only weakly.
 */
#include "framework/sound/cri_audio_handle.h"

#include "framework/sound/cri_audio_manager.h"

namespace Fwk::CRI {

CRIAudioHandle::CRIAudioHandle(std::string cueName, std::string sheetName, std::vector<uint16_t> categories,
                               Audio::Playback playBack, std::shared_ptr<AtomPlayer> player)
    : m_CueName(std::move(cueName)),
      m_SheetName(std::move(sheetName)),
      m_Categories(std::move(categories)),
      m_PlayBack(playBack),
      m_AtomPlayer(std::move(player)) {}

void CRIAudioHandle::SetAisacControl(const std::string& controlName, float value) {
    if (IsAvailablePlayer()) m_AtomPlayer->SetAisacControl(controlName, value);
}

bool CRIAudioHandle::GetAisacControlValue(const std::string& controlName, float& value) const {
    // Set here because the player is not asked once the sound has ended.
    value = 0.0f;
    return IsAvailablePlayer() && m_AtomPlayer->GetAisacControllValue(controlName, value);
}

void CRIAudioHandle::SetBusSendLevel(const std::string& busName, float level) {
    if (IsAvailablePlayer()) m_AtomPlayer->SetBusSendLevel(busName, level);
}

void CRIAudioHandle::SetBusSendLevelOffset(const std::string& busName, float levelOffset) {
    if (IsAvailablePlayer()) m_AtomPlayer->SetBusSendLevelOffset(busName, levelOffset);
}

void CRIAudioHandle::SetNextBlock(const std::string& blockName) {
    if (const Audio::Cue* playing = cue()) SetNextBlock(playing->FindBlock(blockName));
}

void CRIAudioHandle::SetVolume(float volume) {
    if (IsAvailablePlayer()) m_AtomPlayer->SetVolume(volume);
}

void CRIAudioHandle::SetPitch(float pitch) {
    if (IsAvailablePlayer()) m_AtomPlayer->SetPitch(pitch);
}

std::shared_ptr<const Audio::CueSheet> CRIAudioHandle::acb() const {
    // An expired pointer is looked up anew, so a sheet loaded again under the same name is found.
    if (m_Acb.expired()) m_Acb = CRIAudioManager::GetAcb(m_SheetName);
    return m_Acb.lock();
}

const CRIAudioHandle::DebugInfo& CRIAudioHandle::debugInfo() const {
    // Made on first use; the cue data copied then stays, even if the sheet is unloaded later.
    if (!m_DebugInfo) m_DebugInfo.emplace(*this);
    return *m_DebugInfo;
}

const Audio::Cue* CRIAudioHandle::cue() const {
    const auto sheet = acb();
    return sheet ? sheet->FindCue(m_CueName) : nullptr;
}

CRIAudioHandle::DebugInfo::DebugInfo(const CRIAudioHandle& handle) : m_Handle(handle) {
    CRIAudioManager::GetCueInfo(handle.m_CueName, handle.m_SheetName, m_DebugCueInfo);
}

bool CRIAudioHandle::DebugInfo::GetAisac(int index, std::string& name, float& value) const {
    name.clear();
    value = 0.0f;
    const Audio::Cue* cue = m_Handle.cue();
    if (!cue || !atomPlayer().isAvailable()) return false;
    const std::vector<std::string> names = cue->controlNames();
    // Three names allow 0 to 2, so a caller can count upwards until the answer is false.
    if (index < 0 || index >= std::ssize(names)) return false;
    name = names[index];
    // The result is ignored on purpose: a control the cue has but nobody has set counts as found,
    // with the value 0.
    atomPlayer().GetAisacControllValue(name, value);
    return true;
}

}  // namespace Fwk::CRI

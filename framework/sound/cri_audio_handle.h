/*
 * Declares the handle of a started sound, which splits its work between two objects. Stop, pause
 * and block changes go to the playback and touch this sound alone, while volume, pitch, controls
 * and sends go to the player. A debug view, made on request, copies the cue data and asks the
 * handle for everything live.
 */
#pragma once

#include "framework/sound/atom_player.h"
#include "framework/sound/audio_handle.h"

namespace Fwk::CRI {

/// What the sound data says of a cue.
struct CueInfo {
    /// Milliseconds; negative for a cue that loops.
    int length = 0;
    // `CRIAudioManager::GetCueInfo` fills this struct by position, so a field moved or inserted
    // here must be matched there.
    std::vector<uint16_t> categories;
    int numLimits = 0;
    float minAttenuationDistance = 0.0f;
    float maxAttenuationDistance = 0.0f;
};

/// The handle of a sound that was started.
class CRIAudioHandle final : public ICRIAudioHandle {
public:
    /// A read-only view of the cue and its player, for diagnostics.
    class DebugInfo {
    public:
        // Looks the cue up at once; when it is not found, the info stays at its zeros.
        explicit DebugInfo(const CRIAudioHandle& handle);

        const CueInfo& cueInfo() const { return m_DebugCueInfo; }
        bool loop() const { return lengthMs() < 0; }
        // In seconds, so 2500 ms give 2.5. A looping cue gives a negative number; check `loop`
        // first.
        float length() const { return static_cast<float>(lengthMs()) * 0.001f; }
        int lengthMs() const { return cueInfo().length; }
        int cueLimits() const { return cueInfo().numLimits; }
        float minAttenuationDistance() const { return cueInfo().minAttenuationDistance; }
        float maxAttenuationDistance() const { return cueInfo().maxAttenuationDistance; }
        float elapsedTime() const { return static_cast<float>(m_Handle.playBack().time()) * 0.001f; }
        // The pointer is not checked, so the handle must have been made with a player.
        const AtomPlayer& atomPlayer() const { return *m_Handle.m_AtomPlayer; }
        bool is3d() const { return atomPlayer().is3d; }
        float volume() const { return atomPlayer().volume(); }
        Vec3 position() const { return atomPlayer().position(); }
        std::shared_ptr<const Audio::CueSheet> acb() const { return m_Handle.acb(); }
        /// The name of the cue's control number `index`, and the player's value for it.
        bool GetAisac(int index, std::string& name, float& value) const;

    private:
        // A reference, so the view must not be used after its handle is gone.
        const CRIAudioHandle& m_Handle;
        CueInfo m_DebugCueInfo;
    };

    CRIAudioHandle(std::string cueName, std::string sheetName, std::vector<uint16_t> categories,
                   Audio::Playback playBack, std::shared_ptr<AtomPlayer> player);

    void Stop() override { m_PlayBack.Stop(); }
    void Pause() override { m_PlayBack.Pause(true); }
    void Resume() override { m_PlayBack.Pause(false); }
    void SetAisacControl(const std::string& controlName, float value) override;
    bool GetAisacControlValue(const std::string& controlName, float& value) const override;
    void SetBusSendLevel(const std::string& busName, float level) override;
    void SetBusSendLevelOffset(const std::string& busName, float levelOffset) override;
    void SetNextBlock(const std::string& blockName) override;
    void SetNextBlock(int blockIndex) override { m_PlayBack.SetNextBlock(blockIndex); }

    // `Removed` is the one state that counts as ended. The manager drops the handle from its list
    // once this turns false.
    bool isPlaying() const override { return m_PlayBack.status() != Audio::Playback::Status::Removed; }
    float volume() const override { return IsAvailablePlayer() ? m_AtomPlayer->volume() : 0.0f; }
    void SetVolume(float volume) override;
    float pitch() const override { return IsAvailablePlayer() ? m_AtomPlayer->pitch() : 0.0f; }
    void SetPitch(float pitch) override;
    std::string cueName() const override { return m_CueName; }
    std::string sheetName() const override { return m_SheetName; }
    std::vector<uint16_t> categories() const override { return m_Categories; }
    Audio::Playback playBack() const override { return m_PlayBack; }

    // The pointer is still held after the sound has ended, but by then the player may be playing
    // something else, hence the first test.
    bool IsAvailablePlayer() const { return isPlaying() && m_AtomPlayer; }
    /// Null once the sheet is unloaded.
    std::shared_ptr<const Audio::CueSheet> acb() const;
    const DebugInfo& debugInfo() const;

private:
    const Audio::Cue* cue() const;

    std::string m_CueName;
    std::string m_SheetName;
    std::vector<uint16_t> m_Categories;
    Audio::Playback m_PlayBack;
    // Shared with the pool, so the object stays valid after the pool has disposed of it and
    // dropped it.
    std::shared_ptr<AtomPlayer> m_AtomPlayer;
    // Mutable, like the sheet below, because const getters fill it on demand.
    mutable std::optional<DebugInfo> m_DebugInfo;
    mutable std::weak_ptr<const Audio::CueSheet> m_Acb;
};

}  // namespace Fwk::CRI

#pragma once

#include "engine/audio/player.h"
#include "framework/prelude.h"

namespace Fwk::CRI {

/// One player of the pool. Changes govern later sounds at once, and reach the running ones together in `Update`.
/// After `Dispose` it does nothing and reads as zero.
class AtomPlayer {
public:
    using Status = Audio::Player::Status;

    AtomPlayer(bool loop, bool manualDispose);
    AtomPlayer(Ref<Transform> transform, bool loop, bool manualDispose);
    AtomPlayer(Vec3 position, bool loop, bool manualDispose);

    /// With an empty sheet name the cue is looked for in every loaded sheet.
    Audio::Playback Play(const std::string& cueSheet, const std::string& cueName);
    void Stop();
    void Pause(bool sw);
    void Update();
    void Dispose();

    void SetBusSendLevel(const std::string& busName, float level);
    void SetBusSendLevelOffset(const std::string& busName, float levelOffset);
    void SetAisacControl(const std::string& controlName, float value);
    bool GetAisacControllValue(const std::string& controlName, float& value) const;
    void AttachToAnalyzer(Audio::Analyzer& analyzer) const { analyzer.Attach(m_Player); }
    void DetachFromAnalyzer(Audio::Analyzer& analyzer) const { analyzer.Detach(); }

    /// The player's own volume, from 0 to 1; it sounds at this times the master volume.
    float volume() const { return m_Volume; }
    void SetVolume(float volume);
    float pitch() const { return m_Pitch; }
    void SetPitch(float pitch);
    float pan3dAngle() const { return m_Player ? m_Player->parameters.panAngle : 0.0f; }
    void SetPan3dAngle(float angle);
    float pan3dDistance() const { return m_Player ? m_Player->parameters.panDistance : 0.0f; }
    void SetPan3dDistance(float distance);
    /// Both in milliseconds.
    int startTime() const { return m_Player ? m_Player->parameters.startTimeMs : 0; }
    void SetStartTime(int startTime);
    int64_t time() const { return m_Player ? m_Player->time() : 0; }

    Status status() const { return m_Player ? m_Player->status() : Status::Error; }
    bool isAvailable() const { return m_Player != nullptr; }
    bool isPaused() const { return m_Player && m_Player->isPaused(); }
    bool has3dPosition() const { return m_Position || m_Transform3d; }
    Vec3 position() const;
    /// Null once disposed.
    Audio::Player* player() const { return m_Player.get(); }
    static float masterVolume();

    bool loop = false;
    bool is3d = false;
    /// Its owner releases it; the pool never does.
    bool manualDispose = false;
    bool androidUseLowLatencyVoicePool = false;

private:
    /// The parameters to change, marked for the next update; null once disposed.
    Audio::PlayerParameters* Edit();
    void Setup3d();
    void Update3d();

    std::shared_ptr<Audio::Player> m_Player = std::make_shared<Audio::Player>();
    bool m_PlayerUpdateAll = false;
    bool m_UpdatePosition = false;
    float m_Volume = 1.0f;
    float m_Pitch = 0.0f;
    Vec3 m_LastPosition{};
    std::optional<Vec3> m_Position;
    Ref<Transform> m_Transform3d;
    std::shared_ptr<Audio::Placement> m_Source3d;
    std::map<std::string, float> m_AisacDictionary;
};

}  // namespace Fwk::CRI

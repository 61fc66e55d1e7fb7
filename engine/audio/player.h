#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/cue_sheet.h"
#include "engine/audio/mixer.h"

namespace Engine::Audio {

/// One started instance of a cue. It is `Preparing` until the end of its first tick, and `Removed` from the moment it
/// is stopped, even while its fade-out is still heard. Operations on a removed playback do nothing.
struct Playback {
    enum class Status { Preparing = 1, Playing = 2, Removed = 3 };
    static constexpr uint32_t INVALID_ID = 0xFFFFFFFF;

    uint32_t id = INVALID_ID;

    Status status() const;
    /// Milliseconds played.
    int64_t time() const;
    void Stop() const;
    void Pause(bool paused) const;
    /// Moves to a block of the cue at the current block's next exit.
    void SetNextBlock(int index) const;
};

/// What a player asks of its playbacks.
struct PlayerParameters {
    float volume = 1.0f;
    float cents = 0.0f;
    std::map<std::string, float> controls;
    /// Send levels by bus. The output has one bus, `MAIN_BUS`.
    std::map<std::string, float> busLevels;
    std::map<std::string, float> busLevelOffsets;
    /// Pans a sound that has no 3D source: degrees to the right of straight ahead, and 0 (centre) to 1.
    float panAngle = 0.0f;
    float panDistance = 0.0f;
    int startTimeMs = 0;
    bool loop = false;
    /// Asks for a phone's low-latency output path. The desktop has only one path.
    bool lowLatency = false;

    static constexpr char MAIN_BUS[] = "MasterOut";
};

/// With a fader a player plays one cue at a time: starting one stops the one before. Negative times count as 0.
struct Fader {
    int fadeInMs = 0;
    int fadeInStartOffsetMs = 0;
    int fadeOutMs = 0;
    /// How long a playback that has faded out lingers, silent.
    int fadeOutEndDelayMs = 0;
};

/// Starts cues and steers them together. Its playbacks end with it.
class Player {
public:
    enum class Status { Stop, Prep, Playing, PlayEnd, Error };

    Player() = default;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

    /// Playbacks take these when they begin to sound, and again at each `UpdateAll`.
    PlayerParameters parameters;
    std::optional<Fader> fader;
    /// The 3D source, which playbacks follow live.
    std::shared_ptr<const Placement> source;

    /// The invalid playback, and the status `Error`, for no cue.
    Playback Start(std::shared_ptr<const Cue> cue);
    void UpdateAll();
    /// Stops every playback, through the fader if there is one.
    void Stop();
    /// Reaches the playbacks that exist now; later ones play as usual.
    void Pause(bool paused);

    /// `PlayEnd` once all playbacks have ended or been stopped one by one.
    Status status() const;
    /// Whether there are playbacks, and all of them are paused.
    bool isPaused() const;
    /// Milliseconds played of the latest playback.
    int64_t time() const { return m_Latest.time(); }
    /// The sum of the gains at which the playbacks sound.
    float level() const;

private:
    Status m_IdleStatus = Status::Stop;
    Playback m_Latest;
};

/// Watches how loudly one player is sounding.
class Analyzer {
public:
    void Attach(std::weak_ptr<const Player> player) { m_Player = std::move(player); }
    void Detach() { m_Player.reset(); }
    float level() const;

private:
    std::weak_ptr<const Player> m_Player;
};

}  // namespace Engine::Audio

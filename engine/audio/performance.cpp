/*
 * Carries one started cue from its wait through its blocks to the end of its fade-out. Update is
 * the driver: it counts down the wait, calls Begin, and on later ticks moves the fade and the
 * position before Sound passes the results to the voice. Position and status never depend on the
 * voice, so a cue runs its course without a mixer too. Stopping only marks the performance as
 * removed; it goes on sounding until its linger time is used up.
 */
#include "engine/audio/performance.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"

namespace Engine::Audio {
namespace {

float Seconds(int milliseconds) {
    return static_cast<float>(std::max(milliseconds, 0)) / 1000.0f;
}

float ValueOr(const std::map<std::string, float>& values, const std::string& name, float fallback) {
    const auto found = values.find(name);
    return found == values.end() ? fallback : found->second;
}

}  // namespace

std::list<Performance>& Performance::All() {
    // Never destroyed: players that die with the program still look here.
    static auto& s_All = *new std::list<Performance>;
    return s_All;
}

Performance* Performance::Find(Playback playback) {
    for (Performance& performance : All()) {
        if (performance.m_Playback.id == playback.id && performance.isLive()) return &performance;
    }
    return nullptr;
}

Performance::Performance(const Player& player, std::shared_ptr<const Cue> cue)
    : m_Player(&player), m_Cue(std::move(cue)), m_Parameters(player.parameters), m_Source(player.source) {
    static uint32_t s_LastId = 0;
    // Ids run from 1 to INVALID_ID - 1 and then start again at 1, so neither 0 nor INVALID_ID is
    // ever given out.
    m_Playback.id = s_LastId = s_LastId % (Playback::INVALID_ID - 1) + 1;
    if (!player.fader) return;
    m_WaitSeconds = Seconds(player.fader->fadeInStartOffsetMs);
    if (player.fader->fadeInMs > 0) {
        m_Fade = 0.0f;
        m_FadePerSecond = 1.0f / Seconds(player.fader->fadeInMs);
    }
}

float Performance::gain() const {
    const float send = ValueOr(m_Parameters.busLevels, PlayerParameters::MAIN_BUS, 1.0f) +
                       ValueOr(m_Parameters.busLevelOffsets, PlayerParameters::MAIN_BUS, 0.0f);
    float gain = m_Parameters.volume * m_Fade * std::clamp(send, 0.0f, 1.0f);
    for (const uint16_t category : CategoriesOf(*m_Cue)) gain *= GetCategoryVolume(category);
    if (!m_Source) return gain;
    // Between distances of 1 and 100, a source 50.5 away gives 49.5 / 99 = 0.5.
    const float nearness =
        (m_Cue->maxDistance - glm::length(m_Source->position)) / (m_Cue->maxDistance - m_Cue->minDistance);
    return gain * std::clamp(nearness, 0.0f, 1.0f);
}

float Performance::loudness() const {
    float loudest = 0.0f;
    for (const Layer& layer : block().layers) loudest = std::max(loudest, Shape(layer, Control::Target::Gain));
    return gain() * loudest;
}

// The voice is held at once, since no tick follows when the application goes to the background.
void Performance::SetPaused(bool paused) {
    m_IsPaused = paused;
    // Update does nothing while paused, so a fade-out would never finish. The pause is already set
    // here, which makes Stop end it without a fade.
    if (paused && !isLive()) Stop();
    if (paused && m_Voice) m_Voice->Run(true);
}

void Performance::SetNextBlock(int index) {
    if (index < 0 || index >= std::ssize(m_Cue->blocks)) return;
    if (m_Status == Playback::Status::Preparing) {
        EnterBlock(index);
    } else {
        m_NextBlock = index;
    }
}

void Performance::Stop(const Fader& fader) {
    const bool isSounding = m_Status != Playback::Status::Preparing && !m_IsPaused && !isOver();
    const float seconds = isSounding ? Seconds(fader.fadeOutMs) : 0.0f;
    if (seconds <= 0.0f) {
        m_LingerSeconds = 0.0f;
        m_Voice.reset();
    } else if (isLive() || seconds < m_LingerSeconds) {
        // The fade starts from the present level: at 0.5 and over 2 seconds it falls by 0.25 a
        // second. This keeps a stop during the fade-in from jumping in volume.
        m_FadePerSecond = -m_Fade / seconds;
        m_LingerSeconds = seconds + Seconds(fader.fadeOutEndDelayMs);
    }
    m_Status = Playback::Status::Removed;
}

void Performance::Abandon() {
    Stop();
    // Only Begin and TakeParameters read through this pointer, and Begin is out of reach once the
    // performance has been stopped.
    m_Player = nullptr;
}

void Performance::Update(float seconds, Mixer* mixer) {
    if (isOver() || m_IsPaused) return;
    if (m_Status == Playback::Status::Preparing) {
        // The tick that ends the wait does not advance the position, so the sound begins exactly
        // at its start time.
        if ((m_WaitSeconds -= seconds) >= 0.0f) return;
        Begin();
    } else {
        Fade(seconds);
        Advance(seconds);
    }
    if (mixer && !isOver()) Sound(*mixer);
}

void Performance::Begin() {
    // Taken again, so that changes made to the player during the wait still count.
    TakeParameters();
    m_Status = Playback::Status::Playing;
    m_BlockSeconds = Seconds(m_Parameters.startTimeMs);
}

void Performance::Fade(float seconds) {
    m_Fade = std::clamp(m_Fade + m_FadePerSecond * seconds, 0.0f, 1.0f);
    if (!isLive()) m_LingerSeconds -= seconds;
}

void Performance::Advance(float seconds) {
    const double before = m_BlockSeconds;
    m_Seconds += seconds;
    // The position follows the pitch of the first layer, as the wave is used up faster when
    // raised: 1200 cents double the step. m_Seconds stays in real time.
    m_BlockSeconds += seconds * (block().layers.empty() ? 1.0f : PitchRatio(block().layers.front()));

    const double grid = block().exitEvery;
    const bool hasEnded = !block().loops() && !m_Parameters.loop && m_BlockSeconds >= block().seconds();
    // An exit is due when the tick crosses a multiple of the grid. With a grid of 2 seconds, going
    // from 3.9 to 4.1 raises the quotient from 1 to 2. A block that has ended does not wait for
    // the grid.
    const bool isAtExit = hasEnded || grid <= 0.0 || std::floor(m_BlockSeconds / grid) > std::floor(before / grid);
    if (m_NextBlock && isAtExit) {
        EnterBlock(*m_NextBlock);
    } else if (hasEnded && m_Block + 1 < std::ssize(m_Cue->blocks)) {
        EnterBlock(m_Block + 1);
    } else if (hasEnded) {
        Stop();
    }
}

void Performance::EnterBlock(int index) {
    m_Block = index;
    m_BlockSeconds = 0.0;
    m_NextBlock.reset();
    // The old voice fades by itself, and Sound creates one for the new block.
    m_Voice.reset();
}

float Performance::Shape(const Layer& layer, Control::Target target) const {
    const bool isGain = target == Control::Target::Gain;
    // Gains multiply and cents add up, so each starts from the value that changes nothing.
    float result = isGain ? 1.0f : 0.0f;
    for (const Control& control : layer.controls) {
        if (control.target != target) continue;
        const float effect = control.Evaluate(ValueOr(m_Parameters.controls, control.name, control.initial));
        result = isGain ? result * effect : result + effect;
    }
    return result;
}

float Performance::PitchRatio(const Layer& layer) const {
    return std::exp2((m_Parameters.cents + Shape(layer, Control::Target::Cents)) / 1200.0f);
}

void Performance::Sound(Mixer& mixer) {
    // Passing the position lets a voice join midway, for instance when the output opens after the
    // cue has started.
    if (!m_Voice) m_Voice = mixer.CreateVoice(block(), m_BlockSeconds, m_Parameters.loop);
    const float overall = gain();
    for (size_t i = 0; i < block().layers.size(); ++i) {
        const Layer& layer = block().layers[i];
        m_Voice->SetLayer(i, overall * Shape(layer, Control::Target::Gain), PitchRatio(layer));
    }
    const float angle = glm::radians(m_Parameters.panAngle);
    // Angle 0 is straight ahead and 90 degrees points along +x.
    const Vec3 panned = Vec3(std::sin(angle), 0.0f, std::cos(angle)) * m_Parameters.panDistance;
    m_Voice->Place(m_Source ? *m_Source : Placement{.position = panned});
    // Running comes last, so that a new voice is never heard with OpenAL's default gain and pitch.
    m_Voice->Run(false);
}

}  // namespace Engine::Audio

/*
 * Records the loopback mix to a float WAV file while noting the performances behind it, and can
 * render a noted cue again by itself. On each tick the running tape first looks over the
 * performances, then renders the samples due and appends them. Starting writes a header for zero
 * frames, which stopping overwrites once the count is known. The recording's state lives in one
 * static tape, which counts as running only after its file has been opened.
 */
#include "engine/audio/recording.h"

#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/audio/audio.h"
#include "engine/audio/performance.h"
#include "engine/prelude.h"

namespace Engine::Audio {
namespace {

constexpr int CHANNELS = 2;
// The type named at each call sets the width of the field: a bare 18 would be written as an `int`.
// Bytes keep the machine's own order, and WAV wants little-endian.
template <typename T>
void Put(std::string& bytes, T value) {
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes.append(raw, sizeof(T));
}

/// The header of a float WAV file with `frames` frames: a format chunk with its extension, and the frame count that
/// readers expect of a format other than integers.
std::string WaveHeader(uint32_t frames) {
    const uint32_t dataBytes = frames * CHANNELS * sizeof(float);
    std::string header;
    header += "WAVEfmt ";
    // The 16 bytes of plain format fields and the 2-byte length of an extension, which is 0 below.
    Put<uint32_t>(header, 18);
    Put<uint16_t>(header, 3);  // IEEE float
    Put<uint16_t>(header, CHANNELS);
    Put<uint32_t>(header, Mixer::LOOPBACK_RATE);
    Put<uint32_t>(header, Mixer::LOOPBACK_RATE * CHANNELS * sizeof(float));
    Put<uint16_t>(header, CHANNELS * sizeof(float));
    Put<uint16_t>(header, 32);
    Put<uint16_t>(header, 0);
    header += "fact";
    Put<uint32_t>(header, 4);
    Put<uint32_t>(header, frames);
    header += "data";
    Put<uint32_t>(header, dataBytes);
    std::string riff = "RIFF";
    // The RIFF size counts all that follows it: 50 bytes of header and the samples. For 100 frames
    // that is 50 + 800 = 850.
    Put<uint32_t>(riff, static_cast<uint32_t>(header.size()) + dataBytes);
    return riff + header;
}

std::vector<float> CategoryVolumes() {
    std::vector<float> volumes;
    for (uint32_t id = 0; id < CategoryCount(); ++id) volumes.push_back(GetCategoryVolume(id));
    return volumes;
}

// Ties an entrance to its playback's id, so that later ticks find the same entry again.
struct Heard {
    Entrance entrance;
    uint32_t playback = Playback::INVALID_ID;
};

/// The recording that runs: its file, how far it has got, and the cues it has heard.
struct Tape {
    std::ofstream file;
    uint64_t ticks = 0;
    uint64_t frames = 0;
    std::vector<Heard> heard;
    bool isRunning = false;

    double seconds() const { return static_cast<double>(ticks) * Time::TICK_SECONDS; }

    // Adds an entry at first sight, then replaces its snapshot whenever the performance is louder
    // than before. Loudness of 0.4, 0.7, 0.7, 0.3 on four ticks keeps the snapshot of the second,
    // since an equal value does not replace it. One that never sounds keeps the snapshot of its
    // first tick, without a source.
    void Note(const Performance& performance) {
        const auto found = std::ranges::find(heard, performance.playback().id, &Heard::playback);
        const bool isNew = found == heard.end();
        // Adding an entry may move the others, so `found` must not be used after this when the
        // entry is new.
        Heard& entry = isNew ? heard.emplace_back() : *found;
        if (isNew) {
            entry.playback = performance.playback().id;
            entry.entrance.cue = performance.sharedCue();
            entry.entrance.began = seconds();
            entry.entrance.parameters = performance.parameters();
            entry.entrance.categoryVolumes = CategoryVolumes();
        }
        if (!performance.isLive()) {
            // Only the first tick on which it is no longer live counts. A performance already over
            // when first seen begins and ends at the same time.
            if (!entry.entrance.ended) entry.entrance.ended = seconds();
            return;
        }
        const float loudness =
            performance.isPaused() || performance.status() != Playback::Status::Playing ? 0.0f : performance.loudness();
        if (loudness <= entry.entrance.loudest) return;
        entry.entrance.loudest = loudness;
        entry.entrance.parameters = performance.parameters();
        entry.entrance.categoryVolumes = CategoryVolumes();
        // Cleared first, so that a source from a quieter moment does not stay when there is none
        // now.
        entry.entrance.source.reset();
        if (performance.source()) entry.entrance.source = *performance.source();
    }

    // Notes come before the tick is counted, so a cue seen on the first tick begins at 0 seconds.
    void Listen() {
        for (const Performance& performance : Performance::All()) Note(performance);
        // Catches performances that have left the list without being noted as ended.
        for (Heard& entry : heard) {
            if (entry.entrance.ended || Performance::Find(Playback{entry.playback})) continue;
            entry.entrance.ended = seconds();
        }
        ++ticks;
        // Rounds the total since the start, not each tick, so that errors do not add up. If a tick
        // came to 800.4 frames, the ticks would ask for 800, 801, 800, 801.
        const uint64_t due = static_cast<uint64_t>(std::llround(seconds() * Mixer::LOOPBACK_RATE));
        const std::vector<float> samples =
            Render(static_cast<float>(due - frames) / static_cast<float>(Mixer::LOOPBACK_RATE));
        file.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 4));
        // Counts what was really rendered, so the next tick asks for any frames that fell short.
        frames += samples.size() / CHANNELS;
    }
};

Tape& tape() {
    static Tape s_Tape;
    return s_Tape;
}

void Step() {
    if (tape().isRunning) tape().Listen();
}

// After the playbacks have been advanced for the tick.
const TickHook s_TickHook(TickStep::Sound, &Step, 1);

}  // namespace

void Recording::Start(const std::filesystem::path& file) {
    // Finishes a recording that still runs; its entrances are dropped.
    Stop();
    Open(Output::Loopback);
    // Comes before the file is opened, so if this throws, nothing on disk has been created or cut.
    Render(0.0f);
    Tape& running = tape();
    running = {};
    running.file.open(file, std::ios::binary | std::ios::trunc);
    if (!running.file) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    running.file << WaveHeader(0);
    running.isRunning = true;
}

std::vector<Entrance> Recording::Stop() {
    Tape& running = tape();
    if (!running.isRunning) return {};
    // The header is equally long for any frame count, so writing it again leaves the samples in
    // place.
    running.file.seekp(0);
    running.file << WaveHeader(static_cast<uint32_t>(running.frames));
    running.file.close();
    std::vector<Entrance> entrances;
    for (Heard& entry : running.heard) entrances.push_back(std::move(entry.entrance));
    running = {};
    return entrances;
}

bool Recording::isRunning() {
    return tape().isRunning;
}

std::vector<float> RenderAlone(const Entrance& entrance, float seconds) {
    // Category volumes are shared by the whole engine, so the present ones are kept here and put
    // back after the render.
    const std::vector<float> volumes = CategoryVolumes();
    for (size_t id = 0; id < entrance.categoryVolumes.size(); ++id) {
        SetCategoryVolume(static_cast<uint32_t>(id), entrance.categoryVolumes[id]);
    }
    std::vector<float> stereo;
    {
        // Declared first in this block and so destroyed last, after the performance that is handed
        // a bare pointer to it.
        const std::unique_ptr<Mixer> mixer = Mixer::OpenLoopback();
        if (!mixer) throw std::runtime_error("no loopback output could be opened");
        Player player;
        player.parameters = entrance.parameters;
        player.parameters.startTimeMs = 0;
        if (entrance.source) player.source = std::make_shared<const Placement>(*entrance.source);
        // Built directly instead of through `Start`, so it is not put in the shared list here and
        // is advanced only by the loop below.
        Performance performance(player, entrance.cue);
        // A part of a tick counts as a whole one, so the result may run slightly past `seconds`.
        const int ticks = static_cast<int>(std::ceil(seconds / Time::TICK_SECONDS));
        uint64_t frames = 0;
        for (int tick = 1; tick <= ticks && !performance.isOver(); ++tick) {
            performance.Update(Time::TICK_SECONDS, mixer.get());
            const auto due = static_cast<uint64_t>(std::llround(tick * Time::TICK_SECONDS * Mixer::LOOPBACK_RATE));
            const std::vector<float> samples = mixer->Render(static_cast<int>(due - frames));
            stereo.insert(stereo.end(), samples.begin(), samples.end());
            frames = due;
        }
    }
    for (size_t id = 0; id < volumes.size(); ++id) SetCategoryVolume(static_cast<uint32_t>(id), volumes[id]);
    return stereo;
}

void WriteWave(const std::filesystem::path& file, const std::vector<float>& stereo) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << WaveHeader(static_cast<uint32_t>(stereo.size() / CHANNELS));
    out.write(reinterpret_cast<const char*>(stereo.data()), static_cast<std::streamsize>(stereo.size() * 4));
    // A failed open or write leaves its mark on the stream, so one test covers both.
    if (!out) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

}  // namespace Engine::Audio

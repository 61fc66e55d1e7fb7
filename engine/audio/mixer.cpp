/*
 * Plays blocks through OpenAL, with one source for each layer. CreateVoice builds the sources,
 * from shared decoded buffers or from streams with a reader of their own, and Run then starts them
 * together and keeps the streams filled. A dropped voice hands its sources, silenced, to the
 * mixer's retired list, where Sweep counts them down and deletes them. Voices hold a reference to
 * that list, so they must be gone before the mixer is. All calls act on the current context, which
 * the mixer sets when it is built.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <list>
#include <map>

#include "engine/audio/wave_reader.h"

namespace Engine::Audio {
namespace {

// Streams are topped up from the tick, so this much must last through the longest frame of a loading screen.
constexpr int STREAM_PIECES = 10;
// At 48000 frames a second a piece lasts about 0.13 seconds, and a full queue of ten about 1.3.
constexpr int STREAM_PIECE_FRAMES = 6400;
// Long enough for the device to mix the fade of a dropped voice, even when ticks come in bursts.
constexpr int RETIREMENT_TICKS = 8;
constexpr float SPEED_OF_SOUND = 34.3f;

class Buffer {
public:
    Buffer(const std::vector<int16_t>& samples, int channels, int rate) {
        alGenBuffers(1, &m_Name);
        alBufferData(m_Name, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(int16_t)), rate);
    }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &m_Name); }

    ALuint name() const { return m_Name; }

private:
    ALuint m_Name = 0;
};

/// One wave on one OpenAL source: a shared buffer, or a queue of pieces decoded as they are needed.
class Source {
public:
    Source(std::shared_ptr<Buffer> whole, int fromFrame, bool loop) : Source() {
        alSourcei(m_Name, AL_BUFFER, static_cast<ALint>(whole->name()));
        alSourcei(m_Name, AL_LOOPING, loop);
        alSourcei(m_Name, AL_SAMPLE_OFFSET, fromFrame);
        m_Buffers.push_back(std::move(whole));
    }

    // The delegated constructor has finished by the time the reader is opened, so if decoding
    // throws, the destructor still runs and deletes the source.
    Source(const Wave& streamed, int fromFrame, bool loop) : Source() {
        m_Reader.emplace(streamed);
        m_Reader->Seek(fromFrame);
        m_Rate = streamed.rate;
        m_Loops = loop;
    }

    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    // The source goes first and the buffers after it, as members are destroyed after this body.
    // OpenAL refuses to delete a buffer that a source still uses.
    ~Source() { alDeleteSources(1, &m_Name); }

    ALuint name() const { return m_Name; }

    /// Returns whether a stream had run dry, and needs starting again.
    bool TopUp() {
        if (!m_Reader) return false;
        const bool hadStopped = Get(AL_SOURCE_STATE) == AL_STOPPED;
        for (int played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            // The list mirrors the order of OpenAL's queue, so its front is the piece just handed
            // back. It may be freed only once it is unqueued.
            ALuint piece = 0;
            alSourceUnqueueBuffers(m_Name, 1, &piece);
            m_Buffers.pop_front();
        }
        // A stream fills up over its first ticks, so that starting music costs no frame.
        for (int added = 0; added < 2 && std::ssize(m_Buffers) < STREAM_PIECES; ++added) {
            const std::vector<int16_t> samples = m_Reader->Read(STREAM_PIECE_FRAMES, m_Loops);
            if (samples.empty()) break;
            const ALuint piece =
                m_Buffers.emplace_back(std::make_shared<Buffer>(samples, m_Reader->channels(), m_Rate))->name();
            alSourceQueueBuffers(m_Name, 1, &piece);
        }
        // A stream that stopped for want of data has pieces again and must be restarted. One that
        // reached its end has none left, and stays stopped.
        return hadStopped && !m_Buffers.empty();
    }

    int Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(m_Name, property, &value);
        return value;
    }

private:
    Source() {
        alGenSources(1, &m_Name);
        // Stereo goes straight to the matching speakers instead of being placed in space. Mono
        // sounds are still positioned.
        alSourcei(m_Name, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }

    ALuint m_Name = 0;
    std::list<std::shared_ptr<Buffer>> m_Buffers;
    std::optional<WaveReader> m_Reader;
    int m_Rate = 0;
    bool m_Loops = false;
};

// Sources that are already silent but still mixed. With a count of 8 they are deleted in the
// eighth sweep.
struct Retired {
    std::list<Source> sources;
    int ticksLeft = RETIREMENT_TICKS;
};

class OpenAlVoice final : public Voice {
public:
    // A Source can be neither copied nor moved, so the list changes hands by its nodes. The names
    // keep the order of the block's layers, which SetLayer relies on.
    OpenAlVoice(std::list<Source> sources, std::list<Retired>& retired)
        : m_Sources(std::move(sources)), m_Retired(retired) {
        for (const Source& source : m_Sources) m_Names.push_back(source.name());
    }

    // Stopping a source cuts its waveform off with a click, whereas a change of gain is ramped.
    ~OpenAlVoice() override {
        for (const ALuint name : m_Names) alSourcef(name, AL_GAIN, 0.0f);
        m_Retired.push_back({std::move(m_Sources)});
    }

    void SetLayer(size_t layer, float gain, float pitchRatio) override {
        alSourcef(m_Names.at(layer), AL_GAIN, gain);
        alSourcef(m_Names.at(layer), AL_PITCH, pitchRatio);
    }

    void Place(const Placement& placement) override {
        const auto& [position, velocity] = placement;
        for (const ALuint name : m_Names) {
            // The listener here faces +z but OpenAL's default one faces -z, so z is mirrored: a
            // sound 5 ahead goes to -5. The velocity must be mirrored too, or approaching sounds
            // would be pitched as if they were leaving.
            alSource3f(name, AL_POSITION, position.x, position.y, -position.z);
            alSource3f(name, AL_VELOCITY, velocity.x, velocity.y, -velocity.z);
        }
    }

    void Run(bool paused) override {
        if (paused) {
            if (m_IsRunning) alSourcePausev(static_cast<ALsizei>(m_Names.size()), m_Names.data());
            m_IsRunning = false;
            return;
        }
        // Everything due to start is collected and started by one call, which keeps the layers in
        // step. Sources that are playing are left out, since playing them again would rewind them.
        // On resuming, a stopped source is a layer that has already finished, and must not be
        // heard again. TopUp comes first, so that a new stream has something queued.
        std::vector<ALuint> waiting;
        for (Source& source : m_Sources) {
            const bool ranDry = source.TopUp();
            if (ranDry || (!m_IsRunning && source.Get(AL_SOURCE_STATE) != AL_STOPPED)) waiting.push_back(source.name());
        }
        if (!waiting.empty()) alSourcePlayv(static_cast<ALsizei>(waiting.size()), waiting.data());
        m_IsRunning = true;
    }

private:
    std::list<Source> m_Sources;
    std::vector<ALuint> m_Names;
    std::list<Retired>& m_Retired;
    bool m_IsRunning = false;
};

class OpenAlMixer final : public Mixer {
public:
    /// Takes the device over; null if it is none or refuses the format.
    static std::unique_ptr<Mixer> Open(ALCdevice* device, const ALCint* format) {
        if (!device) return nullptr;
        if (ALCcontext* context = alcCreateContext(device, format))
            return std::make_unique<OpenAlMixer>(device, context);
        alcCloseDevice(device);
        return nullptr;
    }

    // A second output, which renders a cue alone for a test, is current only while it lives.
    OpenAlMixer(ALCdevice* device, ALCcontext* context)
        : m_Device(device), m_Context(context), m_Previous(alcGetCurrentContext()) {
        alcMakeContextCurrent(m_Context);
        // OpenAL must not weaken sounds by distance, because Performance::gain already does.
        alDistanceModel(AL_NONE);
        alSpeedOfSound(SPEED_OF_SOUND);
    }

    ~OpenAlMixer() override {
        // Sources and buffers can be deleted only while their context is current. After that the
        // context is released and destroyed, and the device closed last, since it cannot be closed
        // while it has a context.
        m_Retired.clear();
        m_Decoded.clear();
        alcMakeContextCurrent(m_Previous);
        alcDestroyContext(m_Context);
        alcCloseDevice(m_Device);
    }

    std::unique_ptr<Voice> CreateVoice(const Block& block, double fromSeconds, bool loop) override {
        std::list<Source> sources;
        for (const Layer& layer : block.layers) {
            const Wave& wave = *layer.wave;
            const bool loops = loop || wave.loopStart;
            if (wave.isStreamed) {
                sources.emplace_back(wave, wave.FrameAt(fromSeconds), loops);
            } else {
                sources.emplace_back(Decoded(layer.wave), wave.FrameAt(fromSeconds), loops);
            }
        }
        return std::make_unique<OpenAlVoice>(std::move(sources), m_Retired);
    }

    void Sweep() override {
        m_Retired.remove_if([](Retired& voice) { return --voice.ticksLeft <= 0; });
        // A key expires when the last owner of its wave lets go. Sources that still use the buffer
        // share it, so it outlasts its entry here.
        std::erase_if(m_Decoded, [](const auto& entry) { return entry.first.expired(); });
    }

    std::vector<float> Render(int frames) override {
        std::vector<float> samples(frames * 2);
        alcRenderSamplesSOFT(m_Device, samples.data(), frames);
        return samples;
    }

private:
    std::shared_ptr<Buffer> Decoded(const std::shared_ptr<const Wave>& wave) {
        std::shared_ptr<Buffer>& buffer = m_Decoded[wave];
        // If decoding throws below, an empty entry stays behind, and the next call tries again.
        if (buffer) return buffer;
        WaveReader reader(*wave);
        // A looped wave is decoded a little way into its second pass, and both loop points move by
        // the same amount. If the seam were 100 frames, a loop from 400 to 1000 would become 500
        // to 1100: the buffer's frames 1000 to 1099 repeat 400 to 499, so the jump lands where
        // they leave off.
        const int seam = wave->loopStart ? WaveReader::SEAM_FRAMES : 0;
        buffer = std::make_shared<Buffer>(reader.Read(wave->frames + seam, seam > 0), reader.channels(), wave->rate);
        const ALint loop[] = {wave->loopStart.value_or(0) + seam, wave->frames + seam};
        // Loop points can be set only while no source uses the buffer, hence before it is
        // returned.
        alBufferiv(buffer->name(), AL_LOOP_POINTS_SOFT, loop);
        return buffer;
    }

    ALCdevice* m_Device;
    ALCcontext* m_Context;
    ALCcontext* m_Previous;
    std::list<Retired> m_Retired;
    // Ordering by owner keeps a key's place in the map unchanged after its wave has expired.
    std::map<std::weak_ptr<const Wave>, std::shared_ptr<Buffer>, std::owner_less<>> m_Decoded;
};

/// The system's sound libraries write a line to standard error for every driver and card that they try in vain.
ALCdevice* OpenDefaultDeviceQuietly() {
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // This redirects the descriptor of the whole process, so whatever other threads write to
    // standard error meanwhile is lost as well.
    if (standardError >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    return device;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::OpenDevice() {
    constexpr ALCint FORMAT[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    std::unique_ptr<Mixer> mixer = OpenAlMixer::Open(OpenDefaultDeviceQuietly(), FORMAT);
    if (!mixer) std::fputs("no sound device could be opened: playing without sound\n", stderr);
    return mixer;
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
    // Render relies on this format: its buffer has two floats for each frame.
    constexpr ALCint FORMAT[] = {ALC_FREQUENCY,
                                 LOOPBACK_RATE,
                                 ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 0};
    return OpenAlMixer::Open(alcLoopbackOpenDeviceSOFT(nullptr), FORMAT);
}

}  // namespace Engine::Audio

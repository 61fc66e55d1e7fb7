#pragma once

#include "engine/audio/player.h"
#include "framework/prelude.h"

namespace Fwk::CRI {

/// Controls one started sound. Once the sound has ended the handle stays valid, does nothing and reads as zero.
/// Controls, sends, volume and pitch belong to the player, so on the music player later music inherits them.
class ICRIAudioHandle {
public:
    virtual ~ICRIAudioHandle() = default;

    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void SetAisacControl(const std::string& controlName, float value) = 0;
    virtual bool GetAisacControlValue(const std::string& controlName, float& value) const = 0;
    virtual void SetBusSendLevel(const std::string& busName, float level) = 0;
    virtual void SetBusSendLevelOffset(const std::string& busName, float levelOffset) = 0;
    /// A block that the cue does not have is ignored.
    virtual void SetNextBlock(const std::string& blockName) = 0;
    virtual void SetNextBlock(int blockIndex) = 0;

    /// Also true while preparing or paused.
    virtual bool isPlaying() const = 0;
    virtual float volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    /// In cents.
    virtual float pitch() const = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual std::string cueName() const = 0;
    virtual std::string sheetName() const = 0;
    virtual std::vector<uint16_t> categories() const = 0;
    virtual Audio::Playback playBack() const = 0;
};

/// Never null when it comes from a play operation. Dropping it leaves the sound playing.
using AudioHandlePtr = std::shared_ptr<ICRIAudioHandle>;

/// Stands for a sound that was not started.
class NullHandle final : public ICRIAudioHandle {
public:
    static AudioHandlePtr Create();

    void Stop() override {}
    void Pause() override {}
    void Resume() override {}
    void SetAisacControl(const std::string&, float) override {}
    bool GetAisacControlValue(const std::string& controlName, float& value) const override;
    void SetBusSendLevel(const std::string&, float) override {}
    void SetBusSendLevelOffset(const std::string&, float) override {}
    void SetNextBlock(const std::string&) override {}
    void SetNextBlock(int) override {}

    bool isPlaying() const override { return false; }
    float volume() const override { return m_Volume; }
    void SetVolume(float volume) override { m_Volume = volume; }
    float pitch() const override { return m_Pitch; }
    void SetPitch(float pitch) override { m_Pitch = pitch; }
    std::string cueName() const override { return {}; }
    std::string sheetName() const override { return {}; }
    std::vector<uint16_t> categories() const override { return {}; }
    Audio::Playback playBack() const override { return {0}; }

private:
    float m_Volume = 0.0f;
    float m_Pitch = 0.0f;
};

}  // namespace Fwk::CRI

namespace App {
using Fwk::CRI::AudioHandlePtr;
using Fwk::CRI::ICRIAudioHandle;
using Fwk::CRI::NullHandle;
}  // namespace App

#pragma once

#include <string>
#include <vector>

namespace Cook {

/// Interleaved sound. One that loops plays to `loopEnd` and goes on from `loopStart`; both count frames.
struct Samples {
    int rate = 0;
    int channels = 1;
    std::vector<float> values = {};
    int loopStart = 0;
    int loopEnd = 0;

    int frames() const { return static_cast<int>(values.size()) / channels; }
    int FramesIn(double seconds) const;
};

/// Scales the sound so that its loudest stretch of `windowSeconds` lies at `decibels`, and rounds off the peaks.
void SetLoudness(Samples& sound, float decibels, float windowSeconds);
/// Cuts the silence from both ends of a sound that plays once.
void Trim(Samples& sound);
/// Adds the echo of a small hall to a mono sound, which grows by the echo's length.
void AddRoom(Samples& sound, float amount);

enum class LoopEntry {
    /// The first pass starts from silence, as music does.
    Fresh,
    /// The first pass sounds as if the loop had always been running, as a crowd does.
    Running,
};
/// Makes a loop of `seconds`: whatever rings on past that length is heard over the start of the next pass.
void CloseLoop(Samples& sound, double seconds, LoopEntry entry);

/// Ogg Vorbis at a quality from 0 to 1.
std::string EncodeOgg(const Samples& sound, float quality);

}  // namespace Cook

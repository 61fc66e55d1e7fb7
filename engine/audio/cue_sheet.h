#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_file.h"

namespace Engine::Audio {

/// One Ogg recording. It ends, or goes back to `loopStart`, after `frames`.
struct Wave {
    FileRange ogg;
    bool isStreamed = false;
    int rate = 1;
    int frames = 0;
    std::optional<int> loopStart;

    /// The frame that sounds after `seconds` of play, passes of the loop included.
    int FrameAt(double seconds) const;
};

/// How a named control shapes a layer.
struct Control {
    enum class Target { Gain, Cents };

    std::string name;
    Target target = Target::Gain;
    /// The control's value until a player sets it.
    float initial = 0.0f;
    /// Points (value, effect) joined by straight lines and level beyond the ends.
    std::vector<std::array<float, 2>> curve;

    float Evaluate(float value) const;
};

struct Layer {
    std::shared_ptr<const Wave> wave;
    std::vector<Control> controls;
};

/// Layers that sound together. A cue plays its blocks in order, staying in one that loops until told to move on.
struct Block {
    std::string name;
    /// A requested change of block waits for the next multiple of these seconds; 0 changes at once.
    double exitEvery = 0.0;
    std::vector<Layer> layers;

    bool loops() const;
    double seconds() const;
};

struct Cue {
    std::string name;
    std::vector<std::string> categories;
    std::vector<Block> blocks;
    /// How many may sound at once, the oldest giving way; 0 for any number.
    int limit = 0;
    /// A positioned playback fades out between these distances from the origin.
    float minDistance = 1.0f;
    float maxDistance = 100.0f;

    /// Negative for a cue that loops.
    int lengthMs() const;
    /// -1 if there is no such block.
    int FindBlock(const std::string& blockName) const;
    std::vector<std::string> controlNames() const;
};

/// A bank of cues (".acb", magic "KCUE"). Its waves follow the index, or lie in a file of their own (".awb") from
/// which they are streamed. Loading reads only the index.
class CueSheet {
public:
    /// Throws if a file is missing or damaged.
    CueSheet(const FileRange& acb, const FileRange& awb);

    const Cue* FindCue(const std::string& name) const;
    const std::map<std::string, Cue>& cues() const { return m_Cues; }

private:
    std::map<std::string, Cue> m_Cues;
};

}  // namespace Engine::Audio

/*
 * Turns the CBOR index of a sheet into waves, controls, blocks and cues, and works out their
 * lengths, loop positions and control effects for playback. The constructor reads the waves before
 * the cues, because layers name their wave by its position in that list. The readers throw on an
 * entry that breaks a rule the later arithmetic needs, so a sheet loads whole or not at all.
 */
#include "engine/audio/cue_sheet.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Engine::Audio {
namespace {

using Json = nlohmann::json;
using Waves = std::vector<std::shared_ptr<const Wave>>;

Wave ReadWave(const Json& entry, const FileRange& bank, bool isStreamed) {
    Wave wave{bank.Slice(entry.at("offset"), entry.at("size")), isStreamed, entry.at("rate"), entry.at("frames"), {}};
    if (entry.contains("loopStart")) wave.loopStart = entry["loopStart"].get<int>();
    const int start = wave.loopStart.value_or(0);
    // FrameAt takes a remainder by frames - start and Block::seconds divides by rate, so neither
    // may be zero.
    if (wave.rate <= 0 || start < 0 || start >= wave.frames) throw std::runtime_error("a wave has no length");
    return wave;
}

Control ReadControl(const Json& entry) {
    const bool isPitch = entry.value("target", "Gain") == "Pitch";
    Control control{entry.at("name"), isPitch ? Control::Target::Cents : Control::Target::Gain,
                    entry.value("initial", 0.0f), entry.at("curve")};
    if (control.curve.empty()) throw std::runtime_error("the control " + control.name + " has no curve");
    return control;
}

Block ReadBlock(const Json& entry, const Waves& waves) {
    Block block{entry.value("name", ""), entry.value("exitEvery", 0.0), {}};
    for (const Json& layer : entry.at("layers")) {
        // A wave index outside the list throws here. Layers with the same index share one Wave,
        // which lets the mixer share its decoded buffer too.
        block.layers.push_back({waves.at(layer.at("wave")), {}});
        if (!layer.contains("controls")) continue;
        for (const Json& control : layer["controls"]) block.layers.back().controls.push_back(ReadControl(control));
    }
    return block;
}

Cue ReadCue(const std::string& name, const Json& entry, const Waves& waves) {
    Cue cue{.name = name, .categories = entry.at("categories"), .blocks = {}, .limit = entry.value("limit", 0)};
    for (const Json& block : entry.at("blocks")) cue.blocks.push_back(ReadBlock(block, waves));
    // A performance starts in block 0 without looking whether there is one.
    if (cue.blocks.empty()) throw std::runtime_error("the cue " + name + " has no block");
    return cue;
}

}  // namespace

// Past the end, the surplus is wrapped into the part from the loop start on. With 1000 frames and
// a loop start of 400, frame 1700 becomes 400 + 1300 % 600 = 500. Without a loop start the whole
// wave repeats.
int Wave::FrameAt(double seconds) const {
    const auto frame = static_cast<int64_t>(seconds * rate);
    if (frame < frames) return static_cast<int>(frame);
    const int start = loopStart.value_or(0);
    return start + static_cast<int>((frame - start) % (frames - start));
}

float Control::Evaluate(float value) const {
    // The search is for a point strictly beyond the value, so the two neighbours differ in x and
    // the division below is never by zero. Between (0, 0) and (10, 1), a value of 2.5 gives 0.25.
    const auto next = std::ranges::find_if(curve, [&](const auto& point) { return point[0] > value; });
    if (next == curve.begin()) return curve.front()[1];
    if (next == curve.end()) return curve.back()[1];
    const auto& [x, y] = next[-1];
    return std::lerp(y, (*next)[1], (value - x) / ((*next)[0] - x));
}

bool Block::loops() const {
    return std::ranges::any_of(layers, [](const Layer& layer) { return layer.wave->loopStart.has_value(); });
}

double Block::seconds() const {
    double longest = 0.0;
    for (const Layer& layer : layers) longest = std::max(longest, double{1} * layer.wave->frames / layer.wave->rate);
    return longest;
}

int Cue::lengthMs() const {
    double seconds = 0.0;
    for (const Block& block : blocks) {
        if (block.loops()) return -1;
        seconds += block.seconds();
    }
    return static_cast<int>(std::lround(seconds * 1000.0));
}

int Cue::FindBlock(const std::string& blockName) const {
    const auto found = std::ranges::find(blocks, blockName, &Block::name);
    // An empty name finds nothing, even if a block has no name. Of blocks with equal names the
    // first wins.
    return found == blocks.end() || blockName.empty() ? -1 : static_cast<int>(found - blocks.begin());
}

std::vector<std::string> Cue::controlNames() const {
    std::vector<std::string> names;
    for (const Block& block : blocks) {
        for (const Layer& layer : block.layers) {
            for (const Control& control : layer.controls) {
                if (std::ranges::count(names, control.name) == 0) names.push_back(control.name);
            }
        }
    }
    return names;
}

CueSheet::CueSheet(const FileRange& acb, const FileRange& awb) {
    const IndexedFile file = IndexedFile::Open(acb, "KCUE");
    const Json index = Json::from_cbor(file.index);
    const bool isStreamed = index.at("streamed");
    Waves waves;
    for (const Json& wave : index.at("waves")) {
        // Only the range is noted here; a streamed sheet takes it from the separate bank, any
        // other from the data behind its own index.
        waves.push_back(std::make_shared<Wave>(ReadWave(wave, isStreamed ? awb : file.data, isStreamed)));
    }
    for (const auto& [name, cue] : index.at("cues").items()) m_Cues[name] = ReadCue(name, cue, waves);
}

const Cue* CueSheet::FindCue(const std::string& name) const {
    const auto found = m_Cues.find(name);
    return found == m_Cues.end() ? nullptr : &found->second;
}

}  // namespace Engine::Audio

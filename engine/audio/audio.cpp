/*
 * Holds the sound system's shared state, which is the mixer, the categories and the cue sheets by
 * name, and drives the running performances. The tick hook calls `Update`, which advances each
 * performance, drops those that are over and then lets the mixer sweep. `Open` must come before
 * `Render`, and only with the loopback output; the categories and sheets can be registered without
 * a mixer. `Close` also runs as the reset hook and empties everything.
 */
#include "engine/audio/audio.h"

#include <nlohmann/json.hpp>

#include "engine/audio/performance.h"
#include "engine/prelude.h"

namespace Engine::Audio {
namespace {

struct State {
    std::unique_ptr<Mixer> mixer;
    Output output = Output::Device;
    std::vector<Category> categories;
    std::map<std::string, std::shared_ptr<const CueSheet>> sheets;
};

// Never destroyed, like the performances whose voices need the mixer.
State& state() {
    static State& s_State = *new State;
    return s_State;
}

void Step() {
    Update(Time::TICK_SECONDS);
}

const TickHook s_TickHook(TickStep::Sound, &Step);
const ResetHook s_ResetHook(&Close);

/// The class of the cooked sound files in the catalog. The cue layer opens them by path instead.
class SoundFile : public Asset {
    REFLECT(SoundFile, Asset)

private:
    void LoadBytes(std::string) override {}
    bool NeedsBytes() const override { return false; }
};
REGISTER(SoundFile);

}  // namespace

void Open(Output output) {
    if (state().mixer) return;
    state().mixer = output == Output::Device ? Mixer::OpenDevice() : Mixer::OpenLoopback();
    state().output = output;
}

void Close() {
    // Performances go before the mixer, which their voices need.
    Performance::All().clear();
    TakeStartedCues();
    state() = {};
}

void Update(float seconds) {
    Mixer* mixer = state().mixer.get();
    for (Performance& performance : Performance::All()) {
        // Caught for each performance, so a cue that fails is reported and stopped while the
        // others go on.
        try {
            performance.Update(seconds, mixer);
        } catch (const std::runtime_error& error) {
            ReportFault("cue {}: {}", performance.cue().name, error.what());
            performance.Stop();
        }
    }
    Performance::All().remove_if(std::mem_fn(&Performance::isOver));
    if (mixer) mixer->Sweep();
}

std::vector<float> Render(float seconds) {
    if (!state().mixer || state().output != Output::Loopback) throw std::logic_error("no loopback output is open");
    return state().mixer->Render(static_cast<int>(std::lround(seconds * Mixer::LOOPBACK_RATE)));
}

bool RegisterConfiguration(const FileRange& file) {
    std::vector<Category> categories;
    try {
        const nlohmann::json configuration = nlohmann::json::from_cbor(file.Read());
        for (const nlohmann::json& name : configuration.at("categories")) {
            // The id is the position in the list, which is why the volume functions can use it as
            // an index.
            categories.push_back({static_cast<uint16_t>(categories.size()), name});
        }
    } catch (const std::exception&) {
        return false;
    }
    // Replaced only once the whole file has been read, so a failure leaves the previous categories
    // in place.
    state().categories = std::move(categories);
    return true;
}

void UnregisterConfiguration() {
    state().categories.clear();
}

std::optional<Category> FindCategory(const std::string& name) {
    const auto found = std::ranges::find(state().categories, name, &Category::name);
    // Returns a copy, so a volume set later does not show in it.
    return found == state().categories.end() ? std::nullopt : std::optional(*found);
}

std::vector<uint16_t> CategoriesOf(const Cue& cue) {
    std::vector<uint16_t> ids;
    for (const std::string& name : cue.categories) {
        // Names that no category has are left out, so the result may be shorter than the cue's
        // list.
        if (const std::optional<Category> category = FindCategory(name)) ids.push_back(category->id);
    }
    return ids;
}

size_t CategoryCount() {
    return state().categories.size();
}

void SetCategoryVolume(uint32_t id, float volume) {
    if (id < state().categories.size()) state().categories[id].volume = std::max(volume, 0.0f);
}

float GetCategoryVolume(uint32_t id) {
    return id < state().categories.size() ? state().categories[id].volume : 0.0f;
}

std::shared_ptr<const CueSheet> AddCueSheet(const std::string& name, const FileRange& acb, const FileRange& awb) {
    // Built before the old sheet of that name is removed; if building throws, the old one stays
    // and its cues play on.
    const auto sheet = std::make_shared<const CueSheet>(acb, awb);
    RemoveCueSheet(name);
    return state().sheets[name] = sheet;
}

void RemoveCueSheet(const std::string& name) {
    const std::shared_ptr<const CueSheet> sheet = FindCueSheet(name);
    if (!sheet) return;
    for (Performance& performance : Performance::All()) {
        // Compares addresses, not just names, because another sheet may have a cue of the same
        // name that should keep playing.
        if (sheet->FindCue(performance.cue().name) == &performance.cue()) performance.Stop();
    }
    state().sheets.erase(name);
}

std::shared_ptr<const CueSheet> FindCueSheet(const std::string& name) {
    const auto found = state().sheets.find(name);
    return found == state().sheets.end() ? nullptr : found->second;
}

std::shared_ptr<const Cue> FindCue(const std::string& sheetName, const std::string& cueName) {
    for (const auto& [name, sheet] : state().sheets) {
        // An empty sheet name searches all sheets in the order of their names, and the first match
        // wins.
        if (!sheetName.empty() && name != sheetName) continue;
        // The pointer shares ownership of the sheet while pointing at the cue, so a held cue keeps
        // its sheet alive after removal.
        if (const Cue* cue = sheet->FindCue(cueName)) return {sheet, cue};
    }
    return nullptr;
}

}  // namespace Engine::Audio

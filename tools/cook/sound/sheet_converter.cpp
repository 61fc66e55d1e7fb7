// Writes the files that engine/audio/cue_sheet.h reads.
#include <atomic>
#include <map>
#include <memory>

#include "tools/cook/kind.h"
#include "tools/cook/sound/recipes.h"

namespace Cook {
namespace {

constexpr char SHEET_MAGIC[] = "KCUE";
constexpr char FILE_TYPE[] = "SoundFile";

/// A wave's entry in the index, with its Ogg data under "ogg".
Json MakeWave(const Json& recipe) {
    const bool isMusic = recipe.contains("score");
    const Samples sound = isMusic                     ? PerformScore(recipe)
                          : recipe.contains("speech") ? SpeakLine(recipe)
                                                      : SynthesizeStrokes(recipe);
    const std::string ogg = EncodeOgg(sound, isMusic ? 0.15f : 0.3f);
    Json wave = {{"rate", sound.rate}, {"frames", sound.frames()}, {"ogg", Json::binary({ogg.begin(), ogg.end()})}};
    // The Ogg data runs on past loopEnd, but a looping wave counts its frames just up to there.
    if (sound.loopEnd > 0) wave.update({{"frames", sound.loopEnd}, {"loopStart", sound.loopStart}});
    return wave;
}

Json CachedWave(Job& job, const Json& recipe) {
    // The soundfont is not part of the recipe, so its digest joins the key and a changed one
    // remakes the scores.
    const std::string instruments = recipe.contains("score") ? job.Digest(SOUNDFONT) : "";
    return Json::from_cbor(
        job.Cached({"wave 1", instruments, recipe.dump()}, [&] { return ToCbor(MakeWave(recipe)); }));
}

/// A sheet whose waves are being made side by side; the last to finish writes the files.
struct Sheet {
    std::string address;
    Json index;
    std::vector<Json> waves;
    std::atomic<size_t> missingWaves = 0;
};

void EmitSheet(Job& job, Sheet& sheet) {
    std::string bank;
    for (Json& wave : sheet.waves) {
        const std::string ogg = BytesOf(wave["ogg"]);
        wave.erase("ogg");
        // Offsets count from the start of the bank: waves of 500 and 300 bytes lie at 0 and 500.
        wave.update({{"offset", bank.size()}, {"size", ogg.size()}});
        bank += ogg;
    }
    sheet.index["waves"] = sheet.waves;
    const std::string index = ToCbor(sheet.index);

    std::string file = SHEET_MAGIC;
    // The index's length takes four bytes, lowest first, so 1000 is E8 03 00 00. It tells where
    // the index ends and an appended bank begins.
    for (int shift = 0; shift < 32; shift += 8) file += static_cast<char>(index.size() >> shift);
    file += index;
    if (sheet.index["streamed"]) {
        job.EmitFile(sheet.address + ".awb", FILE_TYPE, bank);
    } else {
        file += bank;
    }
    job.EmitFile(sheet.address + ".acb", FILE_TYPE, file);
}

void ConvertSheet(Job& job, const std::string& address, const Json& recipe) {
    const auto sheet = std::make_shared<Sheet>();
    sheet->address = address;
    sheet->index = {{"streamed", recipe.value("streamed", false)}, {"cues", recipe.at("cues")}};

    std::map<std::string, size_t> numbers;
    std::vector<std::pair<std::string, Json>> orders;
    for (auto& [name, cue] : sheet->index["cues"].items()) {
        for (Json& block : cue.at("blocks")) {
            for (Json& layer : block.at("layers")) {
                // Layers with equal recipes share a wave. A new recipe gets the number of waves
                // found so far, which becomes its place in `waves`, and is copied out before the
                // number replaces it in the layer.
                const auto [entry, isNew] = numbers.try_emplace(layer.at("wave").dump(), orders.size());
                if (isNew) orders.emplace_back(name, layer["wave"]);
                layer["wave"] = entry->second;
            }
        }
    }

    // The slots and the count must be set before the first Spawn: tasks fill their own slots
    // without a lock, and one finishing early could otherwise emit the sheet too soon.
    sheet->waves.resize(orders.size());
    sheet->missingWaves = orders.size();
    for (size_t number = 0; number < orders.size(); ++number) {
        // The tasks share ownership of the sheet, since this function may return before they
        // finish.
        job.Spawn(orders[number].first, [&job, sheet, number, wave = std::move(orders[number].second)] {
            sheet->waves[number] = CachedWave(job, wave);
            // Counting down after storing the wave means that the task which reaches zero finds
            // the others' waves in place. A wave that throws keeps the count up, so no partial
            // sheet is emitted.
            if (--sheet->missingWaves == 0) EmitSheet(job, *sheet);
        });
    }
}

void ConvertConfiguration(Job& job, const std::string& address, const Json& recipe) {
    job.EmitFile(address + ".acf", FILE_TYPE, ToCbor({{"categories", recipe.at("categories")}}));
}

const bool REGISTERED =
    Register(Converter{"CueSheet", ConvertSheet}) && Register(Converter{"SoundConfiguration", ConvertConfiguration});

}  // namespace
}  // namespace Cook

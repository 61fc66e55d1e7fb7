#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/cue_sheet.h"

/// The cue layer: the output, the categories and the loaded sheets. Playbacks follow the tick in real time, whether or
/// not anything is heard.
namespace Engine::Audio {

enum class Output { Device, Loopback };

/// Makes playbacks audible; without a sound card they stay silent. An output that is already open is kept.
void Open(Output output);
/// Ends every playback, closes the output and forgets sheets and categories.
void Close();
/// Advances every playback. The tick calls this.
void Update(float seconds);
/// Mixes the next `seconds` of the loopback output, as interleaved stereo.
std::vector<float> Render(float seconds);

struct Category {
    uint16_t id = 0;
    std::string name;
    float volume = 1.0f;
};

/// Reads the categories from a configuration (".acf"); false if the file is missing or damaged.
bool RegisterConfiguration(const FileRange& file);
void UnregisterConfiguration();
std::optional<Category> FindCategory(const std::string& name);
/// The ids of those of the cue's categories that the configuration has.
std::vector<uint16_t> CategoriesOf(const Cue& cue);
/// Ids run from 0 to one less than this.
size_t CategoryCount();
/// An unknown id is ignored, and reads as 0.
void SetCategoryVolume(uint32_t id, float volume);
float GetCategoryVolume(uint32_t id);

/// Loads a sheet, at once. Throws if its files are missing or damaged.
std::shared_ptr<const CueSheet> AddCueSheet(const std::string& name, const FileRange& acb, const FileRange& awb);
/// Also stops what is playing from the sheet.
void RemoveCueSheet(const std::string& name);
std::shared_ptr<const CueSheet> FindCueSheet(const std::string& name);
/// Looks in every loaded sheet when `sheetName` is empty. The cue keeps its sheet in memory.
std::shared_ptr<const Cue> FindCue(const std::string& sheetName, const std::string& cueName);

/// The names of the cues started since the last call, or the latest thousand of them.
std::vector<std::string> TakeStartedCues();

}  // namespace Engine::Audio

/*
 * Overlays a component's reflected fields with a JSON text asset, then lets the derived class
 * check the result. Setup adds a fault to Load when the asset is absent.
 */
#include "framework/resource/parameter_data_file.h"

#include "engine/platform/files.h"
#include "framework/resource/parameter_check.h"

namespace Fwk {

REGISTER(ParameterDataFile);

bool ParameterDataFile::Setup(const std::string& pathName) {
    SetPath(pathName);
    if (Load()) return true;
    ReportFault("there is no tuning \"{}\", so {} keeps its defaults", pathName, classInfo().name());
    return false;
}

bool ParameterDataFile::Load() {
    // An asset of another kind casts to null and so counts as absent.
    const auto file =
        Assets::Exists(m_FilePath) ? std::dynamic_pointer_cast<TextAsset>(Assets::Load(m_FilePath)) : nullptr;
    if (!file) return false;
    try {
        OverlayJson(*this, file->text);
    } catch (const DataError& error) {
        // Thrown anew to put the file's path before the message.
        throw DataError(fmt::format("{}: {}", m_FilePath, error.what()));
    }
    ParameterCheck check(m_FilePath);
    // Runs after the overlay, so it also sees fields the file left out.
    OnCheck(check);
    return true;
}

Task ParameterDataFile::LoadAsync() {
    // Only the start is put off by a tick; the load itself then runs in one go.
    co_await NextTick();
    Load();
}

void ParameterDataFile::Save(const std::string& pathName) const {
    Files::Replace(Files::userFolder() / (pathName + ".json"), ToJson(*this, true) + "\n");
}

}  // namespace Fwk

#include "engine/platform/files.h"
#include "framework/save_data/save_data_writer.h"
#include "tools/playtest/script.h"

namespace Playtest {
namespace {

/// `user_files(folder)`: the files directly in a folder below the user folder, as `{name, text}` sorted by name;
/// none when the folder is missing.
Value UserFiles(const Arguments& arguments) {
    const Engine::Files::Path relative = arguments[0].AsString();
    if (relative.is_absolute() || std::ranges::find(relative, "..") != relative.end()) {
        throw std::invalid_argument("user_files takes a folder below the user folder");
    }
    const Engine::Files::Path folder = Engine::Files::userFolder() / relative;
    std::vector<Engine::Files::Path> paths;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file()) paths.push_back(entry.path());
    }
    std::ranges::sort(paths);
    Value files(Value::Kind::Array);
    for (const Engine::Files::Path& path : paths) {
        files.Append(Table({{"name", path.filename().string()}, {"text", Engine::Files::Read(path).bytes}}));
    }
    return files;
}

/// `disk_full(full)`: from now on every file that the game writes fails as on a full disk, until `disk_full(false)`.
/// What the save writer was given before is written first.
void DiskFull(const Arguments& arguments) {
    namespace Files = Engine::Files;
    Fwk::SaveDataWriter::instance().Drain();
    if (!arguments[0].IsNull() && !arguments[0].AsBool()) return Files::InjectFailure({});
    Files::InjectFailure([](Files::Step step, const Files::Path&) { return step == Files::Step::Write; }, ENOSPC);
}

const bool DEFINED = Define({{"user_files", UserFiles}, {"disk_full", DiskFull}});

}  // namespace
}  // namespace Playtest

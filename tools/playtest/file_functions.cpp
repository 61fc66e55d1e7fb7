#include "tools/playtest/file_functions.h"

#include "engine/platform/files.h"
#include "framework/save_data/save_data_writer.h"
#include "tools/playtest/script.h"

namespace Playtest {

const std::vector<std::string> DISK_TROUBLES = {"full", "no-inodes", "no-locks"};

void SetDiskTrouble(const std::string& trouble) {
    namespace Files = Engine::Files;
    if (trouble.empty()) return Files::InjectFailure({});
    const auto [failing, error] = trouble == "full"        ? std::pair(Files::Step::Write, ENOSPC)
                                  : trouble == "no-inodes" ? std::pair(Files::Step::Create, ENOSPC)
                                  : trouble == "no-locks"
                                      ? std::pair(Files::Step::Lock, ENOLCK)
                                      : throw std::invalid_argument("no such disk trouble " + trouble);
    Files::InjectFailure([failing](Files::Step step, const Files::Path&) { return step == failing; }, error);
}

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

/// `disk_full(full)`: from now on every file that the game writes fails as on a full disk, until `disk_full(false)`,
/// which also ends the trouble that `--disk` gave the disk. What the save writer was given before is written first.
void DiskFull(const Arguments& arguments) {
    Fwk::SaveDataWriter::instance().Drain();
    SetDiskTrouble(!arguments[0].IsNull() && !arguments[0].AsBool() ? "" : "full");
}

/// `wait_for_saves()`: waits until the save writer has written what it was given, and the game has heard how it went.
void WaitForSaves(const Arguments&) {
    Fwk::SaveDataWriter::instance().Drain();
}

const bool DEFINED = Define({{"user_files", UserFiles}, {"disk_full", DiskFull}, {"wait_for_saves", WaitForSaves}});

}  // namespace
}  // namespace Playtest

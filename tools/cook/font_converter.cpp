#include "tools/cook/kind.h"

namespace Cook {
namespace {

/// `{ type = "InstalledFont", path = }`: ships a font file of the build machine with the game.
void ConvertInstalledFont(Job& job, const std::string& address, const Json& recipe) {
    const std::filesystem::path path = recipe.at("path").get<std::string>();
    job.Emit(address, "FontFile", path.extension().string().substr(1), job.Read(path));
}

const bool REGISTERED = Register(Converter{"InstalledFont", ConvertInstalledFont});

}  // namespace
}  // namespace Cook

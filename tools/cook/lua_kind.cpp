/*
 * Turns the table that a Lua script returns into assets by address. Sprites that name an atlas are
 * first gathered into atlas recipes, so they are emitted through those. Two small converters emit
 * aliases and raw data.
 */
#include "tools/cook/kind.h"
#include "tools/cook/lua.h"
#include "tools/cook/picture.h"

namespace Cook {
namespace {

bool IsAssetScript(const std::string& path) {
    // The added slash lets "_a.lua" at the top of the content match just as "ui/_a.lua" does.
    const bool isModule = path.starts_with("lib/") || ("/" + path).find("/_") != std::string::npos;
    return path.ends_with(".lua") && !isModule;
}

void CookScript(Job& job) {
    Json assets = EvaluateLua(job, job.source());
    if (assets == Json::array()) return;
    if (!assets.is_object()) throw Error(job.source(), 0, "must return a table of assets by address");
    GatherAtlases(assets);
    for (auto& [address, asset] : assets.items()) job.EmitAsset(address, std::move(asset));
}

void ConvertAlias(Job& job, const std::string& address, const Json& recipe) {
    job.EmitAlias(address, recipe.at("target"));
}

void ConvertFile(Job& job, const std::string& address, const Json& recipe) {
    job.Emit(address, recipe.at("class"), recipe.at("extension"), BytesOf(recipe.at("data")));
}

const bool REGISTERED = Register(Kind{"Lua", IsAssetScript, CookScript}) &&
                        Register(Converter{"Alias", ConvertAlias}) && Register(Converter{"File", ConvertFile});

}  // namespace
}  // namespace Cook

/*
 * Describes what is loaded as lines of text and sends them to files or the log. `LoadedLabels` is
 * the common source for the resource file, the memory snapshot and the unload check, so their
 * lists have the same form and order and can be compared. The sprite report works apart from it,
 * grouping the sprites of UI images by texture, and the screenshot is saved by a task at the end
 * of the frame.
 */
#include "debug/tools/snapshots.h"

#include <fmt/chrono.h>

#include "debug/tools/profiling/fps_graph.h"
#include "engine/platform/files.h"
#include "engine/render/rendering.h"

namespace Fwk {
namespace {

using Labels = std::vector<std::string>;

// An empty name becomes "_", so each line still has a name before its kind.
std::string LabelOf(std::string_view name, const std::type_info& kind) {
    return fmt::format("{} {}", name.empty() ? "_" : name, TypeName(kind));
}

// `typeid` on the reference gives the asset's exact class, not `Asset`.
std::string LabelOf(const Asset& asset) {
    return LabelOf(asset.address(), typeid(asset));
}

// Repeats are kept, so two assets with the same address and class appear as two equal lines. The
// sorting is also what `DumpUnloadAssets` relies on.
Labels LoadedLabels() {
    Labels labels;
    for (const Transform* root : Scenes::rootList()) labels.push_back(LabelOf(root->name(), typeid(GameObject)));
    for (const auto& asset : Assets::Loaded()) labels.push_back(LabelOf(*asset));
    std::ranges::sort(labels);
    return labels;
}

std::string Lines(const Labels& labels) {
    std::string text;
    for (const std::string& label : labels) text += label + "\n";
    return text;
}

void LogList(std::string_view heading, Labels labels) {
    std::ranges::sort(labels);
    Log::Info(fmt::format("<color=magenta>{}</color>\n{}", heading, Lines(labels)));
}

std::tm LocalTime() {
    return fmt::localtime(std::time(nullptr));
}

}  // namespace

REGISTER(ResourcesDump);
REGISTER(CaptureScreenshot);

void ResourcesDump::SnapshotResources() {
    // The name is exact to the second, so two dumps within one second share a file name.
    const std::string file = fmt::format("resources_{:%Y%m%d%H%M%S}.txt", LocalTime());
    Files::Replace(Files::userFolder() / "ResourcesShot" / file, Lines(LoadedLabels()));
}

void ResourcesDump::DumpResources_GameObject() {
    Labels names;
    for (const Transform* root : Scenes::rootList()) names.push_back(root->name());
    LogList("GameObject", std::move(names));
}

// The heading names the class asked for, while `withKind` adds each asset's own class, which may
// be derived from it.
void ResourcesDump::DumpAssets(const std::type_info& type, bool (*accepts)(const Asset&), bool withKind) {
    Labels labels;
    for (const auto& asset : Assets::Loaded()) {
        if (accepts(*asset)) labels.push_back(withKind ? LabelOf(*asset) : asset->address());
    }
    LogList(TypeName(type), std::move(labels));
}

// The list taken here is the baseline for `DumpUnloadAssets`; calling again replaces it.
void UnloadAssetsChecker::InitializeUnloadAssets() {
    m_ObjectNames = LoadedLabels();
}

std::string UnloadAssetsChecker::DumpUnloadAssets() const {
    Labels unloaded;
    // Both lists must be sorted alike. Repeats are counted: A, A, B before and A, C now reports A
    // and B, while the newly loaded C is not named.
    std::ranges::set_difference(m_ObjectNames, LoadedLabels(), std::back_inserter(unloaded));
    const std::string report = "<color=cyan>Unload Assets</color>\n" + Lines(unloaded);
    Log::Info(report);
    return report;
}

void MemoryProfileSnap::Capture(const std::string& fileName) {
    const Labels figures{FPSGraph::Memory::GetMonoMemory(), FPSGraph::Memory::GetTotalMemory(),
                         fmt::format("Objects:{}", Scenes::objectCount()),
                         fmt::format("Tasks:{}", Tasks::RunningCount())};
    Files::Replace(Files::userFolder() / fmt::format("{:%y%m%d%H%M%S}_{}.snap", LocalTime(), fileName),
                   Lines(figures) + "\n" + Lines(LoadedLabels()));
}

namespace SpriteAtlasTexture {

REGISTER(Snapshot);

std::string Snapshot::Take() {
    // The ordered map and sets sort the output and merge repeats: images using sprites a, b and a
    // of one texture give a single entry with a and b.
    std::map<std::string, std::set<std::string>> spritesByTexture;
    for (const Ref<Image>& image : GameObject::FindComponents<Image>(Inactive::Include)) {
        const Sprite* sprite = image->sprite().get();
        // Images without a sprite, or whose sprite has no texture, are left out.
        if (sprite && sprite->texture()) spritesByTexture[sprite->texture()->address()].insert(sprite->address());
    }
    Contents contents;
    for (const auto& [texture, sprites] : spritesByTexture) {
        contents.AnalyzeData.push_back({texture, {sprites.begin(), sprites.end()}});
    }
    return ToJson(contents, true);
}

void Snapshot::Write(const std::string& contents) const {
    Files::Replace(DirectoryPath() / (m_Nameable->GetName() + ".json"), contents + "\n");
}

std::filesystem::path Snapshot::DirectoryPath() {
    return Files::userFolder() / "SpriteAtlasTexture" / "AnalyzeData";
}

}  // namespace SpriteAtlasTexture

// The name is taken by value because the task resumes after `Take` has returned, when the caller's
// string may be gone.
Task CaptureScreenshot::Save(std::string fileName) {
    co_await EndOfFrame();
    const Bytes png = Rendering::CaptureScreenshot();
    Files::Replace(Files::userFolder() / m_Directory / (fileName + ".png"), std::string(png.begin(), png.end()));
}

}  // namespace Fwk

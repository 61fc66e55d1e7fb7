/*
 * Turns a story record into an asset path, loads the picture there and hands it to one callback.
 * Load empties the dictionary, registers the callback under the path, starts the resource load if
 * the asset exists, and leaves a task to wait. The load callback stores the texture; the waiting
 * task then calls Answer, which runs the callback whether or not a texture arrived. Release stops
 * the task and drops the entries, so it also cancels a pending answer.
 */
#include "app/sequence/collection_story/background_manager.h"

#include "app/data/master_data_manager.h"
#include "engine/canvas/sprite.h"
#include "framework/resource/resource_organizer.h"
#include "schema/master_data/stage.pb.h"
#include "schema/master_data/story.pb.h"

namespace App::Sequence::CollectionStoryParts {
namespace {

constexpr int STORY_FULL_SCREEN = 1010, STORY_FIRST_AREA = 1020;
constexpr int FIRST_AREA = 1;
constexpr const char* FULL_SCREEN_PICTURE = "Texture/gui_talk_bg00";

std::string AreaMap(int areaId) {
    // An area missing from the master data gives an empty name, and so the path ending in
    // "areamap_01". An alias "Forest" would give "areamap_forest01".
    const auto* area = MasterDataManager::instance().area()[areaId];
    std::string name = area ? area->idalias() : std::string{};
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "Prefabs/UI/Home/Map/areamap_" + name + "01";
}

std::string FileNameOf(const std::string& path) {
    // Without a slash, npos + 1 wraps to 0 and the whole string is kept. "Texture/gui_talk_bg00"
    // gives "gui_talk_bg00".
    std::string name = path.substr(path.find_last_of('/') + 1);
    return name.substr(0, name.find('.'));
}

/// A picture may be stored as a texture or as a sprite of a whole texture.
std::shared_ptr<Texture> TextureOf(const std::shared_ptr<Asset>& asset) {
    if (auto texture = std::dynamic_pointer_cast<Texture>(asset)) return texture;
    if (const auto sprite = std::dynamic_pointer_cast<Sprite>(asset)) return sprite->texture();
    return nullptr;
}

}  // namespace

BackgroundManager::~BackgroundManager() {
    Release();
}

std::string BackgroundManager::GetBackgroundFileName(const masterData::storyRecord& story) {
    if (story.id() == STORY_FULL_SCREEN) return FULL_SCREEN_PICTURE;
    if (story.id() == STORY_FIRST_AREA) return AreaMap(FIRST_AREA);
    const auto* stage = MasterDataManager::instance().stageAndQuest()[story.stageid()];
    // A story whose stage is not in the table falls back to the map of area 1.
    return AreaMap(stage ? stage->areaid() : FIRST_AREA);
}

void BackgroundManager::Load(const masterData::storyRecord& story, Callback<BGInfo> onFinish) {
    // A Load that comes before the previous one has answered drops that one's callback for good.
    Release();
    const std::string path = GetBackgroundFileName(story);
    TextureHandle& handle = m_TextureDictionary[path];
    if (onFinish) {
        handle.onLoaded.push_back(Bind(this, [this, path, onFinish] {
            onFinish({.assetPath = path, .fileName = FileNameOf(path), .texture = m_TextureDictionary[path].texture});
        }));
    }
    if (Assets::Exists(path)) {
        handle.resourceHandle = Fwk::ResourceOrganizer::Load<Asset>(
            path,
            Bind(this,
                 [this, path](std::shared_ptr<Asset> asset) {
                     // Looked up again instead of using the captured entry, as Release may have
                     // cleared the dictionary by now.
                     if (const auto found = m_TextureDictionary.find(path); found != m_TextureDictionary.end())
                         found->second.texture = TextureOf(asset);
                 }),
            Fwk::ResourceOrganizer::MANAGED_LEVEL_SEQUENCE);
    }
    StartTask(WaitForLoad(path));
}

Task BackgroundManager::WaitForLoad(std::string path) {
    // A load that fails runs no callback, but it is done all the same.
    co_await NextTick{};
    co_await Until([this, path] {
        // The wait ends when the entry is gone, when no load was started because the asset does
        // not exist, or when the load is done, with or without success.
        const auto found = m_TextureDictionary.find(path);
        return found == m_TextureDictionary.end() || !found->second.resourceHandle ||
               found->second.resourceHandle->isDone();
    });
    Answer(path);
}

void BackgroundManager::Answer(const std::string& path) {
    const auto found = m_TextureDictionary.find(path);
    if (found == m_TextureDictionary.end()) return;
    // The list is moved out before the loop, so a waiter that clears the dictionary does not
    // destroy what is being walked, and a second Answer finds nothing to run.
    for (const Callback<>& waiter : std::exchange(found->second.onLoaded, {})) waiter();
}

void BackgroundManager::Release() {
    // Stopped first, so that no waiting task answers for entries that are about to go.
    StopAllTasks();
    for (auto& [path, handle] : m_TextureDictionary) {
        handle.onLoaded.clear();
        handle.texture = nullptr;
        Fwk::ResourceOrganizer::Unload(handle.resourceHandle);
    }
    m_TextureDictionary.clear();
}

}  // namespace App::Sequence::CollectionStoryParts

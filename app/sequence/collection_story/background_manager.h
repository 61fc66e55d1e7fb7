#pragma once

#include "engine/render/texture.h"
#include "framework/prelude.h"
#include "framework/resource/resource_handle.h"

namespace masterData {
class storyRecord;
}

namespace App::Sequence::CollectionStoryParts {

/// Loads the picture that a replayed story lies over, one at a time. A picture that is missing or fails to load
/// answers with none, so that the replay goes on over the story's own background.
class BackgroundManager : public Trackable {
public:
    struct BGInfo {
        std::string assetPath;
        /// The asset path's last part, without extension.
        std::string fileName;
        std::shared_ptr<Texture> texture;
    };

    ~BackgroundManager();

    /// Lets go of what is held first; `onFinish` runs once, in a later tick.
    void Load(const masterData::storyRecord& story, Callback<BGInfo> onFinish);
    void Release();
    static std::string GetBackgroundFileName(const masterData::storyRecord& story);

private:
    struct TextureHandle {
        std::shared_ptr<Texture> texture;
        Fwk::ResourceHandlePtr resourceHandle;
        std::vector<Callback<>> onLoaded;
    };

    Task WaitForLoad(std::string path);
    void Answer(const std::string& path);

    std::map<std::string, TextureHandle> m_TextureDictionary;
};

}  // namespace App::Sequence::CollectionStoryParts

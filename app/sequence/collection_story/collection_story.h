#pragma once

#include "app/general/screen_base.h"
#include "app/sequence/collection_story/background_manager.h"

namespace App::UI::CollectionStory {
class UICollectionStoryController;
struct BaseListViewItemData;
}  // namespace App::UI::CollectionStory

namespace App::Sequence {

/// The stories seen, to replay over their area's map, and the comic once it has been seen from the map. Asked for
/// with stacking, it returns by asking for the hub.
class CollectionStory : public ScreenBase {
    REFLECT(CollectionStory, ScreenBase, FIELDS(m_BGSettings))

public:
    /// Where a background lies under a replay, by its file name.
    struct BGSetting {
        REFLECT_RECORD(FIELDS(m_FileName, m_Position, m_Scale))
        std::string m_FileName;
        Vec2 m_Position{0};
        float m_Scale = 1.2f;
    };

    /// The seen stories in id order, never story 1000.
    static std::vector<int> GetStoryIds();

    void Bootstrap(const Fwk::SequenceParameters& parameters, bool forward) override;
    void Back();
    void OnClickIcon(std::shared_ptr<UI::CollectionStory::BaseListViewItemData> data);

    bool inProcessing() const { return m_InProcessing; }

private:
    using BackgroundManager = CollectionStoryParts::BackgroundManager;

    Task Setup() override;
    void OnDestroy() override;
    void BeginStory(int storyId);
    void BeginComic();
    void OnBackgroundLoaded(int storyId, BackgroundManager::BGInfo info);
    void SetupBackground(int storyId);
    void OnReplayClosed();

    bool m_InProcessing = false;
    std::vector<int> m_StoryInfos;
    bool m_ComicInfo = false;
    Ref<UI::CollectionStory::UICollectionStoryController> m_View;
    BackgroundManager m_BackgroundManager;
    std::optional<BackgroundManager::BGInfo> m_CurrentBgInfo;
    std::map<std::string, BGSetting> m_BGSettingDictionary;
    std::vector<BGSetting> m_BGSettings;
};

}  // namespace App::Sequence

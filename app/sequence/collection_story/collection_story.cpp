/*
 * Lists the replayable stories and the comic, and runs what the player picks. Bootstrap gathers
 * the list before Setup hands it to the view. A story click loads a background, then starts the
 * replay, whose callbacks swap the list for the picture, swap it back, and at last free the screen
 * for the next click. Two flags guard input: `m_InProcessing` spans one replay, while `m_Decided`
 * is set on leaving and is not reset here.
 */
#include "app/sequence/collection_story/collection_story.h"

#include "app/data/alias/bgm_alias.h"
#include "app/data/campaign/home_constants.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/app_fade.h"
#include "app/sequence/collection_story/story_controller.h"
#include "app/sound/cri_sound_manager.h"
#include "app/story/comic/comic_boot_parameter.h"
#include "app/ui/collection_story/ui_collection_story.h"
#include "app/ui/common/common_ui_organizer.h"
#include "app/ui/common/ui_common_header.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"
#include "schema/master_data/story.pb.h"

namespace App::Sequence {
namespace {

namespace Save = AppSaveDataUtility;
using UI::CollectionStory::UICollectionStoryController;
using BackgroundType = UICollectionStoryController::BackgroundType;

const AssetAddress UI_COLLECTION_STORY_PATH =
    AssetAddress::Of<Template>("Prefabs/UI/CollectionStory/UICollectionStory");
constexpr int STORY_NEVER_LISTED = 1000, STORY_FULL_SCREEN = 1010;
/// The guide's state once the comic has been seen from the map.
constexpr int COMIC_SEEN = 2;

void SetActiveHeader(bool active) {
    if (const auto header = UI::Common::CommonUIOrganizer::instance().HeaderUI()) header->SetActive(active);
}

}  // namespace

REGISTER(CollectionStory);

std::vector<int> CollectionStory::GetStoryIds() {
    std::vector<int> ids;
    for (const auto& row : MasterDataManager::instance().story().records())
        if (row.id() != STORY_NEVER_LISTED && Save::IsStorySkipByStoryId(row.id())) ids.push_back(row.id());
    std::ranges::sort(ids);
    return ids;
}

void CollectionStory::Bootstrap(const Fwk::SequenceParameters&, bool) {
    m_StoryInfos = GetStoryIds();
    // Just the state 2 counts; any other value, higher ones included, keeps the comic off the
    // list.
    m_ComicInfo = Save::GetEventGuideId(Home::HomeConstants::EventGuideId::Comic) == COMIC_SEEN;
}

Task CollectionStory::Setup() {
    CRISoundManager::instance().PlayBGM(BgmAlias::Id::BGM_MENU_COMMON, false);
    // `emplace` keeps the first setting when two share a file name.
    for (const BGSetting& setting : m_BGSettings) m_BGSettingDictionary.emplace(setting.m_FileName, setting);
    co_await UIOrganizer::CreateInto(m_View, UI_COLLECTION_STORY_PATH, UILayerOrganizer::Default);
    m_View->Setup(m_StoryInfos, m_ComicInfo);
    m_View->onClickIcon = Bind(this, &CollectionStory::OnClickIcon);
    m_View->onClickBack = Bind(this, &CollectionStory::Back);
    m_Initialized = true;
}

void CollectionStory::OnDestroy() {
    m_CurrentBgInfo.reset();
    m_BGSettingDictionary.clear();
    m_BackgroundManager.Release();
    ScreenBase::OnDestroy();
}

void CollectionStory::OnClickIcon(std::shared_ptr<UI::CollectionStory::BaseListViewItemData> data) {
    // Clicks are dropped from the moment a story is picked until its replay finishes, so a second
    // click cannot replace the background being loaded.
    if (m_Decided || m_InProcessing || !data) return;
    if (const auto* story = dynamic_cast<const UI::CollectionStory::ListViewStoryItemData*>(data.get()))
        return BeginStory(story->id);
    if (dynamic_cast<const UI::CollectionStory::ListViewComicItemData*>(data.get())) BeginComic();
}

void CollectionStory::BeginStory(int storyId) {
    const auto* story = MasterDataManager::instance().story()[storyId];
    if (!story) return;
    // Set after the record is found, since an unknown id starts no replay that would clear the
    // flag again.
    m_InProcessing = true;
    m_BackgroundManager.Load(*story, Bind(this, [this, storyId](BackgroundManager::BGInfo info) {
        OnBackgroundLoaded(storyId, std::move(info));
    }));
}

void CollectionStory::OnBackgroundLoaded(int storyId, BackgroundManager::BGInfo info) {
    // Read before `info` is moved from in the next statement.
    const bool hasPicture = info.texture != nullptr;
    m_CurrentBgInfo = std::move(info);
    // The record is dereferenced unchecked because BeginStory has already found this id. The three
    // callbacks are, in order, the end of the opening fade-out, the end of the closing fade-out,
    // and the finish of the whole replay.
    CollectionStoryParts::StoryController::Begin(*MasterDataManager::instance().story()[storyId], hasPicture,
                                                 Bind(this, [this, storyId] { SetupBackground(storyId); }),
                                                 Bind(this, &CollectionStory::OnReplayClosed),
                                                 Bind(this, [this] { m_InProcessing = false; }));
}

// Runs once the opening fade-out has finished, so the list and header vanish while the screen is
// covered.
void CollectionStory::SetupBackground(int storyId) {
    m_View->SetActiveCollection(false);
    SetActiveHeader(false);
    // With no picture the list and header still stay hidden, and the replay goes on without this
    // screen's background.
    if (!m_CurrentBgInfo || !m_CurrentBgInfo->texture) return;
    const bool full = storyId == STORY_FULL_SCREEN;
    m_View->SetBackground(m_CurrentBgInfo->texture, full ? BackgroundType::FullScreen : BackgroundType::Default);
    // The full-screen picture takes no placement. Others are placed by file name, such as
    // "gui_talk_bg00" for a path ending in it; one without a setting gets no position call.
    if (!full) {
        const auto found = m_BGSettingDictionary.find(m_CurrentBgInfo->fileName);
        if (found != m_BGSettingDictionary.end()) {
            const BGSetting& setting = found->second;
            m_View->SetBackgroundPosition(setting.m_Position.x, setting.m_Position.y, setting.m_Scale);
        }
    }
    // Shown last, after picture and placement are set.
    m_View->SetActiveBackground(true);
}

// Undoes SetupBackground under the closing fade. It leaves `m_InProcessing` set, as input stays
// locked until the replay reports its finish. The picture itself stays held until the next one
// replaces it or the screen is destroyed.
void CollectionStory::OnReplayClosed() {
    m_View->SetActiveCollection(true);
    SetActiveHeader(true);
    m_View->SetActiveBackground(false);
}

void CollectionStory::BeginComic() {
    // Set before the fade starts, so neither another icon nor the back button can ask for a second
    // sequence change during it.
    m_Decided = true;
    m_InProcessing = true;
    AppFade::Out(Bind(this, [] {
        sequences().RequestChange("Comic", {{ComicBootParameter::KEY, ComicBootParameter{.fromHome = false}}}, true,
                                  false);
    }));
}

void CollectionStory::Back() {
    // Back is refused during a replay too, and the first accepted press blocks all later ones.
    if (m_Decided || m_InProcessing) return;
    m_Decided = true;
    AppFade::Out(Bind(this, [] { sequences().RequestChange("Collection", false, false); }));
}

}  // namespace App::Sequence

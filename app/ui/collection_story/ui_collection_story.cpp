/*
 * Builds a list of stories, with an optional comic entry among them, and fills the scroll view's
 * rows from it. Setup stores the entries and then sizes the scroll view, whose row callback hands
 * each row its entry. The row keeps that entry, so a tap reads it back from the row and passes it
 * to onClickIcon. The background picture has its own nodes and does not depend on the list.
 */
#include "app/ui/collection_story/ui_collection_story.h"

#include "app/data/alias/character_alias.h"
#include "app/data/master_data_manager.h"
#include "app/ui/common/icons/icon_settings.h"
#include "app/ui/common/ui_common_scroll_view.h"
#include "schema/master_data/story.pb.h"

namespace App::UI::CollectionStory {
namespace {

constexpr int TEXT_COMIC_TITLE = 1048110;
/// The comic's entry goes just before this story's.
constexpr int STORY_AFTER_COMIC = 1081;
constexpr int COMIC_FACIAL = 1;

// Accepts a null node, and calls SetActive only when the state really changes.
void Show(const Ref<GameObject>& node, bool active) {
    if (node && node->activeSelf() != active) node->SetActive(active);
}

// Without a sprite the image's object is hidden, so a row used again for another entry does not
// keep the earlier picture.
void ShowIcon(const Ref<Image>& image, const std::shared_ptr<Sprite>& sprite) {
    if (!image) return;
    if (sprite) image->SetSprite(sprite);
    Show(image->gameObject(), sprite != nullptr);
}

}  // namespace

REGISTER(UICollectionStoryIcon);
REGISTER_UI(UICollectionStory);

// The entry's dynamic type picks the layout. Null data fails both casts, which hides both layouts
// and leaves the texts alone.
void UICollectionStoryIcon::SetData(std::shared_ptr<BaseListViewItemData> value) {
    data = std::move(value);
    const auto* story = dynamic_cast<const ListViewStoryItemData*>(data.get());
    const auto* comic = dynamic_cast<const ListViewComicItemData*>(data.get());
    Show(m_StoryLayoutSetting.m_NodeRoot, story != nullptr);
    Show(m_ComicLayoutSetting.m_NodeRoot, comic != nullptr);
    if (story) {
        const auto& layout = m_StoryLayoutSetting;
        ShowIcon(layout.m_ImageIcon, story->icon);
        // Each line layout has its own title label, so the title must go to the one in the node
        // that is shown.
        const bool twoLines = !story->stageName.empty();
        Show(layout.m_NodeLine1, !twoLines);
        Show(layout.m_NodeLine2, twoLines);
        if (twoLines) {
            layout.m_TextStage->SetText(story->stageName);
            layout.m_TextTitle2->SetText(story->title);
        } else {
            layout.m_TextTitle1->SetText(story->title);
        }
    }
    if (comic) {
        const auto& layout = m_ComicLayoutSetting;
        layout.m_TextTitle->SetText(comic->title);
        ShowIcon(layout.m_ImageIcon1, comic->icon1);
        ShowIcon(layout.m_ImageIcon2, comic->icon2);
    }
}

void UICollectionStoryController::OnCreate() {
    UIController::OnCreate();
    m_ScrollView->onInitializeItem = Bind(this, &UICollectionStoryController::OnInitializeItem);
    m_ScrollView->ReportRowTaps(Bind(this, &UICollectionStoryController::OnTapRow));
    SetActiveCollection(true);
    SetActiveBackground(false);
}

// Returns null when the setting asset or the character's entry is missing; ShowIcon then hides the
// image.
std::shared_ptr<Sprite> UICollectionStoryController::IconOf(int characterId, int facial) const {
    const auto* setting = m_TalkEventIconSetting ? m_TalkEventIconSetting->TryGetSetting(characterId) : nullptr;
    return setting ? setting->GetSprite(facial) : nullptr;
}

void UICollectionStoryController::Setup(const std::vector<int>& storyIds, bool withComic) {
    m_ItemDataArray.clear();
    const auto& stories = MasterDataManager::instance().story();
    for (const int id : storyIds) {
        const auto* row = stories[id];
        // Ids with no story row are skipped, so the list can be shorter than storyIds and a row
        // index is not an index into storyIds.
        if (!row) continue;
        auto item = std::make_shared<ListViewStoryItemData>();
        item->id = id;
        item->title = GetText(row->titletextid());
        // A text id of 0 leaves stageName empty, which SetData takes as the one-line layout.
        if (row->stagetextid() != 0) item->stageName = GetText(row->stagetextid());
        item->icon = IconOf(row->characterid(), row->facial());
        m_ItemDataArray.push_back(std::move(item));
    }
    if (withComic) {
        auto comic = std::make_shared<ListViewComicItemData>();
        comic->title = GetText(TEXT_COMIC_TITLE);
        comic->icon1 = IconOf(ToInt(CharacterAlias::Id::Tavrin), COMIC_FACIAL);
        comic->icon2 = IconOf(ToInt(CharacterAlias::Id::Mordax), COMIC_FACIAL);
        // Ids 1080, 1081, 1082 give 1080, comic, 1081, 1082. When 1081 is not in the list, find_if
        // returns the end and the insert appends the comic.
        const auto before = std::ranges::find_if(m_ItemDataArray, [](const auto& item) {
            const auto* story = dynamic_cast<const ListViewStoryItemData*>(item.get());
            return story && story->id == STORY_AFTER_COMIC;
        });
        m_ItemDataArray.insert(before, std::move(comic));
    }
    // Comes after the list is complete, because OnInitializeItem reads the entries by index.
    m_ScrollView->Setup(static_cast<int>(m_ItemDataArray.size()), true);
}

void UICollectionStoryController::OnInitializeItem(Ref<RectTransform> row, int, int realIndex) {
    // Indexes outside the list hide their row, which also keeps the array access below in range.
    const bool shown = realIndex >= 0 && realIndex < std::ssize(m_ItemDataArray);
    Show(row->gameObject(), shown);
    if (!shown) return;
    if (const auto icon = row->GetComponent<UICollectionStoryIcon>()) icon->SetData(m_ItemDataArray[realIndex]);
}

void UICollectionStoryController::OnTapRow(Ref<GameObject> row) {
    const auto icon = row->GetComponent<UICollectionStoryIcon>();
    if (!icon || !icon->data) return;
    PlaySound(UISound::Decide);
    onClickIcon(icon->data);
}

void UICollectionStoryController::SetActiveCollection(bool active) {
    Show(m_NodeCollection, active);
}

void UICollectionStoryController::SetActiveBackground(bool active) {
    Show(m_BGSetting.m_NodeRoot, active);
}

// Clears both variants before filling one, so switching type leaves neither the old picture
// visible nor its texture held by the unused image. The chosen node is shown even for a null
// texture. The root's state is not touched; SetActiveBackground controls it.
void UICollectionStoryController::SetBackground(std::shared_ptr<Texture> texture, BackgroundType type) {
    const auto& bg = m_BGSetting;
    for (const Ref<GameObject>& node : {bg.m_NodeDefault, bg.m_NodeFullScreen}) Show(node, false);
    for (const Ref<RawImage>& image : {bg.m_ImageDefault, bg.m_ImageFullScreen})
        if (image) image->SetTexture(nullptr);
    const bool full = type == BackgroundType::FullScreen;
    const Ref<RawImage>& image = full ? bg.m_ImageFullScreen : bg.m_ImageDefault;
    if (image) image->SetTexture(std::move(texture));
    Show(full ? bg.m_NodeFullScreen : bg.m_NodeDefault, true);
}

// Moves and scales only the default image; the full-screen one keeps its layout. The z scale stays
// 1.
void UICollectionStoryController::SetBackgroundPosition(float x, float y, float scale) {
    const Ref<RawImage>& image = m_BGSetting.m_ImageDefault;
    if (!image) return;
    image->rectTransform().SetAnchoredPosition(Vec2(x, y));
    image->transform()->SetLocalScale(Vec3(scale, scale, 1));
}

}  // namespace App::UI::CollectionStory

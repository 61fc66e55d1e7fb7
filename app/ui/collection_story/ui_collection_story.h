#pragma once

#include "app/ui/common/ui_element.h"

namespace App::UI::Common {
class UICommonScrollView;
}
namespace App::UI::Settings {
class TalkEventIconSetting;
}

namespace App::UI::CollectionStory {

/// What one entry of the list shows: a story seen, or the comic.
struct BaseListViewItemData {
    virtual ~BaseListViewItemData() = default;
};

struct ListViewStoryItemData : BaseListViewItemData {
    int id = 0;
    std::string title;
    /// Empty for a story with no stage name.
    std::string stageName;
    std::shared_ptr<Sprite> icon;
};

struct ListViewComicItemData : BaseListViewItemData {
    std::string title;
    std::shared_ptr<Sprite> icon1, icon2;
};

/// One entry: a story's portrait with its title, on one line or under its stage's name; or the comic's two faces.
class UICollectionStoryIcon : public Component {
    REFLECT(UICollectionStoryIcon, Component, FIELDS(m_StoryLayoutSetting, m_ComicLayoutSetting))

public:
    struct StoryLayoutSetting {
        REFLECT_RECORD(FIELDS(m_NodeRoot, m_NodeLine1, m_NodeLine2, m_TextTitle1, m_TextTitle2, m_TextStage,
                              m_ImageIcon))
        Ref<GameObject> m_NodeRoot, m_NodeLine1, m_NodeLine2;
        Ref<Label> m_TextTitle1, m_TextTitle2, m_TextStage;
        Ref<Image> m_ImageIcon;
    };
    struct ComicLayoutSetting {
        REFLECT_RECORD(FIELDS(m_NodeRoot, m_TextTitle, m_ImageIcon1, m_ImageIcon2))
        Ref<GameObject> m_NodeRoot;
        Ref<Label> m_TextTitle;
        Ref<Image> m_ImageIcon1, m_ImageIcon2;
    };

    std::shared_ptr<BaseListViewItemData> data;

    void SetData(std::shared_ptr<BaseListViewItemData> value);

private:
    StoryLayoutSetting m_StoryLayoutSetting;
    ComicLayoutSetting m_ComicLayoutSetting;
};

UI_PLAIN_PARTS(UICollectionStory);

/// The stories seen, in story order, with the comic's entry among them; and the picture a replay lies over.
class UICollectionStoryController : public UIController<UICollectionStoryModel, UICollectionStoryView> {
    REFLECT(UICollectionStoryController, UIBase,
            FIELDS(m_NodeCollection, m_ScrollView, m_TalkEventIconSetting, m_BGSetting), METHODS(OnClickBack))

public:
    enum class BackgroundType { Default, FullScreen };

    struct BGSetting {
        REFLECT_RECORD(FIELDS(m_NodeRoot, m_ImageDefault, m_ImageFullScreen, m_NodeDefault, m_NodeFullScreen))
        Ref<GameObject> m_NodeRoot;
        Ref<RawImage> m_ImageDefault, m_ImageFullScreen;
        Ref<GameObject> m_NodeDefault, m_NodeFullScreen;
    };

    Callback<std::shared_ptr<BaseListViewItemData>> onClickIcon;
    Callback<> onClickBack;

    /// `storyIds` in list order; with the comic, its entry goes before story 1081, or last.
    void Setup(const std::vector<int>& storyIds, bool withComic);
    void SetActiveCollection(bool active);
    void SetActiveBackground(bool active);
    void SetBackground(std::shared_ptr<Texture> texture, BackgroundType type);
    void SetBackgroundPosition(float x, float y, float scale);

    const std::vector<std::shared_ptr<BaseListViewItemData>>& items() const { return m_ItemDataArray; }

private:
    void OnCreate() override;
    void OnInitializeItem(Ref<RectTransform> row, int wrapIndex, int realIndex);
    void OnTapRow(Ref<GameObject> row);
    void OnClickBack() { onClickBack(); }
    std::shared_ptr<Sprite> IconOf(int characterId, int facial) const;

    std::vector<std::shared_ptr<BaseListViewItemData>> m_ItemDataArray;
    Ref<GameObject> m_NodeCollection;
    Ref<Common::UICommonScrollView> m_ScrollView;
    std::shared_ptr<Settings::TalkEventIconSetting> m_TalkEventIconSetting;
    BGSetting m_BGSetting;
};

}  // namespace App::UI::CollectionStory

#pragma once

#include "app/ui/collection_bgm/ui_collection_bgm_data.h"
#include "app/ui/common/ui_element.h"
#include "framework/sound/audio_handle.h"

namespace Engine {
class Button;
}
namespace Fwk {
class TweenAnimation;
}
namespace masterData {
class bgmListRecord;
}
namespace App::UI::Common {
class UICommonScrollView;
class UIDragPageScrollRect;
class UIWindowDialogController;
}  // namespace App::UI::Common

namespace App::UI::CollectionBGM {

/// The album pictures of the categories, by category id - 1.
class CollectionBGMAlbumSetting : public Asset {
    REFLECT(CollectionBGMAlbumSetting, Asset, FIELDS(m_Sprites))

public:
    /// Leaves the image as it is when the category has no picture.
    void SetSprite(Image& image, int categoryId) const;

private:
    std::vector<std::shared_ptr<Sprite>> m_Sprites;
};

/// What the player may listen to and choose: the tunes by category, and in selection mode the sport's choice.
class UICollectionBGMModel : public Component {
    REFLECT(UICollectionBGMModel, Component)

public:
    int currentCategoryId = 0;
    int defaultBgmId = 0;
    int defaultCategoryId = 0;
    /// The last tune started, whose row keeps the playing background.
    int lastBgmId = 0;
    /// What deciding stores, in selection mode.
    int selectedBgmId = 0;

    /// Lists every tune to browse (sport 0), or only those open and selectable for the sport's match.
    void Initialize(int sportsId, bool isBoss, bool isRival);

    static bool IsOpened(const masterData::bgmListRecord& row);
    static bool IsSelectable(const masterData::bgmListRecord& row, int sportsId, bool isBoss, bool isRival);
    static bool IsNew(int bgmId);
    static std::string GetBGMIdAlias(int bgmId);
    static std::string GetOpenConditionsText(int bgmListId);
    /// The carousel's move from category index `from` to `to` of `count`, the shorter way round; forwards on a tie.
    static int ShorterMove(int count, int from, int to);

    int GetCurrentCategoryIndex() const { return m_TopViewItemData.GetIndex(currentCategoryId); }
    int GetDefaultCategoryIndex() const { return m_TopViewItemData.GetIndex(defaultCategoryId); }
    std::string GetCurrentCategoryName() const;
    void SetPage(int index);

    bool isSelectionMode() const { return m_SportsId != 0; }
    int sportsId() const { return m_SportsId; }
    int currentBgmId() const { return m_CurrentBgmId; }
    void SetCurrentBgmId(int id) { m_CurrentBgmId = id; }
    int playingBgmId() const { return m_PlayingBgmId; }
    void SetPlayingBgmId(int id) { m_PlayingBgmId = id; }
    const TopViewItemData& topViewItemData() const { return m_TopViewItemData; }

private:
    TopViewItemData m_TopViewItemData;
    int m_SportsId = 0;
    /// The sport's stored choice; 0 when browsing.
    int m_CurrentBgmId = 0;
    /// Whose stop button shows; 0 when none plays.
    int m_PlayingBgmId = 0;
};

/// One page of the category carousel: the album, which grows while it is in the middle.
class CategoryViewItem : public Component {
    REFLECT(CategoryViewItem, Component, FIELDS(m_ImageAlbum, m_SpriteSetting, m_Tweener))

public:
    void Setup(const CategoryViewItemData& data, const UICollectionBGMModel& model);

private:
    Ref<Image> m_ImageAlbum;
    std::shared_ptr<CollectionBGMAlbumSetting> m_SpriteSetting;
    Ref<Fwk::TweenAnimation> m_Tweener;
    int m_CategoryId = 0;
    bool m_Center = true;
    bool m_First = true;
};

/// One row of the tune list. A locked tune shows only that it is locked, and its whole row asks how it opens.
class ListViewItem : public Component {
    REFLECT(ListViewItem, Component,
            FIELDS(m_NodeIsNew, m_NodeSelected, m_NodeSelectable, m_PlayButton, m_StopButton, m_Button,
                   m_ImageBackgroundCurrent, m_ImageBackgroundPlaying, m_ImageBackgroundSelectable,
                   m_ImageBackgroundUnknown, m_TextMusicName, m_TextGameName),
            METHODS(OnClick, OnClickPlay, OnClickStop))

public:
    Callback<const ListViewItemData&> clicked, played, stopped;

    void Setup(const ListViewItemData& data, const UICollectionBGMModel& model);

private:
    void OnClick() { clicked(m_Data); }
    void OnClickPlay() { played(m_Data); }
    void OnClickStop() { stopped(m_Data); }

    Ref<GameObject> m_NodeIsNew, m_NodeSelected, m_NodeSelectable;
    Ref<GameObject> m_PlayButton, m_StopButton;
    Ref<Button> m_Button;
    Ref<GameObject> m_ImageBackgroundCurrent, m_ImageBackgroundPlaying, m_ImageBackgroundSelectable,
        m_ImageBackgroundUnknown;
    Ref<Label> m_TextMusicName, m_TextGameName;
    ListViewItemData m_Data;
};

/// Draws the carousel, the category's tunes and the bottom bar from the model.
class UICollectionBGMView : public UIView<UICollectionBGMModel> {
    REFLECT(UICollectionBGMView, Component,
            FIELDS(m_NodeResetButton, m_NodeSubmitButton, m_RectTransformVerticalScrollMax,
                   m_RectTransformVerticalScrollMin, m_ButtonReset, m_ImageButtonBackground, m_TextName, m_BackButton,
                   m_HorizontalScrollView, m_VerticalScrollView, m_DragPageScrollRect, m_RectTransformVerticalScrolls))

public:
    Callback<const ListViewItemData&> bgmPlayed, bgmStopped, itemClicked;

    void Initialize();
    void RefreshListView(bool withCarousel);
    void ShowCategoryName();
    void MovePage(int movement);
    Ref<Common::UIDragPageScrollRect> pager() const { return m_DragPageScrollRect; }

private:
    void OnSetup() override;
    void OnInitializeCategory(Ref<RectTransform> page, int wrapIndex, int realIndex);
    void OnInitializeCategoryList(const std::vector<Ref<RectTransform>>& pages);
    void OnInitializeTrack(Ref<RectTransform> row, int wrapIndex, int realIndex);
    void OnInitializeTrackList(const std::vector<Ref<RectTransform>>& rows);
    void ApplyBottomBar();
    const CategoryViewItemData* shownCategory() const;

    Ref<GameObject> m_NodeResetButton, m_NodeSubmitButton;
    Ref<RectTransform> m_RectTransformVerticalScrollMax, m_RectTransformVerticalScrollMin;
    Ref<Button> m_ButtonReset;
    Ref<Image> m_ImageButtonBackground;
    Ref<Label> m_TextName;
    Ref<Button> m_BackButton;
    Ref<Common::UICommonScrollView> m_HorizontalScrollView, m_VerticalScrollView;
    Ref<Common::UIDragPageScrollRect> m_DragPageScrollRect;
    std::vector<Ref<RectTransform>> m_RectTransformVerticalScrolls;
};

/// The music player. Browsing, it plays what the player presses; choosing for a sport, it plays the sport's tune and
/// stores the one decided on. A tune starts a second after its press; stop pauses it, and playing it again resumes.
class UICollectionBGMController : public UIController<UICollectionBGMModel, UICollectionBGMView> {
    REFLECT(UICollectionBGMController, UIBase,
            METHODS(OnClickArrowLeft, OnClickArrowRight, OnClickReset, OnClickSubmit, OnClickBack, OnPageChanged))

public:
    /// Runs when the screen is to be left.
    Callback<> closed;

    void Initialize(int sportsId, bool isBoss, bool isRival);
    void SetDialogWindow(Ref<Common::UIWindowDialogController> window) { m_DialogWindow = window; }
    void PlayBGM(int bgmId);
    void StopBGM();
    void OnPageChanged(int pageIndex);

    bool isLocked() const { return m_Lock; }

private:
    void OnDestroy() override;
    Task PlayAfterDelay(int bgmId);
    void CancelDelayedStart();
    void OnClickListViewItem(const ListViewItemData& data);
    void OnClickArrowLeft();
    void OnClickArrowRight();
    void OnClickReset();
    void OnClickSubmit();
    void OnClickBack();
    void CloseView();

    Ref<Common::UIWindowDialogController> m_DialogWindow;
    Fwk::CRI::AudioHandlePtr m_AudioHandle;
    TaskHandle m_PlayBgmRoutine;
    bool m_Lock = false;
};

}  // namespace App::UI::CollectionBGM

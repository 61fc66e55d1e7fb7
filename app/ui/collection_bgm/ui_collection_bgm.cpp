/*
 * Runs the music player screen, where a carousel picks a category and a list below it offers that
 * category's tunes. The model builds its categories from the master tables and the save data, the
 * view draws from the model, and the controller turns presses and page changes into model changes
 * followed by a refresh. With a sport id the same screen becomes a chooser, which lists only the
 * tunes allowed for that match and saves the one submitted. Initialize on the controller fills the
 * model before the view, because the view reads its counts and indexes from it.
 */
#include "app/ui/collection_bgm/ui_collection_bgm.h"

#include "app/data/alias/se_alias.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports/sports_constants.h"
#include "app/data/sports/sports_table_utility.h"
#include "app/data/sports_data_utility.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/common/ui_common_scroll_view.h"
#include "app/ui/common/ui_drag_page_scroll_rect.h"
#include "app/ui/common/windows/ui_window_dialog.h"
#include "engine/canvas/button.h"
#include "engine/core/promised.h"
#include "framework/ui_system/tween/tween_animation.h"
#include "schema/master_data/sound.pb.h"

namespace App::UI::CollectionBGM {
namespace {

constexpr int TEXT_LOCKED_TITLE = 400820;
constexpr float PLAY_DELAY_SECONDS = 1.0f;
/// With fewer categories the carousel would show one album twice, so it stops at its ends.
constexpr int WRAPPING_CATEGORIES = 3;

// Folds any index into 0 to count - 1, negative ones too, since % keeps the sign of its left side:
// -1 of 5 gives (-1 + 5) % 5 = 4. An empty list gives 0, which avoids dividing by zero.
int Wrapped(int index, int count) {
    return count <= 0 ? 0 : (index % count + count) % count;
}

// Accepts an unset node, and skips the call when the state is already right, as rows are set up
// again on every refresh.
void SetActive(const Ref<GameObject>& node, bool active) {
    if (node && node->activeSelf() != active) node->SetActive(active);
}

}  // namespace

REGISTER(CollectionBGMAlbumSetting);
REGISTER(UICollectionBGMModel);
REGISTER(CategoryViewItem);
REGISTER(ListViewItem);
REGISTER(UICollectionBGMView);
REGISTER(UICollectionBGMController);

void CollectionBGMAlbumSetting::SetSprite(Image& image, int categoryId) const {
    // Ids count from 1, so category 1 takes the first picture and an id of 0 or less takes none.
    const int index = categoryId - 1;
    if (index >= 0 && index < std::ssize(m_Sprites) && m_Sprites[index]) image.SetSprite(m_Sprites[index]);
}

// A row without a stage is open from the start. Any other needs its tune in the saved dictionary.
bool UICollectionBGMModel::IsOpened(const masterData::bgmListRecord& row) {
    return row.stageid() == 0 || AppSaveDataUtility::GetBgmDictionary().contains(row.bgmid());
}

// A row with a nonzero issports suits every sport. Otherwise only the one tune tied to this kind
// of match passes, and the boss check comes first, so it decides if both flags are set.
bool UICollectionBGMModel::IsSelectable(const masterData::bgmListRecord& row, int sportsId, bool isBoss, bool isRival) {
    if (row.issports() != 0) return true;
    const auto sport = static_cast<SportsAlias::Id>(sportsId);
    if (isBoss) return row.bgmid() == SportsUtility::GetBossBgmId(SportsDataUtility::GetSportsBossCharacterId(sport));
    if (isRival) return row.bgmid() == SportsUtility::GetRivalBgmId(sport);
    return row.bgmid() == SportsConstants::GetSportsDefaultBgmId(sport);
}

// A tune missing from the save data is not new, so find is used and not a lookup that assumes an
// entry.
bool UICollectionBGMModel::IsNew(int bgmId) {
    const auto dictionary = AppSaveDataUtility::GetBgmDictionary();
    const auto found = dictionary.find(bgmId);
    return found != dictionary.end() && found->second.isNew;
}

std::string UICollectionBGMModel::GetBGMIdAlias(int bgmId) {
    const auto* tune = MasterDataManager::instance().bgm()[bgmId];
    return tune ? tune->idalias() : std::string{};
}

std::string UICollectionBGMModel::GetOpenConditionsText(int bgmListId) {
    const auto* row = MasterDataManager::instance().bgmList()[bgmListId];
    return row ? GetText(row->conditionstextid()) : std::string{};
}

int UICollectionBGMModel::ShorterMove(int count, int from, int to) {
    if (count <= 0 || from == to) return 0;
    // Both distances are counted round the ring. From 0 to 4 of 5, forward is 4 and backward is 1,
    // so the move is -1; from 0 to 2 of 4 both are 2, so it is +2.
    const int forward = Wrapped(to - from, count);
    const int backward = Wrapped(from - to, count);
    return backward < forward ? -backward : forward;
}

void UICollectionBGMModel::Initialize(int sportsId, bool isBoss, bool isRival) {
    const auto& master = MasterDataManager::instance();
    const auto sport = static_cast<SportsAlias::Id>(sportsId);
    m_SportsId = sportsId;
    m_CurrentBgmId = SportsUtility::GetSportsSelectedBgmId(sport, isBoss, isRival);
    defaultBgmId = SportsUtility::GetSportsDefaultBgmId(sport, isBoss, isRival);
    m_TopViewItemData = {};
    for (const auto& row : master.bgmList().records()) {
        const bool opened = IsOpened(row);
        const bool selectable = IsSelectable(row, sportsId, isBoss, isRival);
        // Skipping before the category is added keeps categories without a choosable tune out of
        // the carousel. When browsing, locked tunes stay in and are drawn as locked.
        if (isSelectionMode() && !(opened && selectable)) continue;
        if (!m_TopViewItemData.Contains(row.category())) {
            m_TopViewItemData.Add(CategoryViewItemData(row.category(), GetText(row.textid())));
            // The first category listed is a fallback, used until the row of the current or
            // default tune turns up below. It holds if that tune is not listed at all.
            if (currentCategoryId == 0) currentCategoryId = row.category();
            if (defaultCategoryId == 0) defaultCategoryId = row.category();
        }
        CategoryViewItemData& category = *m_TopViewItemData.GetDataById(row.category());
        if (!category.Contains(row.id())) {
            // The tune's own record gives the name, while the row gives the source text. A missing
            // record leaves the name empty but keeps the row.
            const auto* tune = master.bgm()[row.bgmid()];
            category.Add({.id = row.id(),
                          .bgmId = row.bgmid(),
                          .priority = row.priority(),
                          .musicName = tune ? GetText(tune->nametextid()) : std::string{},
                          .gameName = GetText(row.sourcetextid()),
                          .opened = opened,
                          .selectable = selectable,
                          .isNew = IsNew(row.bgmid())});
        }
        // If several listed rows carry the tune, the last one decides the category.
        if (row.bgmid() == m_CurrentBgmId) currentCategoryId = row.category();
        if (row.bgmid() == defaultBgmId) defaultCategoryId = row.category();
    }
    // Sorting moves the indexes but not the ids, which is why the current and default categories
    // are kept as ids and turned into indexes only when asked for.
    m_TopViewItemData.Sort();
    for (int i = 0; i < m_TopViewItemData.count(); ++i)
        m_TopViewItemData.GetDataById(m_TopViewItemData.GetDataByIndex(i)->id())->Sort();
}

std::string UICollectionBGMModel::GetCurrentCategoryName() const {
    const auto* category = m_TopViewItemData.GetDataByIndex(GetCurrentCategoryIndex());
    return category ? category->name() : std::string{};
}

void UICollectionBGMModel::SetPage(int index) {
    // An index without a category leaves the current one in place.
    if (const auto* category = m_TopViewItemData.GetDataByIndex(index)) currentCategoryId = category->id();
}

void CategoryViewItem::Setup(const CategoryViewItemData& data, const UICollectionBGMModel& model) {
    // Pages are reused for other categories, so the picture is replaced only when the id differs
    // from the one last shown.
    if (std::exchange(m_CategoryId, data.id()) != data.id() && m_SpriteSetting && m_ImageAlbum)
        m_SpriteSetting->SetSprite(*m_ImageAlbum, data.id());
    const bool center = data.id() == model.currentCategoryId;
    if (!Promised(m_Tweener, this)) return;
    // The first setup jumps straight to the grown or the small state, so nothing animates as the
    // screen opens. Later setups animate only when the page enters or leaves the middle.
    if (std::exchange(m_First, false)) {
        m_Center = center;
        if (center)
            m_Tweener->ReflectEnd();
        else
            m_Tweener->ReflectStart();
        return;
    }
    if (std::exchange(m_Center, center) == center) return;
    m_Tweener->Begin(!center);
}

void ListViewItem::Setup(const ListViewItemData& data, const UICollectionBGMModel& model) {
    // Kept as a copy, because the click handlers pass it on long after this call.
    m_Data = data;
    const bool opened = data.opened;
    const bool current = data.bgmId == model.currentBgmId();
    const bool playing = data.bgmId == model.playingBgmId();
    SetActive(m_NodeIsNew, opened && data.isNew);
    SetActive(m_NodeSelected, opened && current);
    SetActive(m_NodeSelectable, opened && data.selectable && !current);
    SetActive(m_PlayButton, opened && !playing);
    SetActive(m_StopButton, opened && playing);
    // The button over the whole row works only on a locked tune, where it asks how to open it. An
    // open row is used through its play and stop buttons.
    if (Promised(m_Button, this)) m_Button->SetEnabled(!opened);
    const Ref<GameObject>* background = &m_ImageBackgroundUnknown;
    if (opened) {
        // The last tune started wins over the current one. It also outlasts a stop, which clears
        // playingBgmId but not lastBgmId, so a paused tune keeps this background while its button
        // turns back to play.
        background = data.bgmId == model.lastBgmId ? &m_ImageBackgroundPlaying
                     : current                     ? &m_ImageBackgroundCurrent
                                                   : &m_ImageBackgroundSelectable;
    }
    // Compares the addresses of the members, so the chosen background goes on and the other three
    // go off.
    for (const Ref<GameObject>* image : {&m_ImageBackgroundCurrent, &m_ImageBackgroundPlaying,
                                         &m_ImageBackgroundSelectable, &m_ImageBackgroundUnknown})
        SetActive(*image, image == background);
    m_TextMusicName->SetText(opened ? data.musicName : GetText(TEXT_LOCKED_TITLE));
    m_TextGameName->SetText(opened ? data.gameName : std::string{});
}

// The callbacks must be in place before Initialize sets up the scroll views, which fill their
// cells through them.
void UICollectionBGMView::OnSetup() {
    m_HorizontalScrollView->onInitializeItem = Bind(this, &UICollectionBGMView::OnInitializeCategory);
    m_HorizontalScrollView->onInitializeItemList = Bind(this, &UICollectionBGMView::OnInitializeCategoryList);
    m_VerticalScrollView->onInitializeItem = Bind(this, &UICollectionBGMView::OnInitializeTrack);
    m_VerticalScrollView->onInitializeItemList = Bind(this, &UICollectionBGMView::OnInitializeTrackList);
    // The albums are pictures, which take no touches: a drag anywhere on the carousel turns its pages.
    m_DragPageScrollRect->InitializeScrollListItem(m_HorizontalScrollView->scrollRect()->viewport().transform());
}

void UICollectionBGMView::Initialize() {
    const int count = m_Model->topViewItemData().count();
    // A wrapping carousel gets -1 in place of a count, so its indexes may run past either end;
    // OnInitializeCategory folds them back. From 3 categories on it wraps, while 2 get a count of
    // 2 and fixed ends.
    const bool wraps = count >= WRAPPING_CATEGORIES;
    m_DragPageScrollRect->SetInfinity(wraps);
    m_HorizontalScrollView->wrapContent()->Resize(wraps ? -1 : count, wraps);
    m_HorizontalScrollView->Setup(wraps ? -1 : count, false);
    // A category that is not listed has a negative index, for which the first page stands in.
    m_DragPageScrollRect->RefreshPage(std::max(m_Model->GetCurrentCategoryIndex(), 0), count);
    const bool selection = m_Model->isSelectionMode();
    SetActive(m_NodeResetButton, selection);
    SetActive(m_NodeSubmitButton, selection);
    ShowCategoryName();
    // Must follow the SetActive calls above, since it reads from the submit button whether the bar
    // is there.
    ApplyBottomBar();
    RefreshListView(false);
}

void UICollectionBGMView::ApplyBottomBar() {
    const bool withBar = m_NodeSubmitButton && m_NodeSubmitButton->activeSelf();
    if (Promised(m_ImageButtonBackground, this)) m_ImageButtonBackground->SetEnabled(withBar);
    const Ref<RectTransform>& layout = withBar ? m_RectTransformVerticalScrollMin : m_RectTransformVerticalScrollMax;
    if (!layout) return;
    // Takes only the vertical place and height from the layout, which leaves room for the bar when
    // it shows. The horizontal values of each rect stay as they are.
    for (const Ref<RectTransform>& rect : m_RectTransformVerticalScrolls) {
        Vec2 position = rect->anchoredPosition();
        position.y = layout->anchoredPosition().y;
        rect->SetAnchoredPosition(position);
        rect->SetSize(AXIS_Y, layout->size().y);
    }
}

void UICollectionBGMView::ShowCategoryName() {
    m_TextName->SetText(m_Model->GetCurrentCategoryName());
}

void UICollectionBGMView::MovePage(int movement) {
    m_DragPageScrollRect->MovePage(movement);
}

// Points into the model's own list, or is null when the current category is not listed, so callers
// check it and use it at once.
const CategoryViewItemData* UICollectionBGMView::shownCategory() const {
    const auto& top = m_Model->topViewItemData();
    return top.GetDataByIndex(top.GetIndex(m_Model->currentCategoryId));
}

void UICollectionBGMView::RefreshListView(bool withCarousel) {
    if (withCarousel) m_HorizontalScrollView->Refresh();
    // Reset has nothing to do while the default tune plays. After a stop the playing id is 0, so
    // it can be pressed again to start the default.
    if (Promised(m_ButtonReset, this)) m_ButtonReset->SetInteractable(m_Model->playingBgmId() != m_Model->defaultBgmId);
    const auto* category = shownCategory();
    // The row count is set on every refresh because categories differ in length; no category gives
    // an empty list.
    m_VerticalScrollView->Setup(category ? category->count() : 0, false);
    m_VerticalScrollView->Refresh();
}

void UICollectionBGMView::OnInitializeCategory(Ref<RectTransform> page, int, int realIndex) {
    const auto& top = m_Model->topViewItemData();
    // With 5 categories, index -1 shows category 4 and index 5 shows category 0.
    const auto* category = top.GetDataByIndex(Wrapped(realIndex, top.count()));
    if (!category) return;
    if (const auto item = page->GetComponent<CategoryViewItem>()) item->Setup(*category, *m_Model);
}

void UICollectionBGMView::OnInitializeCategoryList(const std::vector<Ref<RectTransform>>& pages) {
    // Each page is registered with the pager, and then the pager is put back on the current
    // category, as in Initialize.
    for (const Ref<RectTransform>& page : pages) m_DragPageScrollRect->InitializeScrollListItem(page);
    m_DragPageScrollRect->RefreshPage(std::max(m_Model->GetCurrentCategoryIndex(), 0),
                                      m_Model->topViewItemData().count());
}

void UICollectionBGMView::OnInitializeTrack(Ref<RectTransform> row, int, int realIndex) {
    const auto* category = shownCategory();
    const auto* data = category ? category->GetDataByIndex(realIndex) : nullptr;
    // A row past the end of the category is hidden, and one reused for a tune is shown again.
    SetActive(row->gameObject(), data != nullptr);
    if (!data) return;
    if (const auto item = row->GetComponent<ListViewItem>()) item->Setup(*data, *m_Model);
}

void UICollectionBGMView::OnInitializeTrackList(const std::vector<Ref<RectTransform>>& rows) {
    for (const Ref<RectTransform>& row : rows) {
        const auto item = row->GetComponent<ListViewItem>();
        if (!item) continue;
        // The lambdas look up the view's callbacks when pressed, not now, so the controller may
        // assign those after the rows are wired.
        item->clicked = Bind(this, [this](const ListViewItemData& data) { itemClicked(data); });
        item->played = Bind(this, [this](const ListViewItemData& data) { bgmPlayed(data); });
        item->stopped = Bind(this, [this](const ListViewItemData& data) { bgmStopped(data); });
    }
}

void UICollectionBGMController::Initialize(int sportsId, bool isBoss, bool isRival) {
    m_Model->Initialize(sportsId, isBoss, isRival);
    m_View->Initialize();
    m_View->bgmPlayed = Bind(this, [this](const ListViewItemData& data) {
        PlayBGM(data.bgmId);
        PlaySound(UISound::Decide);
    });
    m_View->bgmStopped = Bind(this, [this](const ListViewItemData&) {
        StopBGM();
        PlaySound(UISound::Decide);
    });
    m_View->itemClicked = Bind(this, &UICollectionBGMController::OnClickListViewItem);
    // Attached after the view's Initialize, so the page set up there does not come back as a page
    // change on first opening.
    m_View->pager()->onPageChanged() += Bind(this, &UICollectionBGMController::OnPageChanged);
    // In selection mode this also makes the stored tune the selected one, so submitting without a
    // press changes nothing.
    PlayBGM(m_Model->currentBgmId());
}

// Playing a tune marks it in the model at once, but the sound follows later unless it only has to
// resume. A handle for another cue is stopped and dropped; one for the same cue is kept.
void UICollectionBGMController::PlayBGM(int bgmId) {
    if (m_AudioHandle && m_AudioHandle->cueName() != UICollectionBGMModel::GetBGMIdAlias(bgmId)) {
        m_AudioHandle->Stop();
        m_AudioHandle = nullptr;
    }
    m_Model->SetPlayingBgmId(bgmId);
    // Id 0 means no tune, and must not replace the last one started or the one selected.
    if (bgmId != 0) {
        m_Model->lastBgmId = bgmId;
        if (m_Model->isSelectionMode()) m_Model->selectedBgmId = bgmId;
    }
    m_View->RefreshListView(false);
    // Only the latest press may start a tune. Pressing one and then another 0.4 seconds later
    // drops the first wait, and the second tune starts 1.4 seconds after the first press.
    CancelDelayedStart();
    // A handle left here belongs to the same tune, so it resumes where it paused, without the
    // delay.
    if (m_AudioHandle) return m_AudioHandle->Resume();
    m_PlayBgmRoutine = StartTask(PlayAfterDelay(bgmId));
}

Task UICollectionBGMController::PlayAfterDelay(int bgmId) {
    co_await Seconds(PLAY_DELAY_SECONDS);
    // The handle exists only after the wait. Until then a stop has nothing to pause, and
    // cancelling the task is enough.
    m_AudioHandle = CRISoundManager::instance().PlayBGM(bgmId, true);
}

void UICollectionBGMController::CancelDelayedStart() {
    if (m_PlayBgmRoutine.running()) m_PlayBgmRoutine.Stop();
    m_PlayBgmRoutine = {};
}

// Pauses and keeps the handle, so that PlayBGM can resume it. The selected tune is untouched too,
// and can still be submitted in silence.
void UICollectionBGMController::StopBGM() {
    CancelDelayedStart();
    if (m_AudioHandle) m_AudioHandle->Pause();
    m_Model->SetPlayingBgmId(0);
    m_View->RefreshListView(false);
}

void UICollectionBGMController::OnDestroy() {
    // A wait still running would otherwise start a tune after the screen is gone.
    CancelDelayedStart();
    UIController::OnDestroy();
}

void UICollectionBGMController::OnPageChanged(int pageIndex) {
    // The name and the list both read the current category, so it changes first. The carousel is
    // refreshed as well, so that the old middle page shrinks and the new one grows.
    m_Model->SetPage(pageIndex);
    m_View->ShowCategoryName();
    m_View->RefreshListView(true);
}

void UICollectionBGMController::OnClickListViewItem(const ListViewItemData& data) {
    // Checked before locking: without a dialog nothing would call onClosed, and the screen would
    // stay locked.
    if (m_Lock || !m_DialogWindow) return;
    m_Lock = true;
    // Looks the text up by the list row's id, not by the tune's id. The lock lasts until the
    // dialog closes.
    m_DialogWindow->Setup({.textMessage = UICollectionBGMModel::GetOpenConditionsText(data.id),
                           .onClosed = Bind(this, [this] { m_Lock = false; })},
                          false);
    m_DialogWindow->Open();
    PlaySound(UISound::WindowOpen);
}

void UICollectionBGMController::OnClickArrowLeft() {
    if (m_Lock) return;
    // Only asks the pager to move; the category itself changes in OnPageChanged.
    m_View->MovePage(-1);
    PlaySe(SeAlias::Id::SE_SYSTEM_CATEGORYSELECT);
}

void UICollectionBGMController::OnClickArrowRight() {
    if (m_Lock) return;
    m_View->MovePage(1);
    PlaySe(SeAlias::Id::SE_SYSTEM_CATEGORYSELECT);
}

void UICollectionBGMController::OnClickReset() {
    if (m_Lock) return;
    const int count = m_Model->topViewItemData().count();
    const int from = m_Model->GetCurrentCategoryIndex(), to = m_Model->GetDefaultCategoryIndex();
    // The carousel is left alone if either category is not listed, but the default tune plays
    // anyway. In selection mode it becomes the selected tune, and is saved only on submit.
    if (from >= 0 && to >= 0) m_View->MovePage(UICollectionBGMModel::ShorterMove(count, from, to));
    PlayBGM(m_Model->defaultBgmId);
    PlaySound(UISound::Decide);
}

void UICollectionBGMController::OnClickSubmit() {
    if (m_Lock) return;
    // Not released here, so further presses are ignored once the screen is closing.
    m_Lock = true;
    // The save data is written only when the choice differs from the stored one.
    if (m_Model->selectedBgmId != m_Model->currentBgmId()) {
        m_Model->SetCurrentBgmId(m_Model->selectedBgmId);
        AppSaveDataUtility::SetSelectedBgmId(static_cast<SportsAlias::Id>(m_Model->sportsId()), m_Model->selectedBgmId);
    }
    m_View->RefreshListView(false);
    closed();
    PlaySound(UISound::Decide);
}

void UICollectionBGMController::OnClickBack() {
    CloseView();
}

// Leaves without saving, so a tune selected but not submitted is dropped. While the dialog holds
// the lock, this does nothing.
void UICollectionBGMController::CloseView() {
    if (m_Lock) return;
    m_Lock = true;
    closed();
}

}  // namespace App::UI::CollectionBGM

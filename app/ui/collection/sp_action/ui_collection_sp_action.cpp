/*
 * Drives the special action collection: a scroll list of characters and a window listing one
 * character's actions. Setup stores the data in a model and raises a callback, on which the view
 * sizes its scroll view; the scroll view then asks OnInitializeItem to fill single rows by index.
 * Within a row, the controller sets model values and the view's handlers from OnSetup carry them
 * to the widgets, so those handlers must be in place before data arrives. Clicks travel the other
 * way, from row to view to the owner's callback.
 */
#include "app/ui/collection/sp_action/ui_collection_sp_action.h"

#include "app/data/alias/character_alias.h"
#include "app/data/character_data_utility.h"
#include "app/data/master_data_manager.h"
#include "app/data/sports_data_utility.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/common/ui_common_scroll_view.h"
#include "app/ui/common/ui_common_widgets.h"
#include "schema/master_data/character.pb.h"
#include "schema/master_data/sp_action.pb.h"

namespace App::UI::Collection {
namespace {

constexpr int TAVRIN = static_cast<int>(CharacterAlias::Id::Tavrin);

// Skips the call when the node already has the wanted state, and accepts an unset node, so a
// layout may leave one out.
void SetActiveIfChanged(const Ref<GameObject>& node, bool active) {
    if (node && node->activeSelf() != active) node->SetActive(active);
}

}  // namespace

REGISTER_UI(UICollectionSpActionRow);
REGISTER_UI(UICollectionSpAction);
REGISTER_UI(UIButtonMasterSpAction);
REGISTER_UI(UISpActionDetailRow);
REGISTER_UI(UIWindowSpActionDetail);

int SpAction::CollectionSpActionData::characterId() const {
    // Gives 0 for an entry without a record.
    return m_CharacterRecord ? m_CharacterRecord->id() : 0;
}

// Channels are fractions of one: 0.8 is 204/255 and 0.45882353 is 117/255.
const Color UIWindowSpActionDetailView::s_TavrinBackgroundColor{0.8f, 0.45882353f, 0.6313726f, 1};
const Color UIWindowSpActionDetailView::s_OtherBackgroundColor{0.5372549f, 0.2509804f, 0.5372549f, 1};

void UICollectionSpActionRowView::OnSetup() {
    m_Model->onChangeCharacter = Bind(this, [this] {
        m_TextCharacterName->SetText(
            CharacterDataUtility::GetJapanName(static_cast<CharacterAlias::Id>(m_Model->characterId())));
    });
    m_Model->onChangeCount = Bind(this, [this] {
        const int mastered = m_Model->masteredCount, total = m_Model->maxCount;
        m_TextSpActionCount->SetText(fmt::format("{}/{}", mastered, total));
        // Mastering 2 of 5 shows "2/5" and fills 0.4 of the image. A total of zero or less gives
        // an empty fill and avoids dividing by zero.
        m_Image->SetFillAmount(total > 0 ? static_cast<float>(mastered) / static_cast<float>(total) : 0);
    });
    m_Model->onChangeUIType = Bind(this, [this] {
        SetActiveIfChanged(m_NodeButton, m_Model->uiType() == SpActionRowUIType::Button);
        // Every type but Button shows the placeholder, None included, so exactly one of the two
        // nodes is meant to be active.
        SetActiveIfChanged(m_NodeDummy, m_Model->uiType() != SpActionRowUIType::Button);
    });
    m_Model->onChangeNewMark = Bind(
        this, [this] { SetActiveIfChanged(m_NodeNewMark, m_Model->newMarkType() == SpActionRowNewMarkType::NewMark); });
}

void UICollectionSpActionRowController::SetCharacterId(int id) {
    m_IconChr->SetCharacterId(id);
    m_Model->characterId.Set(id);
}

void UICollectionSpActionRowController::SetSpActionCount(int masteredCount, int maxCount) {
    // Both counts share one callback and are plain ints, so the comparison is done by hand and the
    // callback is raised once, after both are stored.
    if (masteredCount == m_Model->masteredCount && maxCount == m_Model->maxCount) return;
    m_Model->masteredCount = masteredCount;
    m_Model->maxCount = maxCount;
    m_Model->onChangeCount();
}

void UICollectionSpActionRowController::OnClickButton() {
    // The id is read from the model when the callback runs rather than being captured at the
    // click.
    HandleClick(UISound::WindowOpen, Bind(this, [this] { onClickButton(m_Model->characterId()); }));
}

void UICollectionSpActionModel::Setup(std::vector<CollectionSpActionData> data) {
    // The data has to be in place before the callback, whose handler takes the row count from it.
    m_Data = std::move(data);
    onInitializeScrollList();
}

void UICollectionSpActionView::OnSetup() {
    m_Model->onInitializeScrollList = Bind(this, [this] {
        m_ScrollView->Setup(static_cast<int>(m_Model->m_Data.size()), false);
        m_ScrollView->Refresh();
    });
    m_ScrollView->onInitializeItem = Bind(this, &UICollectionSpActionView::OnInitializeItem);
}

void UICollectionSpActionView::Refresh() {
    m_ScrollView->Refresh();
}

void UICollectionSpActionView::OnInitializeItem(Ref<RectTransform> item, int, int realIndex) {
    // The index comes from the scroll view and may lie outside the data; such a row is left
    // untouched. std::ssize keeps the comparison signed.
    if (realIndex < 0 || realIndex >= std::ssize(m_Model->m_Data)) return;
    const CollectionSpActionData& data = m_Model->m_Data[realIndex];
    const auto row = item->GetComponent<UICollectionSpActionRowController>();
    // A locked character stops here, so the row's name, count, mark and click handler keep
    // whatever they had before.
    if (!data.m_Unlocked) return row->SetUIType(SpActionRowUIType::Dummy);
    row->SetUIType(SpActionRowUIType::Button);
    row->SetCharacterId(data.characterId());
    row->SetSpActionCount(data.m_MasteredSpActionCount, data.m_MaxSpActionCount);
    row->SetNewMarkType(data.m_EnableMaster ? SpActionRowNewMarkType::NewMark : SpActionRowNewMarkType::NoMark);
    row->onClickButton = Bind(this, [this](int characterId) { onClickButtonDetail(characterId); });
}

// Defined here because the header only forward declares the back button's class.
Callback<>& UICollectionSpActionController::onClickButtonBackButton() {
    return m_BackButton->onClickButton;
}

void UIButtonMasterSpActionView::OnSetup() {
    // AlreadyMastered matches neither test, which hides both buttons.
    m_Model->onChangeButtonType = Bind(this, [this] {
        SetActiveIfChanged(m_NodeButtonMaster, m_Model->buttonType() == MasterSpActionButtonType::Master);
        SetActiveIfChanged(m_NodeButtonQuestion, m_Model->buttonType() == MasterSpActionButtonType::Question);
    });
}

void UIButtonMasterSpActionController::OnClickButton() {
    HandleClick(UISound::WindowOpen, onClickButton);
}

void UISpActionDetailRowView::OnSetup() {
    // The three texts share this handler, so setting any one rewrites all three labels. While Show
    // is setting them, a label may briefly hold the previous row's text; the last call leaves them
    // consistent.
    m_Model->onChangeTexts = Bind(this, [this] {
        m_TextSportName->SetText(m_Model->textSportName());
        m_TextSpActionName->SetText(m_Model->textSpActionName());
        m_TextSpActionDetail->SetText(m_Model->textSpActionDetail());
    });
    m_Model->onChangeType =
        Bind(this, [this] { SetActiveIfChanged(m_NewMark, m_Model->type() == SpActionDetailRowType::NewMark); });
    m_Model->onChangeColor = Bind(this, [this] { m_ImageBackground->SetColor(m_Model->backgroundColor()); });
}

void UISpActionDetailRowController::Show(const SpActionDetailData& data, Callback<> onClickButtonMaster) {
    m_IconPictgram->SetSportsId(data.m_SportsId);
    m_Model->textSportName.Set(
        SportsDataUtility::GetSportsTextName(static_cast<SportsAlias::Id>(data.m_SportsId), false));
    const auto* action = MasterDataManager::instance().spAction()[data.m_SpActionId];
    // An action id without a master record gives empty texts instead of a null access.
    m_Model->textSpActionName.Set(action ? GetText(action->nametextid()) : std::string{});
    m_Model->textSpActionDetail.Set(action ? GetText(action->actiontextid()) : std::string{});
    const bool tavrin = data.m_CharacterId == TAVRIN;
    // Mastered is tested first: a mastered action shows no button even for Tavrin, while an
    // unmastered one gets Question for Tavrin and Master for the others. m_EnableMaster plays no
    // part here and only decides the new mark below.
    m_ButtonMasterSpAction->SetButtonType(data.m_IsMastered ? MasterSpActionButtonType::AlreadyMastered
                                          : tavrin          ? MasterSpActionButtonType::Question
                                                            : MasterSpActionButtonType::Master);
    m_ButtonMasterSpAction->onClickButton = std::move(onClickButtonMaster);
    m_Model->type.Set(data.m_EnableMaster ? SpActionDetailRowType::NewMark : SpActionDetailRowType::NoMark);
    // Tavrin's colour marks only the actions still to be mastered; once mastered, they look like
    // everyone else's.
    m_Model->backgroundColor.Set(tavrin && !data.m_IsMastered ? UIWindowSpActionDetailView::s_TavrinBackgroundColor
                                                              : UIWindowSpActionDetailView::s_OtherBackgroundColor);
}

void UIWindowSpActionDetailModel::Setup(std::vector<SpActionDetailData> data) {
    m_Data = std::move(data);
    onInitializeScrollList();
}

void UIWindowSpActionDetailView::OnSetup() {
    m_Model->onInitializeScrollList = Bind(this, [this] {
        m_ScrollView->Setup(static_cast<int>(m_Model->m_Data.size()), false);
        m_ScrollView->Refresh();
    });
    m_Model->onChangeTextTitle = ShowTextIn(m_TextTitle, m_Model->textTitle);
    m_Model->onChangeTextCount = ShowTextIn(m_TextCount, m_Model->textCount);
    m_ScrollView->onInitializeItem = Bind(this, &UIWindowSpActionDetailView::OnInitializeItem);
}

void UIWindowSpActionDetailView::OnInitializeItem(Ref<RectTransform> item, int, int realIndex) {
    if (realIndex < 0 || realIndex >= std::ssize(m_Model->m_Data)) return;
    // Copied so that the click handler keeps its own entry, which stays valid if m_Data is
    // replaced. The copy also keeps the mastered state of the moment the row was filled.
    const SpActionDetailData data = m_Model->m_Data[realIndex];
    item->GetComponent<UISpActionDetailRowController>()->Show(data,
                                                              Bind(this, [this, data] { onClickButtonMaster(data); }));
}

void UIWindowSpActionDetailController::OnCreate() {
    // The base class runs first, before this class attaches its own handler.
    UIController::OnCreate();
    m_CloseButton->onClickButton = Bind(this, [this] { Close(); });
}

void UIWindowSpActionDetailController::SetCharacterId(int id) {
    m_IconChr->SetCharacterId(id);
}

void UIWindowSpActionDetailController::Refresh() {
    m_View->scrollView()->Refresh();
}

void UIWindowSpActionDetailController::Open(Callback<> onOpened) {
    // Without a view the window does not open and `onOpened` is not called.
    if (!m_View) return;
    // The list stays hidden until the base class reports the window open; it is then scrolled to
    // its reset position before it is shown, so the old position is not seen.
    m_View->scrollView()->gameObject()->SetActive(false);
    UIController::Open(Bind(this, [this, onOpened] {
        m_View->scrollView()->ResetVerticalScrollPosition();
        m_View->scrollView()->gameObject()->SetActive(true);
        onOpened();
    }));
}

}  // namespace App::UI::Collection

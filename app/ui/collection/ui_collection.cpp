/*
 * Sets up the collection hub's entries and passes on clicks with the type of the entry.
 * SetupButton turns the type into an index and writes the model, which reports a changed value by
 * index, and the view then updates the label or gauge at that place. The "new" marks skip the
 * model, as the controller switches them itself. The enum's values therefore have to match the
 * order of the label, image and mark lists.
 */
#include "app/ui/collection/ui_collection.h"

#include "app/ui/common/ui_common_widgets.h"
#include "engine/canvas/canvas.h"

namespace App::UI::Collection {
namespace {

// The single list behind both HasProgress and HasNewMark. Adding a type here gives it a gauge and
// a mark, so the view's lists must then reach its index.
constexpr CollectionButtonType PROGRESS_TYPES[] = {CollectionButtonType::SpAction, CollectionButtonType::ProfileIcon,
                                                   CollectionButtonType::PopularName,
                                                   CollectionButtonType::InteractionMark};
/// The same four carry a "new" mark.
constexpr std::span<const CollectionButtonType> NEW_MARK_TYPES = PROGRESS_TYPES;

/// Stores `value` in `slot` and reports the index, only when it changes.
template <class T>
void Change(T& slot, const T& value, const Callback<int>& onChange, int index) {
    // Storing comes before the report, because the view reads the value back from the model.
    // Floats are compared exactly.
    if (slot == value) return;
    slot = value;
    onChange(index);
}

}  // namespace

REGISTER_UI(UICollection);

void UICollectionModel::SetTextButton(int index, const std::string& text) {
    Change(m_TextButton.at(index), text, onChangeTextButton, index);
}

void UICollectionModel::SetTextProgress(int index, const std::string& text) {
    Change(m_TextProgress.at(index), text, onChangeTextProgress, index);
}

void UICollectionModel::SetProgress(int index, float value) {
    // The gauges start at -1 in the model, so a first value of 0 counts as a change and reaches
    // the image.
    Change(m_Progress.at(index), value, onChangeProgress, index);
}

void UICollectionView::OnSetup() {
    m_Model->onChangeTextButton = Bind(this, [this](int index) {
        if (const Ref<Label>& label = m_TextButton.at(index)) label->SetText(m_Model->textButton(index));
    });
    m_Model->onChangeTextProgress = Bind(this, [this](int index) {
        // SetupButton sends only entries with progress here, which are indexes 0 to 3, so this
        // list and the gauge images need four places; the button labels need all seven. A null
        // reference is skipped, but at() throws for a missing place.
        if (const Ref<Label>& label = m_TextProgress.at(index)) label->SetText(m_Model->textProgress(index));
    });
    m_Model->onChangeProgress = Bind(this, [this](int index) {
        if (const Ref<Image>& image = m_ImageProgress.at(index)) image->SetFillAmount(m_Model->progress(index));
    });
    // Sets the starting state of the two pictures, if both are there.
    if (m_ImageSp.size() >= 2) {
        m_ImageSp[0]->SetAlpha(1);
        m_ImageSp[1]->SetAlpha(0);
    }
}

Callback<>& UICollectionController::onClickButtonBack() {
    return m_BackButton->onClickButton;
}

bool UICollectionController::HasProgress(CollectionButtonType type) {
    return std::ranges::find(PROGRESS_TYPES, type) != std::end(PROGRESS_TYPES);
}

bool UICollectionController::HasNewMark(CollectionButtonType type) {
    return std::ranges::find(NEW_MARK_TYPES, type) != NEW_MARK_TYPES.end();
}

void UICollectionController::SetupButton(CollectionButtonType type, const std::string& textButton,
                                         const std::string& textProgress, float progress, bool isNew) {
    const int index = static_cast<int>(type);
    m_Model->SetTextButton(index, textButton);
    // For the other entries textProgress and progress are ignored.
    if (HasProgress(type)) {
        m_Model->SetTextProgress(index, textProgress);
        m_Model->SetProgress(index, progress);
    }
    // The mark list may be shorter than the list of entries or have gaps, so both are checked
    // before the state is compared.
    if (HasNewMark(type) && index < std::ssize(m_IsNew) && m_IsNew[index] && m_IsNew[index]->activeSelf() != isNew)
        m_IsNew[index]->SetActive(isNew);
}

void UICollectionController::OnClickButton(CollectionButtonType type) {
    // The lambda keeps the type, so that one callback serves all seven buttons.
    HandleClick(UISound::Decide, Bind(this, [this, type] { onClickButton(type); }));
}

}  // namespace App::UI::Collection

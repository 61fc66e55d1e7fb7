/*
 * Drives the two windows around mastering a special action: one that asks for confirmation and
 * lists the materials, and one that only gives notice. Texts are stored in the models by enum
 * value, and a change is reported with that value, so the view updates just the one label.
 * Material count, button state and window type go through observables bound in OnSetup. Icons
 * bypass the models: the controllers pass their ids straight to the icon controllers.
 */
#include "app/ui/collection/sp_action/ui_window_master_sp_action.h"

#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/common/ui_common_widgets.h"
#include "engine/canvas/button.h"

namespace App::UI::Collection {
namespace {

// A null node is skipped, so a node may be left unassigned, and one already in the wanted state
// isn't set again.
void SetActiveIfChanged(const Ref<GameObject>& node, bool active) {
    if (node && node->activeSelf() != active) node->SetActive(active);
}

// Shared by both windows' models. The text is stored before the callback runs, because the view
// reads it back from the model by type. An equal text returns early and reports nothing, and at()
// throws for a type beyond the array.
template <class Texts, class Type>
void StoreText(Texts& texts, Type type, std::string text, const Callback<Type>& onChange) {
    std::string& slot = texts.at(static_cast<size_t>(type));
    if (slot == text) return;
    slot = std::move(text);
    onChange(type);
}

}  // namespace

REGISTER_UI(UISpActionConsumeMaterial);
REGISTER_UI(UIWindowMasterSpActionConfirmation);
REGISTER_UI(UIWindowMasterSpActionNotice);

void UISpActionConsumeMaterialView::OnSetup() {
    m_Model->onChangeTextConsumeCount = ShowTextIn(m_TextConsumeCount, m_Model->textConsumeCount);
    m_Model->onChangeTextPossessCount = ShowTextIn(m_TextPossessCount, m_Model->textPossessCount);
}

void UISpActionConsumeMaterialController::SetMaterialId(int id) {
    m_IconMaterial->SetMaterialId(id);
}

void UIWindowMasterSpActionConfirmationModel::SetText(MasterSpActionConfirmationTextType type, std::string text) {
    StoreText(m_Text, type, std::move(text), onChangeText);
}

void UIWindowMasterSpActionConfirmationView::OnSetup() {
    // Takes the spacing from where the slots were placed, before LayOutMaterials moves them: four
    // slots from x = -150 to 150 give 300 / 3 = 100. With fewer than two slots there is no gap to
    // measure, and the distance stays 0.
    if (m_Material.size() > 1) {
        const float first = m_Material.front()->transform()->localPosition().x;
        const float last = m_Material.back()->transform()->localPosition().x;
        m_Distance = (last - first) / static_cast<float>(m_Material.size() - 1);
    }
    m_Model->onChangeText = Bind(this, [this](MasterSpActionConfirmationTextType type) {
        const auto index = static_cast<size_t>(type);
        // The label list may be shorter than the enum or have empty entries; such a text is kept
        // in the model but not drawn.
        if (index < m_Text.size() && m_Text[index]) m_Text[index]->SetText(m_Model->m_Text.at(index));
    });
    m_Model->onChangeMaterialCount = Bind(this, &UIWindowMasterSpActionConfirmationView::LayOutMaterials);
    m_Model->onChangeIsYesButtonInteractable =
        Bind(this, [this] { m_YesButton->SetInteractable(m_Model->isYesButtonInteractable()); });
    m_Model->onChangeUIType = Bind(this, [this] {
        using Type = WindowMasterSpActionConfirmationUIType;
        // The two button groups exclude each other, and None hides both.
        SetActiveIfChanged(m_NodeEnableMasterButtons, m_Model->uiType() == Type::EnableMaster);
        SetActiveIfChanged(m_NodeNoItemButtons, m_Model->uiType() == Type::NoItem);
    });
}

void UIWindowMasterSpActionConfirmationView::LayOutMaterials() {
    const int count = m_Model->materialCount();
    for (int i = 0; i < std::ssize(m_Material); ++i) {
        const auto transform = m_Material[i]->transform();
        Vec3 position = transform->localPosition();
        // Shifts each slot by half the width of the row in use. With a distance of 100, three
        // materials land at -100, 0 and 100, and two at -50 and 50. Slots beyond the count are
        // moved as well, but hidden below; a count of 0 or less hides them all.
        position.x = m_Distance * (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1));
        transform->SetLocalPosition(position);
        SetActiveIfChanged(m_Material[i], i < count);
    }
}

void UIWindowMasterSpActionConfirmationController::SetCharacterId(int id) {
    m_IconChr->SetCharacterId(id);
}

void UIWindowMasterSpActionConfirmationController::SetSportsId(int id) {
    m_IconPictgram->SetSportsId(id);
}

void UIWindowMasterSpActionConfirmationController::SetMaterial(int index, int materialId, std::string consumeCount,
                                                               std::string possessCount) {
    // An index without a slot is ignored. This only fills a slot; whether it shows depends on
    // SetMaterialCount.
    if (index < 0 || index >= std::ssize(m_Material)) return;
    const Ref<UISpActionConsumeMaterialController>& slot = m_Material[index];
    slot->SetMaterialId(materialId);
    slot->SetTextConsumeCount(std::move(consumeCount));
    slot->SetTextPossessCount(std::move(possessCount));
}

void UIWindowMasterSpActionConfirmationController::OnClickButtonYes() {
    // The callback takes the stored detail data by reference, so nothing is called until
    // SetSpActionDetailData has supplied it.
    if (!AcceptClick(UISound::Decide) || !m_Model->m_SpActionDetailData) return;
    onClickButtonYes(*m_Model->m_SpActionDetailData);
}

void UIWindowMasterSpActionConfirmationController::OnClickButtonNo() {
    HandleClick(UISound::Cancel, onClickButtonNo);
}

void UIWindowMasterSpActionConfirmationController::OnClickButtonOK() {
    HandleClick(UISound::Decide, onClickButtonOK);
}

void UIWindowMasterSpActionNoticeModel::SetText(MasterSpActionNoticeTextType type, std::string text) {
    StoreText(m_Text, type, std::move(text), onChangeText);
}

void UIWindowMasterSpActionNoticeView::OnSetup() {
    m_Model->onChangeText = Bind(this, [this](MasterSpActionNoticeTextType type) {
        const auto index = static_cast<size_t>(type);
        if (index < m_Text.size() && m_Text[index]) m_Text[index]->SetText(m_Model->m_Text.at(index));
    });
}

void UIWindowMasterSpActionNoticeController::SetCharacterId(int id) {
    m_IconChr->SetCharacterId(id);
}

void UIWindowMasterSpActionNoticeController::SetSportsId(int id) {
    m_IconPictgram->SetSportsId(id);
}

void UIWindowMasterSpActionNoticeController::OnCreate() {
    UIController::OnCreate();
    // Both callbacks are members read at the moment of the click, so the owner can assign them
    // after OnCreate. The click is reported first, and onClosed is handed to Close.
    m_CloseButton->onClickButton = Bind(this, [this] {
        onClickButtonClose();
        Close(onClosed);
    });
}

}  // namespace App::UI::Collection

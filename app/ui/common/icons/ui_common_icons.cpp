/*
 * Turns the value that an icon's model holds into a sprite or a set of active objects. Controllers
 * only write to the model; the handlers bound by the views then look the value up in a settings
 * object or a list of their own and update what is shown.
 */
#include "app/ui/common/icons/ui_common_icons.h"

#include "app/data/master_data_manager.h"
#include "schema/master_data/locale.pb.h"

namespace App::UI::Common {
namespace {

constexpr const char* FALLBACK_FLAG = "JPN";
constexpr int RANK_SECOND = 1;
constexpr int RANK_OTHER = 3;

}  // namespace

REGISTER_UI(UICommonIconChr);
REGISTER_UI(UICommonIconChrSilhouette);
REGISTER_UI(UICommonIconMaterial);
REGISTER_UI(UICommonIconNationalFlag);
REGISTER_UI(UICommonIconPictgram);
REGISTER_UI(UICommonIconRank);

void UICommonIconChrView::OnUpdateCharacter() {
    const auto [id, type] = m_Model->character();
    // Visits all styles so that the one shown before is switched off; None is -1 and matches none
    // of them.
    for (int style = 0; style < ToInt(IconChrType::Max); ++style) {
        Image& image = *m_Images[style];
        const bool shown = style == ToInt(type);
        if (shown) m_Settings[style]->SetSprite(image, id);
        // If the image has no sprite after the lookup, it is hidden and not drawn blank.
        image.gameObject()->SetActive(shown && image.sprite());
    }
}

void UICommonIconChrSilhouetteView::OnSetup() {
    m_Model->onChangeCharacterId = Bind(this, [this] {
        const int id = m_Model->characterId();
        m_Setting->SetSpriteOverrideColor(*m_Image, id, m_Model->overrideColor.value_or(m_Setting->GetColor(id)));
    });
}

void UICommonIconChrSilhouetteController::SetCharacterId(int id, Color col) {
    // Set first, because the handler for the id reads it.
    m_Model->overrideColor = col;
    SetCharacterId(id);
}

void UICommonIconMaterialView::OnSetup() {
    // Id 1 is sprite 0; at() throws for ids outside the list, 0 included.
    m_Model->onChangeMaterialId = Bind(this, [this] { m_Image->SetSprite(m_Sprites.at(m_Model->materialId() - 1)); });
}

void UICommonIconNationalFlagView::OnSetup() {
    m_Model->onChangeZorCode = Bind(this, [this] {
        if (!m_Setting->SetSprite(*m_Image, *m_Model->zorCode()))
            m_Image->SetSprite(m_Setting->GetSprite(FALLBACK_FLAG));
    });
}

void UICommonIconNationalFlagController::SetZorCode(int zorCodeId) {
    if (const auto* country = MasterDataManager::instance().zorCode()[zorCodeId]) SetZorCode(country->idalias());
}

void UICommonIconPictgramView::OnSetup() {
    m_Model->onChangeSportsId =
        Bind(this, [this] { m_Setting->SetSprite(*m_Image, m_Model->sportsId(), m_LayoutRect); });
}

void UICommonIconRankView::OnUpdateRank() {
    const int rank = m_Model->rank();
    const bool isRunnerUp = m_Model->isPvp() && rank == RANK_SECOND;
    m_ImagePvpSecond->SetActive(isRunnerUp);
    // A runner-up has its own object, so -1 is passed in place of index 1; rank 3 likewise gives
    // -1 unless m_IsOtherDisp is set.
    ShowOnly(m_Images, isRunnerUp || (rank == RANK_OTHER && !m_IsOtherDisp) ? -1 : rank);
}

void UICommonIconRankController::SetRank(int rank, bool pvp) {
    // Both values share one callback, so the view may refresh once with the new mode and the old
    // rank before the second call settles it.
    m_Model->isPvp.Set(pvp);
    m_Model->rank.Set(rank);
}

}  // namespace App::UI::Common

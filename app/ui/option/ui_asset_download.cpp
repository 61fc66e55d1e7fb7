/*
 * Keeps the download dialogs in step with their models: a changed value fires a callback, and the
 * view rewrites its label or slider from the model. The progress view also draws once at setup, so
 * it is right before the first report.
 */
#include "app/ui/option/ui_asset_download.h"

#include "app/ui/common/ui_common_tips.h"
#include "app/ui/text/text_setting.h"
#include "engine/canvas/slider.h"
#include "framework/core/strings.h"

namespace App {
namespace {

constexpr int TEXT_FIRST_TIP = 6143;
constexpr int TEXT_AFTER_LAST_TIP = 6155;
constexpr float BYTES_PER_MEGABYTE = 1024 * 1024;

}  // namespace

REGISTER_UI(UIConfirmAssetDownload);
REGISTER_UI(UIAssetDownload);
REGISTER_UI(UIWindowComplete);

void UIConfirmAssetDownloadView::OnSetup() {
    m_Model->onChangeDataSize = Bind(this, &UIConfirmAssetDownloadView::OnUpdateDataSize);
}

void UIConfirmAssetDownloadView::OnUpdateDataSize() {
    // The size is a float in bytes: 1572864 / 1048576 gives "1.50".
    const std::string megabytes = fmt::format("{:.2f}", m_Model->dataSize() / BYTES_PER_MEGABYTE);
    const Ref<TextSetting> setting = m_Text->GetComponent<TextSetting>();
    // Now, or it would put the bare text back at its start.
    setting->Localize();
    // Starts from the text looked up by id, which still holds the placeholder on a second update.
    m_Text->SetText(Fwk::ReplaceAll(GetText(setting->id()), "<dl_size>", megabytes));
}

void UIConfirmAssetDownloadController::OnCkickBackButton() {
    onClickBackButton();
    Fwk::UIOrganizer::instance().ResetButtonEnable();
}

void UIAssetDownloadView::OnSetup() {
    m_Model->onChangePercent = Bind(this, &UIAssetDownloadView::OnUpdatePercent);
    OnUpdatePercent();
}

void UIAssetDownloadView::OnUpdatePercent() {
    // The cast drops the fraction, so 0.999 shows as 99%.
    m_Text->SetText(fmt::format("{}%", static_cast<int>(m_Model->percent() * 100)));
    m_Slider->SetValue(m_Model->percent());
}

void UIAssetDownloadController::SetActive(bool active) {
    UIBase::SetActive(active);
    // Hiding leaves the tips' input and timer as they are.
    if (!active) return;
    m_Tips->SetEnableInput(true);
    m_Tips->SetEnableTimer(true);
}

void UIAssetDownloadController::OnStart() {
    m_Tips->SetTipsId(TEXT_FIRST_TIP, TEXT_AFTER_LAST_TIP, true);
    m_Tips->UseLocalMasterDataTips();
}

}  // namespace App

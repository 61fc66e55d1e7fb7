/*
 * Declares three dialogs around an asset download: asking first, showing progress, and reporting
 * the end. The owner assigns the public callbacks and pushes numbers in through the controllers.
 * Each number lands in an observable of the model, whose change callback makes the view redraw.
 */
#pragma once

#include "app/ui/common/ui_element.h"

namespace Engine {
class Slider;
}

namespace App {

namespace UI::Common {
class UICommonTipsController;
}

class UIConfirmAssetDownloadModel : public Component {
    REFLECT(UIConfirmAssetDownloadModel, Component)

public:
    // Declared before the observable, whose initialiser uses it; members are built in declaration
    // order.
    Callback<> onChangeDataSize;
    Observable<float> dataSize{onChangeDataSize, -1};
};

class UIConfirmAssetDownloadView : public UIView<UIConfirmAssetDownloadModel> {
    REFLECT(UIConfirmAssetDownloadView, Component, FIELDS(m_Text))

    void OnSetup() override;
    void OnUpdateDataSize();

    Ref<Label> m_Text;
};

/// Tells how much there is to download, and asks.
class UIConfirmAssetDownloadController : public UIController<UIConfirmAssetDownloadModel, UIConfirmAssetDownloadView> {
    // Renaming a method means changing its name here too, odd spelling included.
    REFLECT(UIConfirmAssetDownloadController, UIBase, METHODS(OnClickButtonDownload, OnCkickBackButton))

public:
    /// In bytes.
    void SetDataSize(float size) { m_Model->dataSize.Set(size); }

    Callback<> onClickButtonDownload, onClickBackButton;

private:
    void OnClickButtonDownload() { HandleClickAndRelease(UISound::Decide, onClickButtonDownload); }
    void OnCkickBackButton();
};

class UIAssetDownloadModel : public Component {
    REFLECT(UIAssetDownloadModel, Component)

public:
    Callback<> onChangePercent;
    Observable<float> percent{onChangePercent};
};

class UIAssetDownloadView : public UIView<UIAssetDownloadModel> {
    REFLECT(UIAssetDownloadView, Component, FIELDS(m_Slider, m_Text))

    void OnSetup() override;
    void OnUpdatePercent();

    Ref<Slider> m_Slider;
    Ref<Label> m_Text;
};

/// The download's progress, with tips to read meanwhile.
class UIAssetDownloadController : public UIController<UIAssetDownloadModel, UIAssetDownloadView> {
    REFLECT(UIAssetDownloadController, UIBase, FIELDS(m_Tips), METHODS(OnClickButtonInterrupt))

public:
    /// Showing also starts the tips.
    void SetActive(bool active);
    /// From 0 to 1.
    void SetPercent(float percent) { m_Model->percent.Set(Clamp01(percent)); }
    Ref<UI::Common::UICommonTipsController> tips() const { return m_Tips; }

    Callback<> onClickButtonInterrupt;

private:
    void OnStart() override;
    void OnClickButtonInterrupt() { HandleClick(UISound::Decide, onClickButtonInterrupt); }

    // Listed in FIELDS and assigned nowhere in this class. OnStart and SetActive use it without a
    // null test, so it has to be set before either runs.
    Ref<UI::Common::UICommonTipsController> m_Tips;
};

// Supplies the model and view types that the controller below names. The window shows no changing
// value, so neither is written out.
UI_PLAIN_PARTS(UIWindowComplete);

/// Says that the download has ended.
class UIWindowCompleteController : public UIController<UIWindowCompleteModel, UIWindowCompleteView> {
    REFLECT(UIWindowCompleteController, UIBase, METHODS(OnClickButton))

public:
    Callback<> onClickButton;

private:
    void OnClickButton() { HandleClick(UISound::Decide, onClickButton); }
};

}  // namespace App

/*
 * Fetches the speed meter that belongs to a track layout and passes changes of the hurdles model
 * on to its combo widgets. Load requests the template, and its callback fills m_SpeedMeter before
 * reporting to the caller. The handles it collects stay in the layout until OnDestroy gives them
 * back.
 */
#include "app/ui/sports/layout/track_layouts.h"

namespace App::UI::Sports::Layout {

using Fwk::ResourceOrganizer;

REGISTER(UITrackLayout);
REGISTER_UI(UILayoutAth10n);
REGISTER_UI(UILayoutAthhun);
REGISTER_UI(UILayoutAth3sn);

void UITrackLayout::Load(Callback<> onFinish) {
    const auto keep = Bind(this, [this, onFinish](Ref<GameObject> meter) {
        // Inactive children are searched too, so a meter that starts hidden in its template is
        // still found.
        m_SpeedMeter = meter->GetComponentInChildren<UISportsSpeedMeterController>(Inactive::Include);
        onFinish();
    });
    const Ref<Transform> parent = UIRoot::instance().GetRoot(UIRoot::RootLayer::Main)->transform();
    m_ResourceHandles.push_back(
        ResourceOrganizer::Load<GameObject>(speedMeterPath(), parent, keep, ResourceOrganizer::MANAGED_LEVEL_SEQUENCE));
}

void UITrackLayout::SetSpeedMeterSpeedRate(int speed) {
    GetComponent<UITrackLayoutModel>()->speedMeterSpeed.SetAndNotify(float(speed));
}

void UITrackLayout::OnDestroy() {
    UISportsLayout::OnDestroy();
    // Load adds one handle per call, so a layout loaded twice has two to unload.
    for (Fwk::ResourceHandlePtr& handle : m_ResourceHandles) ResourceOrganizer::Unload(handle);
}

void UILayoutAthhunController::OnCreate() {
    UIController::OnCreate();
    m_Model->onChangeCombo0TitleText = Bind(this, [this] { m_Combo0->SetTitleText(m_Model->combo0TitleText()); });
    m_Model->onChangeCombo1TitleText = Bind(this, [this] { m_Combo1->SetTitleText(m_Model->combo1TitleText()); });
    m_Model->onChangeCombo0Count = Bind(this, [this] { m_Combo0->SetComboCount(m_Model->combo0Count()); });
    m_Model->onChangeCombo1Count = Bind(this, [this] { m_Combo1->SetComboCount(m_Model->combo1Count()); });
}

}  // namespace App::UI::Sports::Layout

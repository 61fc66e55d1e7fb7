#pragma once

#include "framework/core/singleton.h"
#include "framework/resource/resource_handle.h"

namespace Fwk {
class UIBase;
}

namespace App::UI::Common {

class UICommonFooterController;
class UICommonHeaderController;
class UICommonLoadingController;
class UICommonTipsController;

/// Owns the UI that outlives a screen: the header, the footer, the tips, the option window and the loading mark.
class CommonUIOrganizer : public Fwk::SingletonBehaviour<CommonUIOrganizer> {
    REFLECT(CommonUIOrganizer, Component, FIELDS(m_Loading))

public:
    /// Makes the header and the footer, if they do not exist, and fills the header.
    Task CreateCommonUI();
    /// Makes the tips, hidden.
    Task SetupTipsUI();

    /// Each loads its piece once. Asked again it calls back at once, even while that load is running.
    Fwk::ResourceHandlePtr CreateHeaderUI(Callback<> onFinish = {});
    Fwk::ResourceHandlePtr CreateFooterUI(Callback<> onFinish = {});
    Fwk::ResourceHandlePtr CreateTipsUI(Callback<> onFinish = {});
    Fwk::ResourceHandlePtr CreateWindowOption(Callback<> onFinish = {});
    void DestroyHeaderUI();
    void Release();

    /// With `homeButtton` the footer has the home button in place of the area-move one, and the header no area name.
    void SetActiveCommonUI(bool activeHeader, bool activeFooter, bool homeButtton);
    /// The loading mark shows while either of these is set.
    void SetActiveLoading(bool active) { SetLoadingFlag(m_IsLoading, active); }
    void SetActiveNetwork(bool active) { SetLoadingFlag(m_IsNetwork, active); }

    /// Each is empty while its piece does not exist.
    Ref<UICommonHeaderController> HeaderUI() const { return m_HeaderController; }
    Ref<UICommonFooterController> FooterUI() const { return m_FooterController; }
    Ref<UICommonTipsController> tips() const { return m_TipsController; }
    Ref<Fwk::UIBase> OptionWindow() const { return m_OptionController; }

private:
    struct Piece;

    void OnCreateSingleton() override;
    void OnStart() override;

    template <class T>
    Fwk::ResourceHandlePtr CreateOnce(const Piece& piece, Ref<T>& controller, Fwk::ResourceHandlePtr& handle,
                                      Callback<> onFinish, Callback<> thenOnce = {});
    void OnClickButtonCollection();
    void SetLoadingFlag(bool& flag, bool active);

    Ref<UICommonHeaderController> m_HeaderController;
    Fwk::ResourceHandlePtr m_HeaderHandle;
    Ref<UICommonFooterController> m_FooterController;
    Fwk::ResourceHandlePtr m_FooterHandle;
    Ref<UICommonTipsController> m_TipsController;
    Fwk::ResourceHandlePtr m_TipsHandle;
    Ref<UICommonLoadingController> m_Loading;
    Ref<Fwk::UIBase> m_OptionController;
    Fwk::ResourceHandlePtr m_OptionHandle;
    bool m_IsLoading = false;
    bool m_IsNetwork = false;
};

}  // namespace App::UI::Common

namespace App {
using UI::Common::CommonUIOrganizer;
}

/*
 * Adapts the shared TP window to the before-match screen: ShowPlay passes the amounts and
 * callbacks to the base, and the wording override gives the base this window's texts.
 */
#pragma once

#include "app/ui/sports/parts/tp_windows.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"

namespace App::UI::BeforeMatch {

UI_PLAIN_PARTS(UIWindowCheckTP);

/// Confirms a stage's entry fee.
class UIWindowCheckTPController
    : public UIController<UIWindowCheckTPModel, UIWindowCheckTPView, Sports::Parts::UISportsWindowTpBase> {
    REFLECT(UIWindowCheckTPController, UISportsWindowTpBase)

public:
    static inline const AssetAddress PATH = AssetAddress::Of<Template>("Prefabs/UI/SportsBefore/UIWindowCheckTP");

    // The callbacks are moved on to the base; onClosed may be left out.
    void ShowPlay(int currentTp, int consumeTp, Callback<> onYes, Callback<> onCancel, Callback<> onClosed = {}) {
        SetupAndOpen(currentTp, consumeTp, std::move(onYes), std::move(onCancel), std::move(onClosed));
    }

private:
    Wording wording() const override;
};

}  // namespace App::UI::BeforeMatch

#pragma once

#include "app/data/alias/sports_alias.h"
#include "app/ui/sports/parts/pause_window.h"

namespace App::UI::Sports::Parts {

class UISportsButtonPauseModel : public PausedMatchModel {
    REFLECT(UISportsButtonPauseModel, Component)

public:
    int medalId = 0;
};

class UISportsButtonPauseView : public UIView<UISportsButtonPauseModel> {
    REFLECT(UISportsButtonPauseView, Component)
};

/// The button that opens the pause menu. It and its windows last the whole run, and are filled anew for each match.
class UISportsButtonPauseController : public UIController<UISportsButtonPauseModel, UISportsButtonPauseView> {
    REFLECT(UISportsButtonPauseController, UIBase, METHODS(OnClickButtonPause))

public:
    static constexpr const char* PATH = "Prefabs/UI/Sports/Parts/UISportsButtonPause";

    /// A tap on the button, before the window opens.
    Callback<> onClickButtonActionPause;
    /// Each time that the button opens the window.
    Callback<> onOpenWindow;
    /// The three ways out of the menu.
    Callback<> onClickButtonActionClose, onClickButtonBeginningConfirmationYes, onClickButtonRetireConfirmationYes;

    /// Creates the windows, once.
    Task Create(Callback<> onFinish = {});
    void OnClickButtonPause();
    /// The application is going to the background: opens the menu unless it is up. False when there is no menu yet.
    bool CheckApplicationPause();

    void SetSportsId(SportsAlias::Id id) { m_Model->sportsId = ToInt(id); }
    void SetIsExtra(bool isExtra) { m_Model->isExtra = isExtra; }
    void SetGhost(bool isGhost) { m_Model->isGhost = isGhost; }
    void SetStageId(int id) { m_Model->stageId = id; }
    void SetMedalId(int id) { m_Model->medalId = id; }

    Ref<Button> buttonBeginning() const { return m_WindowController->buttonBeginning(); }
    Ref<Button> buttonRetire() const { return m_WindowController->buttonRetire(); }

private:
    void OnDestroy() override;

    void SetParamPauseWindow();
    void ShowStage();
    void OpenWindow();

    Ref<UISportsWindowPauseController> m_WindowController;
    Fwk::ResourceHandlePtr m_WindowHandle;
};

}  // namespace App::UI::Sports::Parts

#pragma once

#include "app/ui/common/ui_element.h"
#include "engine/core/awaited.h"

namespace Engine {
class Button;
}

namespace App::UI::Common {
class UICommonIconPictgramController;
class UICommonIconRankController;
class UIWindowConfirmationController;
class UIWindowHowToPlayController;
}  // namespace App::UI::Common

namespace App::UI::Sports::Parts {

enum class PauseWindowTextType {
    Title,
    StageName,
    SportsName,
    WorldRecord,
    PersonalBest,
    ButtonHowToPlay,
    ButtonBeginning,
    ButtonRetire,
    ButtonClose
};
inline constexpr int PAUSE_WINDOW_TEXT_COUNT = ToInt(PauseWindowTextType::ButtonClose) + 1;

/// What the pause menu knows of the match.
class PausedMatchModel : public Component {
public:
    int sportsId = 0;
    int stageId = -1;
    bool isExtra = false;
    /// The match answers a challenge letter.
    bool isGhost = false;
};

class UISportsWindowPauseModel : public PausedMatchModel {
    REFLECT(UISportsWindowPauseModel, Component)

public:
    Callback<> onChangeRank;
    Callback<PauseWindowTextType> onChangeText;
    Observable<int> rank{onChangeRank, -1};
    std::array<std::string, PAUSE_WINDOW_TEXT_COUNT> text;
};

class UISportsWindowPauseView : public UIView<UISportsWindowPauseModel> {
    REFLECT(UISportsWindowPauseView, Component, FIELDS(m_Text))

    void OnSetup() override;

    std::array<Ref<Label>, PAUSE_WINDOW_TEXT_COUNT> m_Text;
};

/// The pause menu: the stage and its records, the rules, and the ways to restart, retire and go on.
class UISportsWindowPauseController : public UIController<UISportsWindowPauseModel, UISportsWindowPauseView> {
    REFLECT(UISportsWindowPauseController, UIBase,
            FIELDS(m_IconPictgram, m_IconRank, m_ButtonBeginning, m_ButtonRetire, m_OpenAddtionalTweens,
                   m_CloseAddtionalTweens, m_ResumeAddtionalTweens),
            METHODS(OnClickButtonClose, OnClickButtonRetire, OnClickButtonBeginning, OnClickButtonHowToPlay))

public:
    static constexpr const char* PATH = "Prefabs/UI/Sports/Parts/UISportsWindowPause";

    /// Each runs when the window that was clicked has closed.
    Callback<> onClickButtonActionClose, onClickButtonBeginningConfirmationYes, onClickButtonRetireConfirmationYes,
        onClickButtonConfirmationNo;

    /// Creates the two windows that this one leads to.
    Task Create();
    void Open(Callback<> onOpened = {}) override;
    void Close(Callback<> onClosed = {}) override;
    /// Whether this window or one of those two is showing.
    bool IsActive() const;

    void SetSportsId(int id) { m_Model->sportsId = id; }
    void SetIsExtra(bool isExtra) { m_Model->isExtra = isExtra; }
    void SetGhost(bool isGhost) { m_Model->isGhost = isGhost; }
    void SetStageId(int id) { m_Model->stageId = id; }
    void SetText(PauseWindowTextType type, const std::string& text);
    void SetRank(int rank) { m_Model->rank.Set(rank); }
    void SetIconPictgram(int sportsId);

    Ref<Button> buttonBeginning() const { return m_ButtonBeginning; }
    Ref<Button> buttonRetire() const { return m_ButtonRetire; }

    Fwk::TweenGroup::CustomTweenProperties GetOpenCustomTweenProperties() override { return m_OpenAddtionalTweens; }
    Fwk::TweenGroup::CustomTweenProperties GetCloseCustomTweenProperties() override {
        return m_Resumed ? m_ResumeAddtionalTweens : m_CloseAddtionalTweens;
    }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClickButtonClose();
    void OnClickButtonRetire();
    void OnClickButtonBeginning();
    void OnClickButtonHowToPlay();

    void CloseAndConfirm(int titleId, int messageId, Callback<> onYes);
    void OpenConfirmation(int titleId, int messageId, Callback<> onYes);
    void OpenHowToPlay();
    int RetireMessageId() const;

    bool m_Resumed = false;
    /// A click while the window closes is refused: it would end the close at once, with its action (the resume), and
    /// leave the window standing for its own. The click gate does not cover it, since any element that ends an
    /// opening or a closing meanwhile, such as a HUD part behind the pause, opens the gate again.
    bool m_IsClosing = false;
    Fwk::ResourceHandlePtr m_HowToPlayHandle, m_ConfirmationHandle;
    Ref<Common::UIWindowHowToPlayController> m_WindowHowToPlay;
    Ref<Common::UIWindowConfirmationController> m_WindowConfirmation;
    Ref<Common::UICommonIconPictgramController> m_IconPictgram;
    Ref<Common::UICommonIconRankController> m_IconRank;
    Ref<Button> m_ButtonBeginning, m_ButtonRetire;
    Fwk::TweenGroup::CustomTweenProperties m_OpenAddtionalTweens, m_CloseAddtionalTweens, m_ResumeAddtionalTweens;
};

/// Creates a window that lasts the whole run and stores it, hidden, in `window`: a member of the task's owner.
template <class Window>
Task CreateHiddenGlobalWindow(Ref<Window>& window, Fwk::ResourceHandlePtr& handle, int layerNo) {
    Awaited<Ref<Window>> created;
    const auto keep = [&window](Ref<Window> made) {
        window = made;
        window->SetActive(false);
    };
    handle = UIOrganizer::CreateUI<Window>(Window::PATH, created.callback(keep), layerNo, UIOrganizer::Level::GLOBAL);
    co_await created;
}

}  // namespace App::UI::Sports::Parts

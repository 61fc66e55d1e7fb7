#pragma once

#include "debug/kit/debug_menu_items.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"
#include "framework/core/singleton.h"

namespace Engine {
class Label;
}

namespace Fwk::DebugMenu {

/// The on-screen debug menu: pages of controls, each page made when something is first added to it.
/// It exists only in development, so every user first asks `isExistInstance`.
class Manager : public SingletonBehaviour<Manager> {
    REFLECT(Manager, Component,
            FIELDS(m_Content, m_InitialHide, m_ScrollSpeed, m_TextTitle, m_SliderTemplate, m_ToggleTemplate,
                   m_ListTemplate, m_ButtonTemplate, m_OpenButton, m_CloseButton, m_PrevButton, m_NextButton, m_Frame),
            METHODS(OnClickOpen, OnClickClose, OnClickPrev, OnClickNext))

public:
    static inline const AssetAddress TEMPLATE_PATH = AssetAddress::Of<Template>("Prefabs/Fwk/DebugMenu");

    enum class Phase { StandbyClose, PreMovingToClose, MovingToClose, StandbyOpen, PreMovingToOpen, MovingToOpen };

    /// These return the new control. With `initialCall` the callback gets the first value at once.
    Ref<GameObject> AddButton(const std::string& groupName, const std::string& displayName, Callback<> onClick);
    /// A button that calls `onHold` on every frame while it is held down, in place of once a tap.
    Ref<GameObject> AddRepeatButton(const std::string& groupName, const std::string& displayName, Callback<> onHold);
    Ref<GameObject> AddToggle(const std::string& groupName, const std::string& displayName, Callback<bool> onClick,
                              bool initialValue = false, bool initialCall = false);
    /// A slider's first label is its name, and its second the value.
    Ref<GameObject> AddSlider(const std::string& groupName, const std::string& displayName,
                              Callback<float> onValueChanged, float initialValue, float minValue, float maxValue,
                              bool wholeNumbers = false, bool initialCall = false);
    /// `replaceText` words the value.
    Ref<GameObject> AddSlider(const std::string& groupName, const std::string& displayName,
                              Callback<float> onValueChanged, Delegate<std::string(float)> replaceText,
                              float initialValue, float minValue, float maxValue, bool wholeNumbers = false,
                              bool initialCall = false);
    void AddSpace(const std::string& groupName, float space);
    Ref<RootListGroup> AddListGroup(const std::string& groupName, const std::string& displayName, float width,
                                    float height, float itemHeight);
    Ref<RootToggleGroup> AddToggleGroup(const std::string& groupName, const std::string& displayName,
                                        Color color = COLOR_WHITE);

    void Remove(const std::string& groupName);
    void ContentJump(const std::string& groupName);

    /// Ignored while the menu is moving.
    void OnClickOpen();
    void OnClickClose();
    void OnClickPrev() { Turn(-1); }
    void OnClickNext() { Turn(1); }
    void CloseImmediate();
    Phase phase() const { return m_Phase; }

    void SetOpenButtonActive(bool active) { m_OpenButton->SetActive(active); }
    void SetCloseButtonActive(bool active) { m_CloseButton->SetActive(active); }
    void SetPrevButtonActive(bool active) { m_PrevButton->SetActive(active); }
    void SetNextButtonActive(bool active) { m_NextButton->SetActive(active); }

    /// Shows or hides the translucent square of the open button, which can be pressed either way.
    void SetDisplayNataDeCoco(bool display);
    bool isNataDeCocoEnable() const { return m_IsNataDeCocoEnable; }
    /// Only stores the flag.
    void SetIsNataDeCocoEnable(bool enable) { m_IsNataDeCocoEnable = enable; }

private:
    void OnCreateSingleton() override;
    void OnStart() override;
    void OnUpdate() override;

    RootContent& Page(const std::string& groupName);
    void StepPhase();
    void SetShown(bool shown);
    void Turn(int pages);
    void ShowCurrentPage();

    /// The parent of the pages. It is as high as the current one, so that a long page scrolls.
    Ref<RectTransform> m_Content;
    bool m_InitialHide = true;
    /// Openings or closings a second.
    float m_ScrollSpeed = 1.0f;
    Ref<Label> m_TextTitle;
    Ref<GameObject> m_SliderTemplate;
    Ref<GameObject> m_ToggleTemplate;
    Ref<GameObject> m_ListTemplate;
    Ref<GameObject> m_ButtonTemplate;
    Ref<GameObject> m_OpenButton;
    Ref<GameObject> m_CloseButton;
    Ref<GameObject> m_PrevButton;
    Ref<GameObject> m_NextButton;
    /// The panel round the pages, shown and hidden with them.
    Ref<GameObject> m_Frame;

    std::vector<std::unique_ptr<RootContent>> m_ContentList;
    int m_ContentIndex = 0;
    Phase m_Phase = Phase::StandbyClose;
    float m_ScrollRatio = 0.0f;
    bool m_IsNataDeCocoEnable = true;
};

}  // namespace Fwk::DebugMenu

namespace App {
namespace DebugMenu = Fwk::DebugMenu;
}

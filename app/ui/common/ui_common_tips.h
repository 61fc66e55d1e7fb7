#pragma once

#include "app/data/timer.h"
#include "app/ui/common/ui_element.h"

namespace Engine {
class EventTrigger;
}

namespace App::UI::Common {

/// Chooses the tips, and counts how long they have been shown.
class UICommonTipsModel : public Component {
    REFLECT(UICommonTipsModel, Component, FIELDS(m_ChangeTextTime, m_EventTrigger))

public:
    Callback<> onChangeTextInfo;
    Observable<std::string> textInfo{onChangeTextInfo};

    void SetupMasterdata();
    void SetSportsId(int sportsId) { m_SportsId = sportsId; }
    void SetTipsId(int minId, int maxId, bool isSequential);
    void SetEnableInput(bool enable) { m_IsEnableInput = enable; }
    void SetEnableTimer(bool enable) { m_IsEnableTimer = enable; }
    void UseLocalMasterDataTips() { m_SetUseLocalMasterDataTips = true; }
    void ResetLimitTimer() { m_LimitTimer = -1; }
    void StartLimitTimer() { m_LimitTimer = 0; }
    bool IsTimeoutLimitTimer() const;

private:
    void OnCreate() override;
    void OnEnable() override { ChangeTextInfo(); }
    void OnUpdate() override;

    void ChangeTextInfo();
    int NextTextId();

    float m_ChangeTextTime = 5;
    Ref<EventTrigger> m_EventTrigger;
    Timer m_Timer;
    bool m_IsEnableInput = true;
    bool m_IsEnableTimer = true;
    bool m_SetUseLocalMasterDataTips = false;
    bool m_Sequential = false;
    int m_SportsId = 0;
    /// The text ids of the general tips, the last one excluded.
    int m_MinId = 6000;
    int m_MaxId = 6141;
    int m_CurrentIndex = 0;
    std::map<int, std::vector<int>> m_SportsTips;
    /// Real seconds on screen; negative while not counting.
    float m_LimitTimer = -1;
};

class UICommonTipsView : public UIView<UICommonTipsModel> {
    REFLECT(UICommonTipsView, Component, FIELDS(m_Text))

    void OnSetup() override { m_Model->onChangeTextInfo = ShowTextIn(m_Text[1], m_Model->textInfo); }

    /// The heading and the tip.
    std::array<Ref<Label>, 2> m_Text;
};

/// The hints shown while a screen loads. They change every few seconds, and at a tap.
class UICommonTipsController : public UIController<UICommonTipsModel, UICommonTipsView> {
    REFLECT(UICommonTipsController, UIBase)

public:
    /// Showing picks a tip at once, so the sport is set first; hiding forgets the sport.
    void SetActive(bool active);
    /// Whether a screen that is ready may show itself: the tips have had their time, or are hidden.
    bool IsTimeoutLimitTimer() const { return !isActive() || m_Model->IsTimeoutLimitTimer(); }

    /// Reads each sport's tips from the tables.
    void SetupMasterdata() { m_Model->SetupMasterdata(); }
    /// The sports id of an event's module. A sport without tips gets the general ones.
    void SetSportsId(int sportsId) { m_Model->SetSportsId(sportsId); }
    /// Takes the general tips from another range of text ids, `maxId` excluded.
    void SetTipsId(int minId, int maxId, bool isSequential) { m_Model->SetTipsId(minId, maxId, isSequential); }
    void SetEnableInput(bool enable) { m_Model->SetEnableInput(enable); }
    void SetEnableTimer(bool enable) { m_Model->SetEnableTimer(enable); }
    /// Shows tips even while the tables are being loaded.
    void UseLocalMasterDataTips() { m_Model->UseLocalMasterDataTips(); }
};

}  // namespace App::UI::Common

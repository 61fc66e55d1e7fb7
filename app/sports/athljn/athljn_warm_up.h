#pragma once

#include "app/data/timer.h"
#include "app/sports/athljn/athljn_organizer_base.h"
#include "app/sports/athljn/athljn_timing.h"
#include "framework/core/state_machine.h"

namespace App::UI::Sports::Layout {
class UISportsAthljnTimingGaugeController;
}

namespace App::Sports::Athljn {

struct AthljnWarmUpTimingObjectData {
    REFLECT_RECORD(FIELDS(id, speed))
    int id = 0;
    /// Radius units per second: 0.5 shrinks the ring from 1 to 0 in 2 s.
    float speed = 0.5f;
};

/// One variation's claps, at "Parameter/Athljn/WarmUpDataModel/DataModel_<variation>".
class AthljnWarmUpSettingDataModel : public DataAsset {
    REFLECT(AthljnWarmUpSettingDataModel, DataAsset, FIELDS(timingObjectDatas, r1, r2, r3, r4))

public:
    AthljnWarmUpRings rings() const { return {r1, r2, r3, r4}; }

    std::vector<AthljnWarmUpTimingObjectData> timingObjectDatas;
    float r1 = 0.85f, r2 = 0.65f, r3 = 0.5f, r4 = 0.4f;
};

/// The claps before the run-up: a ring shrinks on the HUD through three target bands, and a tap grades it.
class AthljnWarmUpTimingOrganizer : public AthljnOrganizerBase {
    REFLECT(AthljnWarmUpTimingOrganizer, AthljnOrganizerBase, FIELDS(m_Radius, m_ClapCount, m_Playing, m_PerfectRadius))

public:
    enum class State { NotInitialized, Initialized, Start, Play, Wait, Finish };

    static constexpr std::string_view SETTING_FILE_RESOURCE_PATH = "Parameter/Athljn/WarmUpDataModel/DataModel_";
    static constexpr std::string_view SETTING_DUMMY_PATH = "Parameter/Athljn/WarmUpDataModel/DummyDataModel";

    Task Initialize(Ref<UI::Sports::Layout::UISportsAthljnTimingGaugeController> gauge, int variationIndex);
    void SetUp(Callback<> onComplete);
    bool CanInput() const { return m_State.currentState() == State::Play; }
    int maxTimingNum() const { return int(m_TimingDatas.size()); }
    /// The target bands of the variation.
    AthljnWarmUpRings rings() const { return m_Rings; }
    void Reset();
    void Release();
    void RecieveMessage(MessageData& data) override;

    std::string GetSettingFileResourcePath(int variation) const override;
    std::string GetSettingDummyFilePath() const override { return std::string(SETTING_DUMMY_PATH); }

private:
    void OnCreate() override;
    void OnUpdate() override { m_State.Update(); }

    void OnClap();
    void Evaluation(float radius);
    void StateStartEnter();
    void StatePlayUpdate();
    void StateWaitEnter();
    void StateWaitUpdate();
    void StateWaitExit();
    void StateFinishEnter();

    Fwk::StateMachine<State> m_State;
    std::shared_ptr<AthljnWarmUpSettingDataModel> m_DataModel;
    std::vector<AthljnWarmUpTimingObjectData> m_TimingDatas;
    std::deque<AthljnWarmUpTimingObjectData> m_TimingDataQueue;
    AthljnWarmUpTimingObjectData m_Current;
    AthljnWarmUpRings m_Rings;
    Ref<UI::Sports::Layout::UISportsAthljnTimingGaugeController> m_TimingGaugeController;
    float m_Radius = 1;
    int m_ClapCount = 0;
    /// For the bot: a ring is shrinking now.
    bool m_Playing = false;
    /// For the bot: the middle of the Perfect band.
    float m_PerfectRadius = 0.45f;
    bool m_FinishCharacterMotion = false;
    Timer m_WaitTimer;
    Callback<> m_OnComplete;
};

}  // namespace App::Sports::Athljn

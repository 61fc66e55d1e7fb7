#pragma once

#include "app/sports/athljn/athljn_organizer_base.h"
#include "app/sports/athljn/athljn_timing.h"
#include "framework/core/game_object_organizer.h"
#include "framework/core/state_machine.h"

namespace App::Sports::Athljn {

class AthljnPlayer;

/// A graded tap on a mark.
struct AthljnRunUpGrade {
    EvaluationType grade = EvaluationType::Miss;
    float power = 0;
    bool hasBarrier = false;
};

struct AthljnRunUpTimingObjectData {
    REFLECT_RECORD(FIELDS(id, normalizedPosition, goodScale, greatScale, perfectScale, hasBarrier))
    int id = 0;
    /// From the runway's deploy point (0) to the final run (1).
    float normalizedPosition = 0;
    float goodScale = 1, greatScale = 1, perfectScale = 1;
    /// A Great or Perfect here earns the barrier.
    bool hasBarrier = false;
};

/// One variation's marks, at "Parameter/Athljn/RunUpDataModel/DataModel_<variation>".
class AthljnRunUpSettingDataModel : public DataAsset {
    REFLECT(AthljnRunUpSettingDataModel, DataAsset, FIELDS(timingObjectDatas))

public:
    std::vector<AthljnRunUpTimingObjectData> timingObjectDatas;
};

/// A mark on the runway: three nested zones between six edges in rising x.
class AthljnRunUpTimingCollider : public Component {
    REFLECT(AthljnRunUpTimingCollider, Component,
            FIELDS(m_NormalizedPos, m_Id, m_HasBarrier, m_GoodParentTransform, m_GreatParentTransform,
                   m_PerfectParentTransform, m_R1, m_R2, m_R3, m_R4, m_R5, m_R6))

public:
    void Initialize(const AthljnRunUpTimingObjectData& data);
    /// The edges' world x, R1 first.
    AthljnMarkEdges edges() const;
    float halfDistance() const;
    float normalizedPos() const { return m_NormalizedPos; }
    int id() const { return m_Id; }
    bool hasBarrier() const { return m_HasBarrier; }

private:
    float m_NormalizedPos = 0;
    int m_Id = 0;
    bool m_HasBarrier = false;
    Ref<Transform> m_GoodParentTransform, m_GreatParentTransform, m_PerfectParentTransform;
    Ref<Transform> m_R1, m_R2, m_R3, m_R4, m_R5, m_R6;
};

/// The jumper's timing line: its rear and front edges along the run.
class AthljnPlayerRunUpCollider : public Component {
    REFLECT(AthljnPlayerRunUpCollider, Component, FIELDS(m_LeftSideTransform, m_RightSideTransform))

public:
    /// `posOffset` ahead of the jumper and `yPosOffset` above it.
    void Setup(Vec3 scale, float posOffset, float yPosOffset);
    Vec3 GetLeftSidePosition() const { return m_LeftSideTransform->position(); }
    Vec3 GetRightSidePosition() const { return m_RightSideTransform->position(); }

private:
    Ref<Transform> m_LeftSideTransform, m_RightSideTransform;
};

/// The marks of the run-up: placed from the variation's data, judged one after another as the timing line
/// crosses them.
class AthljnRunUpTimingOrganizer : public AthljnOrganizerBase {
    REFLECT(AthljnRunUpTimingOrganizer, AthljnOrganizerBase, FIELDS(m_EnterCount, m_CurrentDistance, m_PerfectDistance))

public:
    enum class State { NotInitialized, Initialized, Start, Play, Finish };

    static constexpr std::string_view SETTING_FILE_RESOURCE_PATH = "Parameter/Athljn/RunUpDataModel/DataModel_";
    static constexpr std::string_view SETTING_DUMMY_PATH = "Parameter/Athljn/RunUpDataModel/DummyDataModel";
    static constexpr std::string_view TIMING_OBJECT_PATH = "Prefabs/Objects/o_athljn_linebar03";
    static constexpr std::string_view BARRIER_ARROW_OBJECT_PATH = "Prefabs/Objects/o_athljn_arrow";
    static constexpr float NO_MARK = 100000;

    Task Initialize(int variation, Ref<AthljnPlayer> player);
    void Setup() { m_State.ChangeState(State::Start); }
    int maxTimingNum() const { return int(m_TimingColliderList.size()); }
    void RecieveMessage(MessageData& data) override;
    void Reset();
    void Release();

    /// The current mark's first edge less the line's front; `NO_MARK` when none is left.
    float GetDistancePlayerNearTimingObject(const AthljnPlayerRunUpCollider& line) const;
    float GetDistancePlayerToTimingObject(const AthljnPlayerRunUpCollider& line,
                                          const AthljnRunUpTimingCollider& mark) const;
    /// The mark nearest the line; the first of equals.
    Ref<AthljnRunUpTimingCollider> GetRunUpTimingColliderNearByPlayer(const AthljnPlayerRunUpCollider& line) const;
    bool IsEnterTimingObject(const AthljnPlayerRunUpCollider& line, const Ref<AthljnRunUpTimingCollider>& mark);
    bool IsOverTimingObject(const AthljnPlayerRunUpCollider& line, const AthljnRunUpTimingCollider& mark) const;
    AthljnRunUpGrade Evaluation(const AthljnRunUpTimingCollider& mark) const;
    bool UpdateNextCollider();

    std::string GetSettingFileResourcePath(int variation) const override;
    std::string GetSettingDummyFilePath() const override { return std::string(SETTING_DUMMY_PATH); }

private:
    void OnCreate() override;
    void OnUpdate() override { m_State.Update(); }

    Task CreateMarks();
    void PlaceMarks();
    void NextOrFinish();
    void StateStartEnter();
    void StatePlayUpdate();

    Fwk::GameObjectOrganizer::HandlePtr m_TimingRootHandle;
    std::vector<Fwk::GameObjectOrganizer::HandlePtr> m_TimingColliderHandles;
    std::vector<Fwk::GameObjectOrganizer::HandlePtr> m_BarrierArrowHandles;
    std::shared_ptr<AthljnRunUpSettingDataModel> m_DataModel;
    std::vector<AthljnRunUpTimingObjectData> m_Datas;
    Ref<AthljnPlayer> m_Player;
    std::deque<Ref<AthljnRunUpTimingCollider>> m_TimingColliderQueue;
    std::vector<Ref<AthljnRunUpTimingCollider>> m_TimingColliderList;
    Fwk::StateMachine<State> m_State;
    Ref<AthljnRunUpTimingCollider> m_CurrentCollider, m_PrevCollider;
    int m_EnterCount = 0;
    /// For the bot: `GetDistancePlayerNearTimingObject` of the last frame.
    float m_CurrentDistance = NO_MARK;
    /// For the bot: from the line's middle to the current mark's, ahead positive.
    float m_PerfectDistance = NO_MARK;
};

}  // namespace App::Sports::Athljn

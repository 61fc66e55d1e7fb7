#pragma once

#include "app/sports/common/camera/camera_follow_record.h"
#include "app/sports/common/camera/camera_organizer.h"
#include "framework/core/singleton.h"
#include "framework/resource/resource_handle.h"

namespace App::Sports::Gymtrn {

class GymtrnPlanLevelDataModel;

/// One shot for each moment of a jump.
enum class GymtrnCameraType {
    PreStart,
    PreStart2,
    Ready,
    Rising,
    PlayAction01,
    PlayAction02,
    PlayAction03,
    Falling,
    Landing,
    LandingSp,
    Sp01,
    Sp02,
    Sp03,
    Finish,
};

/// A shot that follows the performer, framed by one block of the tuning.
class GymtrnCameraFollow : public CameraFollowRecord {
    REFLECT(GymtrnCameraFollow, CameraFollowRecord)

public:
    enum class Target { Performer, Root, Stadium };

    GymtrnCameraFollow(const CameraRecord& record, Target target) : CameraFollowRecord(record), m_Target(target) {}

protected:
    void Aim() override;

private:
    Target m_Target;
};

/// The opening view on the stadium, whose height keeps the same framing for every build of performer.
class GymtrnCameraReady : public GymtrnCameraFollow {
    REFLECT(GymtrnCameraReady, GymtrnCameraFollow)

public:
    explicit GymtrnCameraReady(const CameraRecord& record) : GymtrnCameraFollow(record, Target::Stadium) {}

    /// The height of the figure that the record was framed for.
    float TavrinHeight = 0.1536893f;

protected:
    void Aim() override;
};

class GymtrnCameraOrganizer : public CameraOrganizer<GymtrnCameraType> {
    REFLECT(GymtrnCameraOrganizer, CameraOrganizer)

public:
    /// Every change of the routine: a blend with the ease t²(3 - 2t) of the live values.
    void ChangeTo(GymtrnCameraType type, float time) { Change(type, time, TweenType::MoveEase3); }
    /// The blend time of the shot's record.
    float BlendTime(GymtrnCameraType type) const { return GetInterpolateTime(type); }

private:
    Task OnInitialize() override;
    void AddFollowShot(GymtrnCameraType type, const CameraRecord& record, GymtrnCameraFollow::Target target);
};

/// On the trampoline's stadium: loads the plans of a stage.
class GymtrnStadiumRoot : public Fwk::SingletonBehaviour<GymtrnStadiumRoot> {
    REFLECT(GymtrnStadiumRoot, Component)

public:
    static constexpr std::string_view STAGE_DATA_ADDRESSABLE_PATH =
        "ScriptableObjects/Parameter/Gymtrn/PlanLevelData/Stage_";

    /// The stage number with two digits at least: "…/Stage_03".
    static std::string GetStageDataPath(int stageId);
    /// Delivers the stage's plans, or null when they are missing or cannot be played, and then says why in
    /// `problem`.
    Task LoadStageDataAsync(int stageId, Callback<std::shared_ptr<GymtrnPlanLevelDataModel>> onFinish);

    const std::shared_ptr<GymtrnPlanLevelDataModel>& stageData() const { return m_StageData; }
    const std::string& problem() const { return m_Problem; }

private:
    void OnDestroySingleton() override;

    std::shared_ptr<GymtrnPlanLevelDataModel> m_StageData;
    Fwk::ResourceHandlePtr m_LoadRequest;
    std::string m_Problem;
};

}  // namespace App::Sports::Gymtrn

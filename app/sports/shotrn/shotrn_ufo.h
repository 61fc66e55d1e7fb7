#pragma once

#include "app/data/timer.h"
#include "app/sports/common/random/random_weight_choicer.h"
#include "app/sports/shotrn/shotrn_target.h"
#include "engine/animation/animator.h"
#include "engine/canvas/sprite.h"
#include "framework/core/state_machine.h"

namespace Fwk {
class EffectComponent;
}

namespace App::UI::Sports::Parts {
class UISportsShotrnUFOEfficacyIconNodeController;
}

namespace App::Sports::Shotrn {

class ShotrnEfficacyOrganizer;

/// One sample of a path: where its object stands at a normalised time, and how far was walked to it.
struct PathDataParam {
    float NormalizedTime = 0;
    float Distance = 0;
    Vec3 Position{0};
    Quat Rotate{1, 0, 0, 0};
};

/// Moves the UFO along one of three authored paths, each an animation of a path object. It samples the animation
/// at a normalised time as often as it needs in a tick, and walks the path by distance, so that the UFO flies at
/// an even speed whatever the animation's timing.
class ShotrnUFOPathController : public Component {
    REFLECT(ShotrnUFOPathController, Component, FIELDS(m_UFOPathPairArray, m_CurrentPathType))

public:
    struct UFOPathPair {
        REFLECT_RECORD(FIELDS(pathObj, pathType))
        Ref<GameObject> pathObj;
        PathType pathType = PathType::Path1;
    };

    PathType SetupRandomPath();
    PathDataParam GetParam(float normalizedTime, bool isReverse);
    /// Walks `velocity` units along the path from `currentTime`; the sample it returns is reused by the next call.
    const PathDataParam& GetPathDataParam(float currentTime, float velocity, bool isLoop, float timeStep,
                                          bool isReverse);
    Ref<GameObject> ufoPathObj() const;
    const UFOPathPair* GetUFOPathPair(PathType pathType) const;
    void SetAddTime(float value) { m_AddTimeInput = value; }
    void SetDisableMeshRenderer() {}
    PathType currentPathType() const { return m_CurrentPathType; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// Poses the path object at `time` and reads it.
    Vec3 Sample(float time, bool isReverse);

    PathType m_CurrentPathType = PathType(0);
    bool m_Initialize = false;
    std::map<PathType, std::string> m_PathAnimationTable;
    std::vector<UFOPathPair> m_UFOPathPairArray;
    Ref<Animator> m_Animator;
    PathDataParam m_ReturnParam;
    RandomWeightChoicer<PathType> m_UFOPathChoicer;
    float m_AddTime = 0.00005f;
    float m_AddTimeInput = 0;
};

/// The UFO of Extra: it comes down, hovers, flies a path with a power-up and climbs away. It is a target only
/// while it flies its path.
class ShotrnUFO : public ShotrnTargetBase {
    REFLECT(ShotrnUFO, ShotrnTargetBase, FIELDS(m_CurrentTime, m_Speed, m_Reverse, m_EfficayType, m_StateName))

public:
    enum class State { DeInitialize, Idle, Wait, Spawn, SpawnWait, Fly, Hit, Escape, Debug };
    static constexpr float ESCAPE_HEIGHT = 20;
    static constexpr float HOVER_SECONDS = 1.5f;

    void OnInitialize() override;
    void Hit() override;
    EfficacyType GetEfficacyType() const override { return m_EfficayType; }
    bool isIdle() const override { return Is(State::Idle); }
    bool isFly() const override { return Is(State::Fly); }

    void Spawn();
    void FlyEnd();
    void SetEfficacyType(EfficacyType efficacyType, Color /*color*/) { m_EfficayType = efficacyType; }
    void Setup(const ShotrnUFOParameter& parameter, Ref<ShotrnUFOPathController> pathController);
    void SetIconNode(Ref<UI::Sports::Parts::UISportsShotrnUFOEfficacyIconNodeController> icon) {
        m_Icon = std::move(icon);
    }
    bool isHit() const { return Is(State::Hit); }
    bool isEscape() const { return Is(State::Escape); }
    bool isSpawnPeform() const { return Is(State::Spawn) || Is(State::SpawnWait); }
    Ref<Transform> headTransform() const { return m_HeadTransform; }
    void SetHeadTransform(Ref<Transform> head) { m_HeadTransform = std::move(head); }

private:
    void OnUpdate() override;
    bool Is(State state) const { return m_StateMachine.currentState() == state; }
    void SwitchOff();
    void ShowIcon(bool show);
    Ref<Fwk::EffectComponent> Barrier() const;
    const UFOPathInfo* PathInfo() const;

    void StateDeInitializeEnter() { SwitchOff(); }
    void StateIdleEnter() { SwitchOff(); }
    void StateWaitEnter();
    void StateSpawnEnter();
    void StateSpawnUpdate();
    void StateSpawnWaitEnter();
    void StateSpawnWaitUpdate();
    void StateFlyEnter();
    void StateFlyUpdate();
    void StateFlyExit() { m_IsMarkable = false; }
    void StateHitEnter();
    void StateHitUpdate();
    void StateEscapeEnter();
    void StateEscapeUpdate();
    void StateEscapeExit();
    void StateDebugEnter() { Activate(); }

    Fwk::StateMachine<State> m_StateMachine;
    Timer m_EffectCheckTimer;
    Timer m_UFOSpawnPeformTimer;
    ShotrnUFOParameter m_Parameter;
    Ref<ShotrnUFOPathController> m_UFOPathController;
    float m_CurrentTime = 0;
    float m_Speed = 0;
    Vec3 m_Origin{0};
    Vec3 m_SpawnStartPos{0};
    Vec3 m_SpawnEndPos{0};
    bool m_Reverse = false;
    PathType m_CurrentPathType = PathType::None;
    EfficacyType m_EfficayType = EfficacyType::None;
    Ref<Transform> m_HeadTransform;
    Ref<UI::Sports::Parts::UISportsShotrnUFOEfficacyIconNodeController> m_Icon;
    float m_SpawnSeconds = 1;
    std::string m_StateName;
};

/// The icons of the power-ups, "ScriptableObjects/ShotrnUFOEfficacyIconSetting".
class ShotrnUFOEfficacyIconSetting : public Component {
    REFLECT(ShotrnUFOEfficacyIconSetting, Component, FIELDS(m_Sprites))

public:
    struct UFOEfficacyData {
        REFLECT_RECORD(FIELDS(sprite, type))
        std::shared_ptr<Sprite> sprite;
        EfficacyType type = EfficacyType::None;
    };
    static constexpr const char* PATH = "ScriptableObjects/ShotrnUFOEfficacyIconSetting";

    /// Empty when no entry has the type.
    std::shared_ptr<Sprite> GetSprite(EfficacyType type) const;

private:
    std::vector<UFOEfficacyData> m_Sprites;
};

/// When the UFO comes out during normal play, and which power-up it brings.
class ShotrnUFOInjectionMachine : public Trackable {
public:
    Task Setup(ShotrnEfficacyOrganizer& efficacyOrganizer, const ShotrnUFOParameter& ufoParameter, Ref<ShotrnUFO> ufo);
    void SpawnUpdate();
    void FlyUFOByRandomPath(Ref<ShotrnUFO> ufo);
    Task LoadIconSetting();
    EfficacyType choicedEfficacy() const { return m_ChoicedEfficacy; }
    float nextUfoTime() const { return m_NextUFOSpawnTimer.GetDecTime(); }
    bool isUFOFly() const;
    void Release();

private:
    void RestartCountdown();

    Ref<ShotrnUFO> m_UFO;
    ShotrnEfficacyOrganizer* m_EfficacyOrganizer = nullptr;
    Timer m_NextUFOSpawnTimer;
    MinMaxValue m_UFOSpawnTimeOffset;
    float m_UFOSpawnBaseTime = 0;
    Fwk::GameObjectHandlePtr m_IconSettingHandle;
    Ref<ShotrnUFOEfficacyIconSetting> m_IconSetting;
    EfficacyType m_ChoicedEfficacy = EfficacyType::None;
};

}  // namespace App::Sports::Shotrn

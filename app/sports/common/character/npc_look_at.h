#pragma once

#include "app/sports/common/character/character_neck_controller.h"

namespace App::Sports {

/// Makes a bystander in the stadium follow the action with its head. Something must animate that head, since the
/// turn is laid on its pose in every tick.
class NpcLookAt : public Component {
    REFLECT(NpcLookAt, Component,
            FIELDS(m_Speed, m_Head, m_IsZUp, m_LimitDegreeX, m_LimitDegreeZ, m_NearRangeDistance, m_TargetObject,
                   m_IsForward))

public:
    void Initialize();
    /// With none, the head stays on the last place it saw.
    void SetTargetObject(Ref<GameObject> target) { m_TargetObject = target; }

    bool updateStart() const { return m_UpdateStart; }
    void SetUpdateStart(bool start) { m_UpdateStart = start; }
    float speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    bool isForward() const { return m_IsForward; }
    void SetIsForward(bool isForward) { m_IsForward = isForward; }
    Ref<CharacterNeckController> neckController() const { return m_NeckController.get(); }

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    bool IsRunning() const;

    bool m_UpdateStart = false;
    std::unique_ptr<CharacterNeckController> m_NeckController;
    float m_Speed = 1.0f;
    Ref<GameObject> m_Head;
    bool m_IsZUp = false;
    float m_LimitDegreeX = CharacterNeckController::m_DefaultLimitDegreeX;
    float m_LimitDegreeZ = CharacterNeckController::m_DefaultLimitDegreeZ;
    float m_NearRangeDistance = 0.1f;
    Ref<GameObject> m_TargetObject;
    bool m_IsForward = false;
};

}  // namespace App::Sports

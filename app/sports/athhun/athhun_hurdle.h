#pragma once

#include "app/data/timer.h"
#include "app/general/message_sender.h"
#include "app/sports/athhun/athhun_hurdle_parameter.h"
#include "app/sports/athhun/athhun_parameter.h"
#include "engine/physics/contact.h"

namespace Engine {
class ClipPlayer;
class Renderer;
}  // namespace Engine

namespace App::Sports {
class TrackLanes;
}

namespace App::Sports::Athhun {

/// A hurdle or a spring. It heeds only the runner of its own lane, and only once.
class AthhunHurdle : public Component, public TriggerListener, public MessageReciever {
    REFLECT(AthhunHurdle, Component, FIELDS(m_HurdleInfo, m_PlayerIndex, m_OrderIndex))

public:
    static const char* GetHurdleResource(HurdleType type);
    static const char* GetMarkResource() { return "Prefabs/Objects/o_athhun_tutorialbar"; }

    /// Without a tuning it is only scenery, as on the result screen.
    void Initialize(Ref<AthhunParameter> parameter) { m_Parameter = parameter; }
    void SetIndex(int playerIndex, int orderIndex);
    /// Puts it where the course says.
    void ReflectParameter(const AthhunHurdleParameter::HurdleObject& course, const TrackLanes& lanes);
    /// For the rest of the race it is neither drawn nor felt.
    void Hide() { SetRender(false); }

    void RecieveMessage(MessageData& data) override;
    /// How fast it slides when a runner hits it at that speed.
    float GetCrushVelocity(float playerVelocity) const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void SetRender(bool isRender);

    AthhunHurdleParameter::HurdleInfo m_HurdleInfo;
    Ref<ClipPlayer> m_Animation;
    Ref<Collider> m_Collider;
    std::vector<Ref<Renderer>> m_Renderers;
    bool m_IsRender = true;
    Ref<AthhunParameter> m_Parameter;
    int m_PlayerIndex = 0;
    int m_OrderIndex = 0;
    Vec3 m_DefaultPosition{0};
    /// A little further along the lane.
    Vec3 m_CrushTargetPosition{0};
    Timer m_CrushTimer;
    float m_CrushVelocity = 0;
};

}  // namespace App::Sports::Athhun

#pragma once

#include "framework/core/singleton.h"

namespace Engine {
class Collider;
class PhysicsMaterial;
class Renderer;
}  // namespace Engine

namespace App::Sports::Cycbmn {

class CycbmnSignal;
class CycbmnStartBoard;

/// Shows only the parts of the stadium near the user: the renderers are sorted once into the areas whose trigger
/// boxes hold them, and each area is switched on and off as a whole.
class CycbmnRenderSwitch : public Component {
    REFLECT(CycbmnRenderSwitch, Component, FIELDS(m_Area))

public:
    void Initialize(const std::vector<Ref<Renderer>>& renderers);
    /// Nothing before `Initialize`; the last list holds what lies in no area.
    void SetRenderEnable(int index, bool enable);
    void SetRenderEnableAll(bool enable);
    void Add(Ref<Renderer> renderer);
    void Release() { m_RenderTargets.clear(); }
    const std::vector<std::vector<Ref<Renderer>>>& renderTargets() const { return m_RenderTargets; }

private:
    std::vector<Ref<GameObject>> m_Area;
    std::vector<std::vector<Ref<Collider>>> m_AreaColliders;
    std::vector<std::vector<Ref<Renderer>>> m_RenderTargets;
};

/// On an anti-gravity zone: the lift a rider in it gets each physics step while off the ground.
class CycbmnExtraGravity : public Component {
    REFLECT(CycbmnExtraGravity, Component, FIELDS(Gravity))

public:
    float Gravity = 1;
};

/// The BMX stadium's places: the goal line's ends, the fixed jump spots, the lamps, the gate, the render areas, and
/// the stand that the finish shots look at.
class CycbmnStadiumRoot : public Fwk::SingletonBehaviour<CycbmnStadiumRoot> {
    REFLECT(CycbmnStadiumRoot, Component,
            FIELDS(m_OnroadPhysicMaterial, m_OffroadPhysicMaterial, m_JumpRampPhysicMaterial, m_JumpPointPhysicMaterial,
                   m_GoalLineCommonR, m_GoalLineCommonL, m_JumpSpotHints, m_Signal, m_StartBoard, m_GoalPoseLocator,
                   m_RenderSwitcher, m_GoalStandLocator))

public:
    /// A fixed jump: the object with its `CycbmnJumpSpot`, and the anti-gravity zone that belongs to it.
    struct JumpSpotHint {
        REFLECT_RECORD(FIELDS(spotArrow, linkAntiGravity))
        Ref<GameObject> spotArrow;
        Ref<Collider> linkAntiGravity;
    };

    /// Empty outside a BMX match.
    static Ref<CycbmnStadiumRoot> Find() { return isExistInstance() ? &instance() : nullptr; }

    Ref<GameObject> goalLineCommonR() const { return m_GoalLineCommonR; }
    Ref<GameObject> goalLineCommonL() const { return m_GoalLineCommonL; }
    const std::vector<JumpSpotHint>& jumpSpotHints() const { return m_JumpSpotHints; }
    Ref<CycbmnSignal> signal() const { return m_Signal; }
    Ref<CycbmnStartBoard> startBoard() const { return m_StartBoard; }
    Ref<GameObject> goalPoseLocator() const { return m_GoalPoseLocator; }
    Ref<CycbmnRenderSwitch> renderSwitcher() const { return m_RenderSwitcher; }
    /// Beside the run-out, where the crowd watches the finish from; none when the venue names none.
    Ref<GameObject> goalStandLocator() const { return m_GoalStandLocator; }

private:
    std::shared_ptr<PhysicsMaterial> m_OnroadPhysicMaterial, m_OffroadPhysicMaterial, m_JumpRampPhysicMaterial,
        m_JumpPointPhysicMaterial;
    Ref<GameObject> m_GoalLineCommonR;
    Ref<GameObject> m_GoalLineCommonL;
    std::vector<JumpSpotHint> m_JumpSpotHints;
    Ref<CycbmnSignal> m_Signal;
    Ref<CycbmnStartBoard> m_StartBoard;
    Ref<GameObject> m_GoalPoseLocator;
    Ref<CycbmnRenderSwitch> m_RenderSwitcher;
    Ref<GameObject> m_GoalStandLocator;
};

}  // namespace App::Sports::Cycbmn

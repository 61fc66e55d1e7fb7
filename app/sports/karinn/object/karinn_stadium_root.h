#pragma once

#include "framework/core/singleton.h"

namespace App::Sports::Karinn {

/// The karate venue's five places, set in its scene. The fighters face each other along x; the mat's ends are the
/// smaller and the larger x of the two outside positions.
class KarinnStadiumRoot : public Fwk::SingletonBehaviour<KarinnStadiumRoot> {
    REFLECT(KarinnStadiumRoot, Component,
            FIELDS(m_OutsidePositionL, m_OutsidePositionR, m_RefereePosition, m_StartPositionL, m_StartPositionR))

public:
    const Ref<Transform>& outsidePositionL() const { return m_OutsidePositionL; }
    const Ref<Transform>& outsidePositionR() const { return m_OutsidePositionR; }
    /// Where the referee robot stands, and which way it faces.
    const Ref<Transform>& refereePosition() const { return m_RefereePosition; }
    /// Player 0's start and facing.
    const Ref<Transform>& startPositionL() const { return m_StartPositionL; }
    /// Player 1's.
    const Ref<Transform>& startPositionR() const { return m_StartPositionR; }

    /// The smaller and the larger x of the outside positions.
    std::pair<float, float> GetMatLimitsX() const;

private:
    Ref<Transform> m_OutsidePositionL;
    Ref<Transform> m_OutsidePositionR;
    Ref<Transform> m_RefereePosition;
    Ref<Transform> m_StartPositionL;
    Ref<Transform> m_StartPositionR;
};

}  // namespace App::Sports::Karinn

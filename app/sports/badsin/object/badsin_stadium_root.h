#pragma once

#include "framework/core/singleton.h"

namespace App::Sports::Badsin {

/// The badminton venue's locators, set in its scene. `pointArea01` lies at +x and `pointArea02` at -x, at the
/// corners of the user's half (z >= 0); the net's centre on the floor is the origin.
class BadsinStadiumRoot : public Fwk::SingletonBehaviour<BadsinStadiumRoot> {
    REFLECT(BadsinStadiumRoot, Component,
            FIELDS(m_judgeGlimbo, m_judgeSquonk, m_PointArea01, m_PointArea02, m_CourtCenter, m_Start, m_ReceiveArea01,
                   m_ReceiveArea02, m_NetPost01, m_NetPost02, m_FloorCollision))

public:
    /// The venue's root; a venue without it, or with a locator left unset, cannot be played, and throws a `DataError`.
    static const BadsinStadiumRoot& Require();
    /// The names of the locators that the venue left unset.
    std::vector<std::string_view> missingLocators() const;

    const Ref<GameObject>& judgeGlimbo() const { return m_judgeGlimbo; }
    const Ref<GameObject>& judgeSquonk() const { return m_judgeSquonk; }
    const Ref<GameObject>& pointArea01() const { return m_PointArea01; }
    const Ref<GameObject>& pointArea02() const { return m_PointArea02; }
    /// The inner corner of both service courts.
    const Ref<GameObject>& courtCenter() const { return m_CourtCenter; }
    /// Where and facing which way the user serves from the left service court.
    const Ref<GameObject>& start() const { return m_Start; }
    /// Corners of the area that a player may move in.
    const Ref<GameObject>& receiveArea01() const { return m_ReceiveArea01; }
    const Ref<GameObject>& receiveArea02() const { return m_ReceiveArea02; }
    /// The top of one post and the foot of the other: the net's box.
    const Ref<GameObject>& netPost01() const { return m_NetPost01; }
    const Ref<GameObject>& netPost02() const { return m_NetPost02; }
    const Ref<GameObject>& floorCollision() const { return m_FloorCollision; }

private:
    Ref<GameObject> m_judgeGlimbo;
    Ref<GameObject> m_judgeSquonk;
    Ref<GameObject> m_PointArea01;
    Ref<GameObject> m_PointArea02;
    Ref<GameObject> m_CourtCenter;
    Ref<GameObject> m_Start;
    Ref<GameObject> m_ReceiveArea01;
    Ref<GameObject> m_ReceiveArea02;
    Ref<GameObject> m_NetPost01;
    Ref<GameObject> m_NetPost02;
    Ref<GameObject> m_FloorCollision;
};

}  // namespace App::Sports::Badsin

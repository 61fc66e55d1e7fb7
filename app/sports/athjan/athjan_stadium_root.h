#pragma once

#include "framework/core/singleton.h"

namespace Engine {
class Renderer;
}

namespace App::Sports::Athjan::Stadium {

/// The javelin's places in its stadium: where the run-up starts, the throwing line and its middle, whose forward is
/// the sector's axis, the point distances are measured from, and the distance walls that the play tints.
class AthjanStadiumRoot : public Fwk::SingletonBehaviour<AthjanStadiumRoot> {
    REFLECT(AthjanStadiumRoot, Component, FIELDS(m_StartPosition, m_LineCenter, m_LineJump, m_MeasureRoot, m_Walls))

public:
    /// A distance wall and its colour.
    struct ARWall {
        REFLECT_RECORD(FIELDS(renderer, color))
        Ref<Renderer> renderer;
        Color color{1, 1, 1, 1};
    };

    Ref<GameObject> startPosition() const { return m_StartPosition; }
    Ref<GameObject> lineCenter() const { return m_LineCenter; }
    /// The line that the thrower must not cross.
    Ref<GameObject> lineJump() const { return m_LineJump; }
    Ref<GameObject> measureRoot() const { return m_MeasureRoot; }
    const std::vector<ARWall>& walls() const { return m_Walls; }

    /// Gives each wall its colour, through "_MaterialColor".
    void ApplyDistanceWallColors() const;

private:
    Ref<GameObject> m_StartPosition, m_LineCenter, m_LineJump, m_MeasureRoot;
    std::vector<ARWall> m_Walls;
};

}  // namespace App::Sports::Athjan::Stadium

#pragma once

#include "framework/core/singleton.h"

namespace App::Sports {

/// Marks the finish line in a track event's stadium scene.
template <class T>
class TrackStadiumRoot : public Fwk::SingletonBehaviour<T> {
    REFLECT_TEMPLATE(Component, FIELDS(m_GoalLineCommonR, m_GoalLineCommonL, m_StartArray))

public:
    /// The line's ends, as the runners see them.
    Ref<GameObject> goalLineCommonR() const { return m_GoalLineCommonR; }
    Ref<GameObject> goalLineCommonL() const { return m_GoalLineCommonL; }
    const std::vector<Ref<GameObject>>& startArray() const { return m_StartArray; }

private:
    Ref<GameObject> m_GoalLineCommonR;
    Ref<GameObject> m_GoalLineCommonL;
    std::vector<Ref<GameObject>> m_StartArray;
};

}  // namespace App::Sports

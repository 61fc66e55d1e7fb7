#pragma once

#include "framework/prelude.h"

namespace App::Quest {

/// The background picture of a puzzle quest's stage: a texture by address, scaled and moved on the layout.
struct BGSetting {
    REFLECT_RECORD(FIELDS(m_Scale, m_Position, m_ResourceName))
    bool isValid() const { return !m_ResourceName.empty(); }
    float scale() const { return m_Scale; }
    Vec2 position() const { return m_Position; }
    const std::string& resourceName() const { return m_ResourceName; }

    float m_Scale = 1;
    Vec2 m_Position{0, 0};
    std::string m_ResourceName;
};

}  // namespace App::Quest

#pragma once

#include "framework/prelude.h"

namespace App::Sports {

/// Keeps only those of its children active that are near the main camera: a figure costs as much from afar as from
/// close.
class Bystanders : public Component {
    REFLECT(Bystanders, Component, FIELDS(m_Distance))

private:
    void OnUpdate() override;

    float m_Distance = 3.0f;
};

}  // namespace App::Sports

#pragma once

#include "framework/prelude.h"

namespace Engine {
class BlobShadow;
}

namespace App::Sports {

/// Keeps a character's blob shadow on the ground under it.
class CharacterShadow : public Component {
    REFLECT(CharacterShadow, Component, FIELDS(m_Shadow))

public:
    /// The height of the ground. Only heeded when the graphics settings use blob shadows.
    void SetShadowBaseOffsetY(float y);
    /// When the settings use the sun's shadows instead: fades the blob in, for places that the sun does not reach.
    void SetAlpha(float alpha);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<GameObject> m_Shadow;
    Ref<BlobShadow> m_ShadowMesh;
    float m_ShadowBaseOffsetY = 0.0f;
    Ref<Transform> m_Parent;
};

}  // namespace App::Sports

#pragma once

#include "engine/physics/contact.h"
#include "framework/prelude.h"

namespace App::Sports {

/// On a runner's collider: tells when it enters and leaves the shade of the stands, and at first where it is.
class AthcmnShadowController : public Component, public TriggerListener {
    REFLECT(AthcmnShadowController, Component)

public:
    Callback<> onEnter;
    Callback<> onExit;

private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerStay(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    void OnUpdate() override;

    int m_StayCount = 0;
    bool m_IsFirst = true;
    bool m_IsInColliderOld = false;
};

}  // namespace App::Sports

/*
 * Keeps a shot's look-at point on its target object, through the virtual setter.
 */
#include "framework/camera/sub_camera.h"

namespace Fwk {

REGISTER(SubCamera);
REGISTER(DebugCamera);

void SubCamera::OnLateUpdate() {
    if (m_AtGo) SetAt(m_AtGo->transform()->position());
}

}  // namespace Fwk

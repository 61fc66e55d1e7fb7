#pragma once

#include "framework/camera/main_camera.h"
#include "framework/camera/result_view_camera.h"

namespace Fwk {

/// The root of the 3D scene, and the way to its cameras.
class WorldRoot : public SingletonBehaviour<WorldRoot> {
    REFLECT(WorldRoot, Component, FIELDS(m_MainCamera, m_ResultViewCamera))

public:
    Ref<MainCamera> mainCamera() const { return m_MainCamera; }
    Ref<ResultViewCamera> resultViewCamera() const { return m_ResultViewCamera; }

private:
    Ref<MainCamera> m_MainCamera;
    Ref<ResultViewCamera> m_ResultViewCamera;
};

}  // namespace Fwk

/*
 * Loads UI templates and puts them into a numbered layer or a fixed root, and turns world
 * positions into layer coordinates. Place starts the load; once the object is there its callback
 * checks the controller, and for the main root UILayerOrganizer places the UI before the caller
 * hears back. Initialize makes the first layers one after another, polling GetLayer until each is
 * ready.
 */
#include "framework/ui_system/ui_organizer.h"

#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "framework/resource/essential_load.h"

namespace Fwk {
namespace {

constexpr int STARTUP_LAYER_COUNT = 5;

}  // namespace

REGISTER(UIOrganizer);

void UIOrganizer::OnCreateSingleton() {
    m_MainCamera = Camera::Main();
}

Task UIOrganizer::Initialize() {
    co_await Until([] { return isExistInstance(); });
    UILayerOrganizer::instance().Setup();
    for (int layerNo = 0; layerNo < STARTUP_LAYER_COUNT; ++layerNo) {
        // The callback is empty because the wait below polls GetLayer instead; no layer is
        // requested before the one ahead of it is ready.
        UILayerOrganizer::instance().Create(layerNo, {});
        co_await Until([layerNo] { return bool(GetLayer(layerNo)); });
    }
}

Ref<GameObject> UIOrganizer::GetLayer(int layerNo) {
    return UILayerOrganizer::isExistInstance() ? UILayerOrganizer::instance().GetLayerObject(layerNo) : nullptr;
}

ResourceHandlePtr UIOrganizer::Place(const std::string& filepath, Callback<Ref<UIBase>> onCreated, RootLayer rootLayer,
                                     int layerNo, Level managedLevel, bool isPanel) {
    const bool numbered = rootLayer == RootLayer::Main;
    const auto onLoaded = [=](Ref<GameObject> object) {
        const Ref<UIBase> ui = object->GetComponent<UIBase>();
        if (!ui) return FailEssentialLoad(filepath, "the UI has no controller on its root");
        if (!numbered) return onCreated(ui);
        UILayerOrganizer::instance().Set(ui, layerNo, Unowned([=] { onCreated(ui); }), isPanel);
    };
    // A numbered layer may not exist yet, so on the main root the UI loads without a parent and
    // Set places it later.
    const Ref<Transform> parent = numbered ? nullptr : UIRoot::instance().GetRoot(rootLayer)->transform();
    return ResourceOrganizer::Load<GameObject>(filepath, parent, Unowned(onLoaded), managedLevel);
}

Vec2 UIOrganizer::GetWorldToScreenSpaceCameraPos(int layer, Vec3 worldPos) const {
    return GetWorldToScreenSpaceCameraPos(m_MainCamera ? m_MainCamera : Camera::Main(), m_UICamera, layer, worldPos);
}

Vec2 UIOrganizer::GetWorldToScreenSpaceCameraPos(Ref<Camera> worldCamera, Ref<Camera> uiCamera, int layer,
                                                 Vec3 worldPos) {
    const Ref<RectTransform> panel = UILayerOrganizer::instance().GetLayerCanvasRecttransform(layer);
    if (!panel) return Vec2(0);
    // Viewport coordinates link the two cameras: a point at (0.5, 0.5) for the world camera lands
    // in the middle of the UI camera's view.
    const Vec3 screenPoint = uiCamera->ViewportToScreenPoint(worldCamera->WorldToViewportPoint(worldPos));
    return panel->ScreenToLocalPoint(Vec2(screenPoint)).value_or(Vec2(0));
}

}  // namespace Fwk

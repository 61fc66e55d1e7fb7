#pragma once

#include "framework/resource/essential_load.h"
#include "framework/resource/resource_organizer.h"
#include "framework/ui_system/ui_base.h"
#include "framework/ui_system/ui_layer.h"
#include "framework/ui_system/ui_root.h"

namespace Fwk {

/// Puts UI templates on the screen, and keeps the click gate.
class UIOrganizer : public SingletonBehaviour<UIOrganizer> {
    REFLECT(UIOrganizer, Component, FIELDS(m_UICamera))

public:
    using Level = ResourceOrganizer::MANAGED_LEVEL;
    using RootLayer = UIRoot::RootLayer;
    template <class T>
    using OnCreated = std::type_identity_t<Callback<Ref<T>>>;

    /// Builds the layers 0 to 4.
    static Task Initialize();

    /// Loads a template, places it, and calls back with the `T` on its root; never inside the call. `layerNo` and
    /// `isPanel` count on the main root only.
    template <class T = UIBase>
    static ResourceHandlePtr CreateUI(const std::string& filepath, OnCreated<T> onCreated, RootLayer rootLayer,
                                      int layerNo, Level managedLevel, bool isPanel = true) {
        const auto narrow = [onCreated, filepath](Ref<UIBase> ui) {
            if (const Ref<T> controller = ui->GetComponent<T>()) return onCreated(controller);
            FailEssentialLoad(filepath, fmt::format("the UI's controller is not a {}", T::s_Class.name()));
        };
        return Place(filepath, Unowned(narrow), rootLayer, layerNo, managedLevel, isPanel);
    }
    template <class T = UIBase>
    static ResourceHandlePtr CreateUI(const std::string& filepath, OnCreated<T> onCreated, int layerNo,
                                      Level managedLevel, bool isPanel = true) {
        return CreateUI<T>(filepath, std::move(onCreated), RootLayer::Main, layerNo, managedLevel, isPanel);
    }
    template <class T = UIBase>
    static ResourceHandlePtr CreateUI(const std::string& filepath, OnCreated<T> onCreated, int layerNo,
                                      bool isPanel = true) {
        return CreateUI<T>(filepath, std::move(onCreated), layerNo, Level::SEQUENCE, isPanel);
    }

    /// For a task: creates a UI, stores it in `ui` and ends. `ui` must outlive the task, as a member of its owner does.
    template <class T>
    static Task CreateInto(Ref<T>& ui, std::string filepath, int layerNo, RootLayer rootLayer = RootLayer::Main,
                           Level managedLevel = Level::SEQUENCE) {
        Trackable waiting;
        ui = nullptr;
        CreateUI<T>(filepath, Bind(&waiting, [&ui](Ref<T> created) { ui = created; }), rootLayer, layerNo,
                    managedLevel);
        co_await Until([&ui] { return bool(ui); });
    }

    /// Destroys the UI and clears the handle.
    static void ReleaseUI(ResourceHandlePtr& handle) { ResourceOrganizer::Unload(handle); }
    /// Empty while the layer is not ready.
    static Ref<GameObject> GetLayer(int layerNo = 0);

    /// The click gate: lets one click through, and then none until it is reset or something opens or closes.
    bool IsEnableClick() { return m_IsButtonEnableGlobal && std::exchange(m_IsButtonEnable, false); }
    void ResetButtonEnable() { m_IsButtonEnable = true; }
    /// The gate's latch, without using it up.
    bool IsButtonEnable() const { return m_IsButtonEnable; }
    void SetIsButtonEnable(bool enable) { m_IsButtonEnable = enable; }
    /// While off, the gate refuses every click.
    bool isButtonEnableGlobal() const { return m_IsButtonEnableGlobal; }
    void SetIsButtonEnableGlobal(bool enable) { m_IsButtonEnableGlobal = enable; }

    Ref<Camera> uiCamera() const { return m_UICamera; }
    /// Where a world position appears in a layer's panel; (0, 0) while the layer is not ready.
    Vec2 GetWorldToScreenSpaceCameraPos(int layer, Vec3 worldPos) const;
    static Vec2 GetWorldToScreenSpaceCameraPos(Ref<Camera> worldCamera, Ref<Camera> uiCamera, int layer, Vec3 worldPos);

private:
    void OnCreateSingleton() override;

    static ResourceHandlePtr Place(const std::string& filepath, Callback<Ref<UIBase>> onCreated, RootLayer rootLayer,
                                   int layerNo, Level managedLevel, bool isPanel);

    bool m_IsButtonEnable = true;
    bool m_IsButtonEnableGlobal = true;
    Ref<Camera> m_UICamera;
    Ref<Camera> m_MainCamera;
};

}  // namespace Fwk

#pragma once

#include "framework/core/singleton.h"
#include "framework/resource/resource_handle.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Fwk {

class UIBase;

/// One numbered drawing surface of the main root. Its panel is fitted to the safe area.
class UILayer : public Component {
    REFLECT(UILayer, Component, FIELDS(m_Panel))

public:
    static ResourceHandlePtr Create(Ref<GameObject> parent, Callback<Ref<UILayer>> onFinish);
    void Initialize(Ref<Camera> camera, int layerNo);

    void Add(Ref<UIBase> ui);
    void Remove(const Ref<UIBase>& ui);
    void Clear() { m_list.clear(); }

    Ref<Canvas> canvas() const { return m_Canvas; }
    Ref<RectTransform> canvasRectTransform() const { return m_CanvasRectTransform; }
    Ref<GameObject> Panel() const { return m_Panel; }
    Ref<RectTransform> PanelRectTransform() const { return m_PanelRectTransform; }

private:
    std::vector<Ref<UIBase>> m_list;
    Ref<Canvas> m_Canvas;
    Ref<RectTransform> m_CanvasRectTransform;
    Ref<RectTransform> m_PanelRectTransform;
    Ref<GameObject> m_Panel;
};

/// Keeps the numbered layers, which are made when they are first used and never removed. A higher number draws in
/// front.
class UILayerOrganizer : public SingletonBehaviour<UILayerOrganizer> {
    REFLECT(UILayerOrganizer, Component, FIELDS(m_RootMain))

public:
    /// Any other number is a layer too.
    enum MainLayer : int {
        Default = 0,
        Common = 20,
        Window = 50,
        SportsPauseWindow = 51,
        Story = 100,
        UnderUI3D = 120
    };

    /// Registers the layers that are in the scene already, by the digits of their names.
    void Setup();
    /// Calls back once the layer exists: at once if it does.
    void Create(int layerNo, Callback<> callback);
    /// Puts a UI into a layer's panel, or into the layer itself, and then calls back.
    void Set(Ref<UIBase> add, int layerNo = Default, Callback<> callback = {}, bool isPanel = true);

    /// All three are empty while the layer is not ready.
    Ref<GameObject> GetLayerObject(int layerNo) const;
    Ref<Canvas> GetLayerCanvas(int layerNo) const;
    /// The rectangle of the layer's panel.
    Ref<RectTransform> GetLayerCanvasRecttransform(int layerNo) const;

    /// Every layer that is ready, or those listed.
    void SetActiveLayer(bool active);
    void SetActiveLayer(bool active, const std::vector<int>& layers);
    int GetLayerNo() const { return Default; }

private:
    struct Request {
        ResourceHandlePtr handle;
        std::vector<Callback<>> waiting;
    };

    Ref<UILayer> Find(int layerNo) const;
    void Register(Ref<UILayer> layer, int layerNo);
    void OnLayerLoaded(Ref<UILayer> layer, int layerNo);

    std::map<int, Ref<UILayer>> m_LayerDic;
    std::map<int, Request> m_LayerRequestDic;
    Ref<GameObject> m_RootMain;
};

}  // namespace Fwk

/*
 * Keeps numbered canvases and puts UI elements on them, loading a layer when its number is first
 * asked for. Setup() takes up the layers already under the root, and Create() loads others from
 * one template; both end in Register(), which initializes a layer before m_LayerDic hands it out.
 * Calls that arrive during a load wait in m_LayerRequestDic until OnLayerLoaded() runs them.
 */
#include "framework/ui_system/ui_layer.h"

#include "engine/canvas/canvas.h"
#include "engine/core/asset_requests.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "framework/ui_system/ui_organizer.h"

namespace Fwk {
namespace {

const AssetAddress LAYER_PATH = AssetAddress::Of<Template>("Prefabs/Fwk/UISystem/Canvas");
constexpr int FIRST_SORTING_ORDER = 200;

// Joins all digits in the name: "Layer_12" gives 12, "A1_B2" also gives 12, and a name without
// digits gives 0.
int NumberInName(std::string_view name) {
    int number = 0;
    for (const char c : name) {
        if (c >= '0' && c <= '9') number = number * 10 + (c - '0');
    }
    return number;
}

}  // namespace

REGISTER(UILayer);
REGISTER(UILayerOrganizer);

ResourceHandlePtr UILayer::Create(Ref<GameObject> parent, Callback<Ref<UILayer>> onFinish) {
    const auto onLoaded = [onFinish](Ref<GameObject> object) {
        if (const Ref<UILayer> layer = object->GetComponent<UILayer>()) onFinish(layer);
    };
    return ResourceOrganizer::Load<GameObject>(LAYER_PATH, parent->transform(), Unowned(onLoaded),
                                               ResourceOrganizer::MANAGED_LEVEL::GLOBAL);
}

void UILayer::Initialize(Ref<Camera> camera, int layerNo) {
    m_Canvas = GetComponent<Canvas>();
    m_CanvasRectTransform = GetComponent<RectTransform>();
    m_PanelRectTransform = m_Panel->GetComponent<RectTransform>();
    m_Canvas->SetCamera(camera);
    m_Canvas->SetPlaneDistance(layerNo == UILayerOrganizer::UnderUI3D ? 2.0f : 1.0f);
    // Layer 3 gets order 203, so a higher layer number sorts above a lower one.
    m_Canvas->SetSortingOrder(FIRST_SORTING_ORDER + layerNo);
    if (layerNo == UILayerOrganizer::SportsPauseWindow) m_Canvas->SetMatchWidthOrHeight(1);
}

void UILayer::Add(Ref<UIBase> ui) {
    m_list.push_back(ui);
}

void UILayer::Remove(const Ref<UIBase>& ui) {
    // Add() lets duplicates in, and this takes out all of them.
    std::erase(m_list, ui);
}

void UILayerOrganizer::Setup() {
    for (const Ref<UILayer>& layer : m_RootMain->GetComponentsInChildren<UILayer>()) {
        const int layerNo = NumberInName(layer->name());
        // Leaves out the root itself, and of two layers with the same number keeps the first.
        if (layer->gameObject() != m_RootMain && !Find(layerNo)) Register(layer, layerNo);
    }
}

void UILayerOrganizer::Create(int layerNo, Callback<> callback) {
    // The callback runs inside this call if the layer exists, and otherwise only after the load,
    // so callers must cope with both.
    if (Find(layerNo)) return callback();
    Request& request = m_LayerRequestDic[layerNo];
    request.waiting.push_back(std::move(callback));
    // One load serves all who wait: three calls for layer 5 during its load queue three callbacks
    // behind a single handle.
    if (!request.handle) {
        request.handle = UILayer::Create(
            m_RootMain, Bind(this, [this, layerNo](Ref<UILayer> layer) { OnLayerLoaded(layer, layerNo); }));
    }
}

void UILayerOrganizer::Set(Ref<UIBase> add, int layerNo, Callback<> callback, bool isPanel) {
    Create(layerNo, Bind(add, [=, this] {
               // Looked up only now, since the layer may not have existed when Set() was called;
               // Register() comes before the waiting callbacks.
               const Ref<UILayer> layer = Find(layerNo);
               add->transform()->SetParent(isPanel ? layer->Panel()->transform() : layer->transform(), Keep::LocalPose);
               callback();
           }));
}

Ref<GameObject> UILayerOrganizer::GetLayerObject(int layerNo) const {
    const Ref<UILayer> layer = Find(layerNo);
    return layer ? layer->gameObject() : nullptr;
}

Ref<Canvas> UILayerOrganizer::GetLayerCanvas(int layerNo) const {
    const Ref<UILayer> layer = Find(layerNo);
    return layer ? layer->canvas() : nullptr;
}

Ref<RectTransform> UILayerOrganizer::GetLayerCanvasRecttransform(int layerNo) const {
    const Ref<UILayer> layer = Find(layerNo);
    // This is the rect of the panel inside the canvas, or null until the layer is registered.
    return layer ? layer->PanelRectTransform() : nullptr;
}

void UILayerOrganizer::SetActiveLayer(bool active) {
    for (const auto& [layerNo, layer] : m_LayerDic) layer->gameObject()->SetActive(active);
}

void UILayerOrganizer::SetActiveLayer(bool active, const std::vector<int>& layers) {
    for (const int layerNo : layers) {
        if (const Ref<GameObject> object = GetLayerObject(layerNo)) object->SetActive(active);
    }
}

Ref<UILayer> UILayerOrganizer::Find(int layerNo) const {
    const auto found = m_LayerDic.find(layerNo);
    return found == m_LayerDic.end() ? nullptr : found->second;
}

void UILayerOrganizer::Register(Ref<UILayer> layer, int layerNo) {
    layer->Initialize(UIOrganizer::instance().uiCamera(), layerNo);
    m_LayerDic[layerNo] = layer;
}

void UILayerOrganizer::OnLayerLoaded(Ref<UILayer> layer, int layerNo) {
    layer->gameObject()->SetName(fmt::format("Layer_{}", layerNo));
    Register(layer, layerNo);
    // The layer is registered by now, so a callback that calls Create() or Set() for it is served
    // at once, and the finished request is already out of the map.
    const auto request = m_LayerRequestDic.extract(layerNo);
    for (const Callback<>& callback : request.mapped().waiting) RunGuarded(this, callback);
}

}  // namespace Fwk

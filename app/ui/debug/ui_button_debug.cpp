#include "app/ui/debug/ui_button_debug.h"

#include "engine/canvas/canvas.h"

namespace App::UI::Debug {

REGISTER(UIButtonDebug);

Fwk::ResourceHandlePtr DebugUIOrganizer::Create(Callback<Ref<UIButtonDebug>> onCreated,
                                                Fwk::UIRoot::RootLayer rootLayer) {
    return Fwk::UIOrganizer::CreateUI<UIButtonDebug>("Prefabs/UI/Debug/ButtonDebug", std::move(onCreated), rootLayer, 0,
                                                     Fwk::UIOrganizer::Level::SEQUENCE);
}

Vec2 DebugUIOrganizer::GetDebugScreenSize() {
    return Fwk::UIRoot::instance()
        .GetRoot(Fwk::UIRoot::RootLayer::Debug)
        ->GetComponent<Canvas>()
        ->referenceResolution();
}

}  // namespace App::UI::Debug

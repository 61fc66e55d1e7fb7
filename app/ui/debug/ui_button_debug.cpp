/*
 * Creates debug buttons through the UI organizer and reports the resolution within which they are
 * laid out.
 */
#include "app/ui/debug/ui_button_debug.h"

#include "engine/canvas/canvas.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"

namespace App::UI::Debug {

namespace {

const AssetAddress BUTTON_DEBUG_PATH = AssetAddress::Of<Template>("Prefabs/UI/Debug/ButtonDebug");

}  // namespace

REGISTER(UIButtonDebug);

Fwk::ResourceHandlePtr DebugUIOrganizer::Create(Callback<Ref<UIButtonDebug>> onCreated,
                                                Fwk::UIRoot::RootLayer rootLayer) {
    // The button itself arrives through `onCreated`; the caller gets only the resource handle
    // back.
    return Fwk::UIOrganizer::CreateUI<UIButtonDebug>(BUTTON_DEBUG_PATH, std::move(onCreated), rootLayer, 0,
                                                     Fwk::UIOrganizer::Level::SEQUENCE);
}

Vec2 DebugUIOrganizer::GetDebugScreenSize() {
    // Reads the canvas of the Debug layer, whichever layer a button was created in.
    return Fwk::UIRoot::instance()
        .GetRoot(Fwk::UIRoot::RootLayer::Debug)
        ->GetComponent<Canvas>()
        ->referenceResolution();
}

}  // namespace App::UI::Debug

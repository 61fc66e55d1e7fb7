/*
 * Polls the back key once a tick through a hook and passes a press to the entry that the register
 * ranks first. The module enabled last is the one that runs, and only while it is active.
 */
#include "framework/ui_system/custom_input_module.h"

#include "engine/canvas/event_system.h"
#include "engine/platform/input.h"
#include "framework/ui_system/back_key.h"

namespace Fwk {
namespace {

Ref<CustomInputModule> s_Current;

void ProcessCurrent() {
    if (s_Current && s_Current->activeAndEnabled()) RunGuarded(s_Current.get(), [] { s_Current->Process(); });
}

const TickHook s_Hook(TickStep::UiEvents, ProcessCurrent, -1);

bool IsUncovered(const BackKeyEntry& entry) {
    const std::vector<Ref<GameObject>> hits = EventSystem::RaycastAll(entry.screenPosition());
    // Only the topmost hit counts, so anything drawn over the graphic's centre that takes hits
    // blocks the key.
    return !hits.empty() && hits.front() == entry.targetGraphicObject();
}

}  // namespace

REGISTER(CustomInputModule);

void CustomInputModule::OnEnable() {
    s_Current = this;
    SetMaxTouchPointerID(m_maxTouchPointerID);
}

void CustomInputModule::SetMaxTouchPointerID(int num) {
    m_maxTouchPointerID = std::max(num, DEFAULT_MAX_TOUCH_POINTER_ID);
    EventSystem::SetFingerLimit(m_maxTouchPointerID);
}

void CustomInputModule::Process() {
    if (!Input::backPressed() || !EventSystem::isDelivering()) return;
    BackKeyRegister& entries = BackKeyRegister::instance();
    const Ref<BackKeyEntry> entry = entries.isInvalid() ? nullptr : entries.FindFirstTargetObject();
    if (!entry) return s_OnBackKeyUnused();
    // A covered entry swallows the press: neither the next entry nor `s_OnBackKeyUnused` gets it.
    if (!entry->ignoreRaycast() && !IsUncovered(*entry)) return;

    EventSystem::SkipTouchesOfThisTick();
    const Vec2 position = entry->screenPosition();
    entry->OnBackKey({.position = position, .pressPosition = position});
}

}  // namespace Fwk

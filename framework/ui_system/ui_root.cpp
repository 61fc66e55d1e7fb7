/*
 * Indexes the fixed UI roots by object name when the singleton is created, and switches activity
 * or raycast blocking for all of them at once.
 */
#include "framework/ui_system/ui_root.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"

namespace Fwk {

REGISTER(UIRoot);

void UIRoot::OnCreateSingleton() {
    for (const Ref<GameObject>& root : m_Roots) {
        // If two roots share a name, emplace keeps the first.
        if (root) m_Dictionary.emplace(root->name(), root);
    }
}

Ref<GameObject> UIRoot::FindRoot(std::string_view name) const {
    const auto found = m_Dictionary.find(name);
    return found == m_Dictionary.end() ? nullptr : found->second;
}

void UIRoot::SetActiveAll(bool value) {
    for (const Ref<GameObject>& root : m_Roots) root->SetActive(value);
}

void UIRoot::SetBlocksRaycastsAll(bool active) {
    for (const Ref<GameObject>& root : m_Roots) {
        // Roots without a CanvasGroup are left as they are.
        if (const Ref<CanvasGroup> group = root->GetComponent<CanvasGroup>()) group->SetBlocksRaycasts(active);
    }
}

}  // namespace Fwk

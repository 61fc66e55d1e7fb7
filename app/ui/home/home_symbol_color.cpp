/*
 * Chooses a symbol's colour by kind and variant, and paints it once on the symbol's images.
 */
#include "app/ui/home/home_symbol_color.h"

#include "app/ui/home/ui_home_symbol.h"

namespace App::UI::Home {

REGISTER(HomeSymbolColorSetting);
REGISTER(HomeSymbolColorChange);

Color HomeSymbolColorSetting::GetColor(int index, ColorType colorType) const {
    const bool first = colorType == ColorType::Type1;
    switch (index) {
        case Normal: return first ? colorNormal : colorNormal2;
        case Boss: return first ? colorBoss : colorBoss2;
        case Quest: return first ? colorQuest : colorQuest2;
        default: return {0, 1, 0, 1};
    }
}

void HomeSymbolColorChange::OnUpdate() {
    if (!root || root->stageAndQuestId() == 0) return;
    // Updates repeat only until the symbol has a nonzero slot; disabling here makes this the
    // single pass.
    SetEnabled(false);
    const Color color = root->GetSymbolColor(colorType);
    // Inactive images are included because no later pass would reach them.
    for (const Ref<Image>& image : GetComponentsInChildren<Image>(Inactive::Include)) image->SetColor(color);
}

}  // namespace App::UI::Home

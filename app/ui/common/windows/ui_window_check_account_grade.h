/*
 * Declares a window that shows one text, chosen by id, and hands its yes button on to a callback.
 */
#pragma once

#include "app/ui/common/ui_element.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"

namespace App::UI::Common {

/// Says that a stage needs a higher account grade.
class UIWindowCheckAccountGradeController : public UIBase {
    REFLECT(UIWindowCheckAccountGradeController, UIBase, FIELDS(m_TextMain), METHODS(OnClickButtonYes))

public:
    static inline const AssetAddress PATH = AssetAddress::Of<Template>("Prefabs/UI/Common/UIWindowCheckAccountGrade");

    Callback<> onClickButtonYes;

    void SetTextId(int textId) { m_TextMain->SetText(GetText(textId)); }

private:
    // HandleClick does not reopen the click gate, so the callback has to open or close something
    // or change the screen.
    void OnClickButtonYes() { HandleClick(UISound::Decide, onClickButtonYes); }

    Ref<Label> m_TextMain;
};

}  // namespace App::UI::Common

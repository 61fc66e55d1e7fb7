#pragma once

#include "framework/prelude.h"

namespace App::UI::Home {

class UIHomeSymbolController;

/// Two colours for each kind of symbol.
class HomeSymbolColorSetting : public Asset {
    REFLECT(HomeSymbolColorSetting, Asset,
            FIELDS(colorNormal, colorBoss, colorQuest, colorNormal2, colorBoss2, colorQuest2))

public:
    enum class ColorType { Type1, Type2 };
    enum Kind : int { Normal, Boss, Quest };

    /// Pure green for an index that is no `Kind`.
    Color GetColor(int index, ColorType colorType) const;

    Color colorNormal, colorBoss, colorQuest;
    Color colorNormal2, colorBoss2, colorQuest2;
};

/// Paints the images on and below its object in a colour of their symbol, once that has its slot.
class HomeSymbolColorChange : public Component {
    REFLECT(HomeSymbolColorChange, Component, FIELDS(root, colorType))

public:
    Ref<UIHomeSymbolController> root;
    HomeSymbolColorSetting::ColorType colorType = HomeSymbolColorSetting::ColorType::Type1;

private:
    void OnUpdate() override;
};

}  // namespace App::UI::Home

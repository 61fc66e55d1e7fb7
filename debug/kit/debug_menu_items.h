#pragma once

#include "framework/prelude.h"

namespace Engine {
class RectTransform;
class Selectable;
class ToggleGroup;
}  // namespace Engine

namespace Fwk::Graphics::UI {
class WrapContent;
}

namespace Fwk::DebugMenu {

/// Something on a page of the debug menu.
class MenuItem : public Trackable {
public:
    /// Places the item at the position, and moves the position down past it.
    virtual void Operate(Vec2& anchoredPosition) = 0;
};

/// A visible copy of one of the menu's templates, whose first label shows its name.
class ItemControl : public MenuItem {
public:
    ItemControl(GameObject& source, Ref<RectTransform> parent, const std::string& displayName);

    void Operate(Vec2& anchoredPosition) override;
    Ref<GameObject> gameObject() const;

protected:
    Ref<RectTransform> m_RectTransform;
};

class ItemButton : public ItemControl {
public:
    using ItemControl::ItemControl;
    void Connect(Callback<> onClick);
};

/// Acts on every frame that a finger holds its button down, the frame of the press included, and not after the
/// finger slides off or lets go.
class HoldRepeater : public Component {
    REFLECT(HoldRepeater, Component)

public:
    Callback<> onHold;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Selectable> m_Button;
};

/// A button that acts while it is held, not when it is tapped.
class ItemRepeatButton : public ItemControl {
public:
    using ItemControl::ItemControl;
    void Connect(Callback<> onHold);
};

class ItemToggle : public ItemControl {
public:
    using ItemControl::ItemControl;
    void Connect(Callback<bool> onClick, bool initialValue, bool initialCall);
};

class ItemSlider : public ItemControl {
public:
    using ItemControl::ItemControl;
    void SetRange(float minValue, float maxValue, bool wholeNumbers);
    void Connect(Callback<float> onValueChanged, Delegate<std::string(float)> replaceText, float initialValue,
                 bool initialCall);

private:
    void ShowValue(const std::string& text);
    std::string Format(float value) const;

    bool m_WholeNumbers = false;
};

class ItemSpace : public MenuItem {
public:
    explicit ItemSpace(float space) : m_Space(space) {}
    void Operate(Vec2& anchoredPosition) override { anchoredPosition.y -= m_Space; }

private:
    float m_Space = 0.0f;
};

/// A scrolling list of buttons.
class RootListGroup : public ItemControl {
public:
    static constexpr float ScrollBarWidth = 20.0f;

    using ItemControl::ItemControl;
    void SetSize(float width, float height, float itemHeight);
    /// `onClick` gets the name.
    void AddButton(const std::string& displayName, Callback<const std::string&> onClick);

private:
    struct Item {
        std::string displayName;
        Callback<const std::string&> onClick;
    };

    void BindRow(Ref<GameObject> row, int index);

    Ref<Graphics::UI::WrapContent> m_WrapContent;
    std::vector<Item> m_ItemList;
};

/// Items one below another, on an object of their own that covers its parent.
class ItemColumn : public MenuItem {
public:
    ItemColumn(const std::string& name, Ref<RectTransform> parent);
    ~ItemColumn() override;

    void Operate(Vec2& anchoredPosition) override;
    Ref<RectTransform> rectTransform() const { return m_RectTransform; }

    template <class Item, class... Args>
    Item& Add(Args&&... args) {
        return static_cast<Item&>(*m_MenuItemList.emplace_back(std::make_unique<Item>(std::forward<Args>(args)...)));
    }

private:
    Ref<RectTransform> m_RectTransform;
    std::vector<std::unique_ptr<MenuItem>> m_MenuItemList;
};

/// Toggles of which at most one is on.
class RootToggleGroup : public ItemColumn {
public:
    RootToggleGroup(const std::string& name, Ref<RectTransform> parent, Ref<GameObject> toggleTemplate, Color color);

    Ref<GameObject> AddToggle(const std::string& displayName, Callback<bool> onClick, bool initialValue = false,
                              bool initialCall = false);

private:
    Ref<GameObject> m_ToggleTemplate;
    Color m_Color;
    Ref<ToggleGroup> m_ToggleGroup;
};

/// A page.
class RootContent : public ItemColumn {
public:
    RootContent(const std::string& name, Ref<RectTransform> parent) : ItemColumn(name, parent), m_Name(name) {}

    const std::string& name() const { return m_Name; }

private:
    std::string m_Name;
};

}  // namespace Fwk::DebugMenu

/*
 * Wraps clones of the debug menu's template objects as items that can be stacked on a page. Layout
 * is one pass: a position travels by reference from item to item, and each places itself there and
 * lowers y. A column hands the same position on to its own items, so a nested group simply
 * continues the stack. A control's constructor names and shows the clone, and a separate
 * connecting step then sets its starting value and subscribes the callbacks.
 */
#include "debug/kit/debug_menu_items.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "framework/ui_system/graphics/wrap_content.h"

namespace Fwk::DebugMenu {
namespace {

template <class T>
Ref<T> PartOf(const Component& root) {
    return root.GetComponentInChildren<T>(Inactive::Include);
}

}  // namespace

ItemControl::ItemControl(GameObject& source, Ref<RectTransform> parent, const std::string& displayName)
    : m_RectTransform(source.Clone(parent)->GetComponent<RectTransform>()) {
    gameObject()->SetName(displayName);
    gameObject()->SetActive(true);
    PartOf<Label>(*m_RectTransform)->SetText(displayName);
}

// Up is positive, so moving down subtracts: an item 50 high placed at y = -30 leaves the position
// at -80 for the next one.
void ItemControl::Operate(Vec2& anchoredPosition) {
    m_RectTransform->SetAnchoredPosition(anchoredPosition);
    anchoredPosition.y -= m_RectTransform->size().y;
}

Ref<GameObject> ItemControl::gameObject() const {
    return m_RectTransform->gameObject();
}

void ItemButton::Connect(Callback<> onClick) {
    PartOf<Button>(*m_RectTransform)->onClick += std::move(onClick);
}

REGISTER(HoldRepeater);

void HoldRepeater::OnCreate() {
    m_Button = GetComponentInChildren<Selectable>(Inactive::Include);
}

void HoldRepeater::OnUpdate() {
    if (m_Button && m_Button->state() == Selectable::State::Pressed) onHold();
}

void ItemRepeatButton::Connect(Callback<> onHold) {
    gameObject()->AddComponent<HoldRepeater>()->onHold = std::move(onHold);
}

// The value is set before `onClick` is subscribed, so setting it cannot reach the callback.
// `initialCall` alone decides whether `onClick` hears of the first value.
void ItemToggle::Connect(Callback<bool> onClick, bool initialValue, bool initialCall) {
    const Ref<Toggle> toggle = PartOf<Toggle>(*m_RectTransform);
    toggle->SetIsOn(initialValue);
    toggle->onValueChanged += onClick;
    if (initialCall) onClick(initialValue);
}

void ItemSlider::SetRange(float minValue, float maxValue, bool wholeNumbers) {
    const Ref<Slider> slider = PartOf<Slider>(*m_RectTransform);
    m_WholeNumbers = wholeNumbers;
    slider->SetWholeNumbers(wholeNumbers);
    slider->SetRange(minValue, maxValue);
}

// Call `SetRange` first, because `Format` reads the whole-number flag stored there. The text is
// made from the value read back from the slider, not from `initialValue`, so it agrees with what
// the slider holds.
void ItemSlider::Connect(Callback<float> onValueChanged, Delegate<std::string(float)> replaceText, float initialValue,
                         bool initialCall) {
    const Ref<Slider> slider = PartOf<Slider>(*m_RectTransform);
    slider->SetValue(initialValue);
    ShowValue(replaceText ? replaceText(slider->value()) : Format(slider->value()));

    const Callback<float> show =
        Bind(this, [this, replaceText](float value) { ShowValue(replaceText ? replaceText(value) : Format(value)); });
    slider->onValueChanged += onValueChanged;
    slider->onValueChanged += show;
    // Raising the slider's own event runs both the caller's callback and the label update.
    if (initialCall) slider->onValueChanged(slider->value());
}

void ItemSlider::ShowValue(const std::string& text) {
    m_RectTransform->GetComponentsInChildren<Label>(Inactive::Include).at(1)->SetText(text);
}

// 0.5 reads "0.500"; in whole-number mode 3 reads "3".
std::string ItemSlider::Format(float value) const {
    return fmt::format("{:.{}f}", value, m_WholeNumbers ? 0 : 3);
}

// Must run before `AddButton`, which uses the `m_WrapContent` found here, and once per list, since
// each call subscribes `BindRow` again.
void RootListGroup::SetSize(float width, float height, float itemHeight) {
    m_RectTransform->SetSizeDelta({width, height});
    const Ref<Transform> content = m_RectTransform->Find("Viewport/Content");
    const Ref<RectTransform> row = content->Find("ItemTemplate").As<RectTransform>();
    // Leaves room for the scroll bar: a list 300 wide gets rows 280 wide.
    row->SetSizeDelta({width - ScrollBarWidth, itemHeight});
    row->gameObject()->SetActive(false);

    m_WrapContent = content->GetComponent<Graphics::UI::WrapContent>();
    m_WrapContent->onInitializeItem() +=
        Bind(this, [this](Ref<RectTransform> item, int, int index) { BindRow(item->gameObject(), index); });
}

void RootListGroup::AddButton(const std::string& displayName, Callback<const std::string&> onClick) {
    // Stored before the resize, so that a row bound during it finds its item.
    m_ItemList.push_back({displayName, std::move(onClick)});
    m_WrapContent->Resize(static_cast<int>(m_ItemList.size()));
}

void RootListGroup::BindRow(Ref<GameObject> row, int index) {
    if (index < 0 || index >= std::ssize(m_ItemList)) return;
    const Item& item = m_ItemList[index];
    const Ref<Button> button = PartOf<Button>(*row->transform());
    // A row can be bound more than once, so the old handler goes first; otherwise one tap would
    // also run the earlier item's callback.
    button->onClick.Clear();
    // Captures a copy of the item, since a reference into `m_ItemList` would dangle once the
    // vector grows.
    button->onClick += Bind(this, [item] { item.onClick(item.displayName); });
    PartOf<Label>(*row->transform())->SetText(item.displayName);
}

ItemColumn::ItemColumn(const std::string& name, Ref<RectTransform> parent)
    : m_RectTransform(GameObject::Create<RectTransform>(name, parent)->GetComponent<RectTransform>()) {
    m_RectTransform->SetAnchors(Vec2(0), Vec2(1));
    m_RectTransform->SetSizeDelta(Vec2(0));
}

// Controls have no destructor that removes their objects, so those parented to this column go when
// its object is destroyed.
ItemColumn::~ItemColumn() {
    if (m_RectTransform) Destroy(m_RectTransform->gameObject());
}

void ItemColumn::Operate(Vec2& anchoredPosition) {
    for (const auto& item : m_MenuItemList) item->Operate(anchoredPosition);
}

RootToggleGroup::RootToggleGroup(const std::string& name, Ref<RectTransform> parent, Ref<GameObject> toggleTemplate,
                                 Color color)
    : ItemColumn(name, parent),
      m_ToggleTemplate(toggleTemplate),
      m_Color(color),
      m_ToggleGroup(rectTransform()->gameObject()->AddComponent<ToggleGroup>()) {}

Ref<GameObject> RootToggleGroup::AddToggle(const std::string& displayName, Callback<bool> onClick, bool initialValue,
                                           bool initialCall) {
    if (!m_ToggleTemplate) return nullptr;
    ItemToggle& item = Add<ItemToggle>(*m_ToggleTemplate, rectTransform(), displayName);
    const Ref<GameObject> object = item.gameObject();
    // Joins the group before `Connect`, so that the initial value is set with the group already in
    // place.
    PartOf<Toggle>(*object->transform())->SetGroup(m_ToggleGroup);
    PartOf<Label>(*object->transform())->SetColor(m_Color);
    PartOf<Image>(*object->transform())->SetColor(m_Color);
    item.Connect(std::move(onClick), initialValue, initialCall);
    return object;
}

}  // namespace Fwk::DebugMenu

/*
 * Builds a debug menu of named pages and slides it open and shut. Each Add call finds its page or
 * creates it, then puts on it an item made from a template object. Every update first advances the
 * opening or closing phase, then runs the page at m_ContentIndex and fits the content to its
 * height. Just the page at that index is active, so whatever changes the list or the index has to
 * call ShowCurrentPage afterwards.
 */
#include "debug/kit/debug_menu.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace Fwk::DebugMenu {

REGISTER(Manager);

Ref<GameObject> Manager::AddButton(const std::string& groupName, const std::string& displayName, Callback<> onClick) {
    // The page is made before the template is checked, here and in the other Add functions. A
    // missing template therefore gives null but still leaves the page in the menu.
    RootContent& page = Page(groupName);
    if (!m_ButtonTemplate) return nullptr;
    auto& item = page.Add<ItemButton>(*m_ButtonTemplate, page.rectTransform(), displayName);
    item.Connect(std::move(onClick));
    return item.gameObject();
}

Ref<GameObject> Manager::AddRepeatButton(const std::string& groupName, const std::string& displayName,
                                         Callback<> onHold) {
    RootContent& page = Page(groupName);
    if (!m_ButtonTemplate) return nullptr;
    auto& item = page.Add<ItemRepeatButton>(*m_ButtonTemplate, page.rectTransform(), displayName);
    item.Connect(std::move(onHold));
    return item.gameObject();
}

Ref<GameObject> Manager::AddToggle(const std::string& groupName, const std::string& displayName, Callback<bool> onClick,
                                   bool initialValue, bool initialCall) {
    RootContent& page = Page(groupName);
    if (!m_ToggleTemplate) return nullptr;
    auto& item = page.Add<ItemToggle>(*m_ToggleTemplate, page.rectTransform(), displayName);
    item.Connect(std::move(onClick), initialValue, initialCall);
    return item.gameObject();
}

Ref<GameObject> Manager::AddSlider(const std::string& groupName, const std::string& displayName,
                                   Callback<float> onValueChanged, float initialValue, float minValue, float maxValue,
                                   bool wholeNumbers, bool initialCall) {
    // Passes no text replacement; the overload below does the work for both.
    return AddSlider(groupName, displayName, std::move(onValueChanged), nullptr, initialValue, minValue, maxValue,
                     wholeNumbers, initialCall);
}

Ref<GameObject> Manager::AddSlider(const std::string& groupName, const std::string& displayName,
                                   Callback<float> onValueChanged, Delegate<std::string(float)> replaceText,
                                   float initialValue, float minValue, float maxValue, bool wholeNumbers,
                                   bool initialCall) {
    RootContent& page = Page(groupName);
    if (!m_SliderTemplate) return nullptr;
    auto& item = page.Add<ItemSlider>(*m_SliderTemplate, page.rectTransform(), displayName);
    // The range is set before Connect hands over the initial value, so that the value meets the
    // range it was given for.
    item.SetRange(minValue, maxValue, wholeNumbers);
    item.Connect(std::move(onValueChanged), std::move(replaceText), initialValue, initialCall);
    return item.gameObject();
}

void Manager::AddSpace(const std::string& groupName, float space) {
    Page(groupName).Add<ItemSpace>(space);
}

Ref<RootListGroup> Manager::AddListGroup(const std::string& groupName, const std::string& displayName, float width,
                                         float height, float itemHeight) {
    RootContent& page = Page(groupName);
    if (!m_ListTemplate) return nullptr;
    auto& list = page.Add<RootListGroup>(*m_ListTemplate, page.rectTransform(), displayName);
    list.SetSize(width, height, itemHeight);
    return &list;
}

Ref<RootToggleGroup> Manager::AddToggleGroup(const std::string& groupName, const std::string& displayName,
                                             Color color) {
    RootContent& page = Page(groupName);
    // Unlike the other items, the group is created even when the toggle template is null, and
    // receives it as it is.
    return &page.Add<RootToggleGroup>(displayName, page.rectTransform(), m_ToggleTemplate, color);
}

void Manager::Remove(const std::string& groupName) {
    std::erase_if(m_ContentList, [&](const auto& page) { return page->name() == groupName; });
    // Removing the last of three pages while it is shown moves the index from 2 to 1. The inner
    // max keeps the upper bound at 0 when no page is left. An unknown name removes nothing.
    m_ContentIndex = Clamp(m_ContentIndex, 0, std::max(static_cast<int>(m_ContentList.size()) - 1, 0));
    ShowCurrentPage();
}

void Manager::ContentJump(const std::string& groupName) {
    const auto found = std::ranges::find(m_ContentList, groupName, &RootContent::name);
    // The jump is made as a relative turn, so it also scrolls back to the top: from page 2 to page
    // 0 is a turn of -2.
    if (found != m_ContentList.end()) Turn(static_cast<int>(found - m_ContentList.begin()) - m_ContentIndex);
}

void Manager::OnClickOpen() {
    // Accepted only at rest, so a click during a movement is ignored rather than reversing it.
    if (m_Phase == Phase::StandbyClose) m_Phase = Phase::PreMovingToOpen;
}

void Manager::OnClickClose() {
    if (m_Phase == Phase::StandbyOpen) m_Phase = Phase::PreMovingToClose;
}

// Works from any phase, and also finishes the normal closing movement.
void Manager::CloseImmediate() {
    m_ScrollRatio = 0.0f;
    m_Phase = Phase::StandbyClose;
    SetShown(false);
}

void Manager::SetDisplayNataDeCoco(bool display) {
    if (std::exchange(m_IsNataDeCocoEnable, display) == display) return;
    // Just the colour of the image changes: its alpha becomes 96/255, about 0.38, or 0. The button
    // object stays active.
    m_OpenButton->GetComponentInChildren<Image>()->SetColor(Color::Hex(0x202020, display ? 96.0f / 255 : 0.0f));
}

void Manager::OnCreateSingleton() {
    // The templates serve only as sources for items, so they are hidden themselves. Any of them
    // may be unset.
    for (const Ref<GameObject>& source : {m_SliderTemplate, m_ToggleTemplate, m_ListTemplate, m_ButtonTemplate}) {
        if (source) source->SetActive(false);
    }
    SetShown(!m_InitialHide);
}

void Manager::OnStart() {
    m_Phase = m_InitialHide ? Phase::StandbyClose : Phase::StandbyOpen;
    m_ScrollRatio = m_InitialHide ? 0.0f : 1.0f;
}

void Manager::OnUpdate() {
    // Runs even when there are no pages, so that an empty menu can still open and close.
    StepPhase();
    if (m_ContentList.empty()) return;
    RootContent& page = *m_ContentList.at(m_ContentIndex);
    m_TextTitle->SetText(page.name());
    Vec2 position{0};
    page.Operate(position);
    // Items are laid out downwards into negative y, so a page that ends at -340 gives a height of
    // 340.
    m_Content->SetSize(AXIS_Y, -position.y);
}

RootContent& Manager::Page(const std::string& groupName) {
    const auto found = std::ranges::find(m_ContentList, groupName, &RootContent::name);
    if (found != m_ContentList.end()) return **found;
    m_ContentList.push_back(std::make_unique<RootContent>(groupName, m_Content));
    ShowCurrentPage();
    // Pages are held by pointer, so this reference survives later additions to the list. It ends
    // when the page is removed.
    return *m_ContentList.back();
}

void Manager::StepPhase() {
    // Unscaled time lets the menu move while the game's time is stopped.
    const float step = Time::unscaledDeltaTime() * m_ScrollSpeed;
    switch (m_Phase) {
        case Phase::StandbyClose:
        case Phase::StandbyOpen: break;
        case Phase::PreMovingToClose: m_Phase = Phase::MovingToClose; break;
        case Phase::MovingToClose:
            m_ScrollRatio -= step;
            // The test is strict: with a step of 0.25 the ratio is exactly 0 after four updates,
            // and the fifth closes the menu. Opening by the same step is complete on the fourth.
            if (m_ScrollRatio < 0.0f) CloseImmediate();
            break;
        case Phase::PreMovingToOpen:
            // The content is activated one update before it starts to move.
            SetShown(true);
            m_Phase = Phase::MovingToOpen;
            break;
        case Phase::MovingToOpen:
            // The clamp gives exactly 1, which the comparison below relies on.
            m_ScrollRatio = std::min(m_ScrollRatio + step, 1.0f);
            if (m_ScrollRatio == 1.0f) m_Phase = Phase::StandbyOpen;
            break;
    }
}

void Manager::SetShown(bool shown) {
    m_Content->gameObject()->SetActive(shown);
    m_Frame->SetActive(shown);
}

void Manager::Turn(int pages) {
    if (m_ContentList.empty()) return;
    const int count = static_cast<int>(m_ContentList.size());
    // Adding the count keeps a backward turn from going negative, as % keeps the sign: from page 0
    // of 3, a turn of -1 gives 2. This holds for turns of up to one full round back.
    m_ContentIndex = (m_ContentIndex + pages + count) % count;
    m_Content->SetAnchoredPosition({m_Content->anchoredPosition().x, 0.0f});
    ShowCurrentPage();
}

void Manager::ShowCurrentPage() {
    for (int index = 0; index < std::ssize(m_ContentList); ++index) {
        m_ContentList[index]->rectTransform()->gameObject()->SetActive(index == m_ContentIndex);
    }
}

}  // namespace Fwk::DebugMenu

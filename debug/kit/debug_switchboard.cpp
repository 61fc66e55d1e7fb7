/*
 * Connects a set of live values to controls in the debug menu. Adding a switchboard takes
 * ownership of the values, then runs their build function with a short-lived page builder, whose
 * methods create controls with callbacks that write straight into the fields. The builder also
 * records in the values which pages were used, and removal takes those pages away before freeing
 * the fields.
 */
#include "debug/kit/debug_switchboard.h"

#include "engine/platform/preferences.h"

namespace Fwk::DebugMenu {

SwitchPage::SwitchPage(Manager* manager, SwitchboardValues& owner, std::string page)
    : m_Manager(manager), m_Owner(owner) {
    SetPage(std::move(page));
}

void SwitchPage::SetPage(std::string page) {
    m_Page = std::move(page);
    Uses(m_Page);
}

void SwitchPage::AlsoRemove(std::string page) {
    Uses(page);
}

// Lists a page once, in order of first use: using A, B, then A again leaves A, B, so removal asks
// for each page a single time.
void SwitchPage::Uses(const std::string& page) {
    if (std::ranges::find(m_Owner.pages, page) == m_Owner.pages.end()) m_Owner.pages.push_back(page);
}

// The callback holds a reference to the field, so the field must live at least as long as the
// owner it is bound to.
void SwitchPage::Toggle(const std::string& label, bool& value, bool initialCall) {
    if (m_Manager)
        m_Manager->AddToggle(m_Page, label, Bind(&m_Owner, [&value](bool on) { value = on; }), value, initialCall);
}

void SwitchPage::Toggle(const std::string& label, bool initialValue, Callback<bool> onChange, bool initialCall) {
    if (m_Manager) m_Manager->AddToggle(m_Page, label, std::move(onChange), initialValue, initialCall);
}

// The preference is read into the field even when there is no menu. A stored number other than 1
// counts as off.
void SwitchPage::StoredToggle(const std::string& label, bool& value, std::string key) {
    value = Preferences::GetInt(key, value ? 1 : 0) == 1;
    m_Stored.push_back({std::move(key), &value});
    Toggle(label, value);
}

void SwitchPage::Slider(const std::string& label, float& value, float minValue, float maxValue, bool initialCall) {
    if (!m_Manager) return;
    m_Manager->AddSlider(m_Page, label, Bind(&m_Owner, [&value](float chosen) { value = chosen; }), value, minValue,
                         maxValue, false, initialCall);
}

// The value passes through a float, which holds whole numbers exactly up to 16,777,216.
void SwitchPage::Slider(const std::string& label, int& value, int minValue, int maxValue, bool initialCall) {
    if (!m_Manager) return;
    const auto choose = [&value](float chosen) { value = static_cast<int>(chosen); };
    m_Manager->AddSlider(m_Page, label, Bind(&m_Owner, choose), static_cast<float>(value), static_cast<float>(minValue),
                         static_cast<float>(maxValue), true, initialCall);
}

void SwitchPage::Slider(const std::string& label, float initialValue, float minValue, float maxValue, bool wholeNumbers,
                        Callback<float> onChange) {
    if (m_Manager)
        m_Manager->AddSlider(m_Page, label, std::move(onChange), initialValue, minValue, maxValue, wholeNumbers);
}

void SwitchPage::Button(const std::string& label, Callback<> onClick) {
    if (m_Manager) m_Manager->AddButton(m_Page, label, std::move(onClick));
}

void SwitchPage::SaveButton(const std::string& label) {
    // Copies the list, because this builder is gone by the time of a click. Toggles stored after
    // this call are therefore not saved by this button, so add it after them.
    Button(label, Bind(&m_Owner, [stored = m_Stored] {
               for (const Stored& each : stored) Preferences::SetInt(each.key, *each.value ? 1 : 0);
               Preferences::TrySave();
           }));
}

void SwitchPage::Choice(const std::string& label, int& value, std::initializer_list<std::string_view> options,
                        Color color) {
    if (!m_Manager) return;
    const Ref<RootToggleGroup> group = m_Manager->AddToggleGroup(m_Page, label, color);
    if (!group) return;
    // An index outside the options falls back to the first: 5 with three options gives 0. The
    // initial call on that toggle then writes 0 into the field.
    const int chosen = value >= 0 && value < std::ssize(options) ? value : 0;
    int index = 0;
    for (const std::string_view option : options) {
        const auto choose = [&value, index](bool on) {
            // Off events are ignored, so it does not matter whether the old toggle's off or the
            // new one's on arrives first.
            if (on) value = index;
        };
        group->AddToggle(std::string(option), Bind(&m_Owner, choose), index == chosen, index == chosen);
        ++index;
    }
}

void SwitchPage::Space(float space) {
    if (m_Manager) m_Manager->AddSpace(m_Page, space);
}

void SwitchboardBase::Add(std::unique_ptr<SwitchboardValues> live, Build build) {
    if (m_Live) return;
    // Must precede the build, since the page and its callbacks refer to the values held here. The
    // build runs without a menu too, with a null manager.
    m_Live = std::move(live);
    SwitchPage page(Manager::isExistInstance() ? &Manager::instance() : nullptr, *m_Live, m_Page);
    build(*m_Live, page);
}

void SwitchboardBase::Remove() {
    if (!m_Live) return;
    if (Manager::isExistInstance()) {
        // Pages go last-used first, while the values that hold the list are still alive.
        for (const std::string& page : std::views::reverse(m_Live->pages)) Manager::instance().Remove(page);
    }
    m_Live.reset();
}

}  // namespace Fwk::DebugMenu

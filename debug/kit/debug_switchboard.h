#pragma once

#include "debug/kit/debug_menu.h"

namespace Fwk::DebugMenu {

class SwitchPage;

/// The live values of a switchboard, which its controls write.
struct SwitchboardValues : Trackable {
    /// The pages that the switchboard added, and removes.
    std::vector<std::string> pages;
};

/// Builds a switchboard's pages. Each control starts at its field's value and writes the field on every change, as
/// long as the values live. Without the debug menu it adds nothing, and the fields keep their initial values.
class SwitchPage {
public:
    SwitchPage(Manager* manager, SwitchboardValues& owner, std::string page);

    /// The menu, for controls of other kinds; null without one.
    Manager* manager() const { return m_Manager; }
    const std::string& page() const { return m_Page; }
    /// Later controls go to this page.
    void SetPage(std::string page);
    /// A page of another's that is removed with these, whether or not it exists then.
    void AlsoRemove(std::string page);

    /// What callbacks bind to, so that they do nothing once the values are gone.
    SwitchboardValues& owner() const { return m_Owner; }

    /// With `initialCall` the field is written with the control's value at once.
    void Toggle(const std::string& label, bool& value, bool initialCall = false);
    /// A switch that acts instead of setting a field, such as one that shows a window.
    void Toggle(const std::string& label, bool initialValue, Callback<bool> onChange, bool initialCall = false);
    /// A toggle that starts from the preference `key` (1 is on), or from the field's value while none is stored, and is
    /// stored by `SaveButton`.
    void StoredToggle(const std::string& label, bool& value, std::string key);
    void Slider(const std::string& label, float& value, float minValue, float maxValue, bool initialCall = false);
    /// Whole numbers, truncated toward zero.
    void Slider(const std::string& label, int& value, int minValue, int maxValue, bool initialCall = false);
    /// A slider that acts instead of setting a field.
    void Slider(const std::string& label, float initialValue, float minValue, float maxValue, bool wholeNumbers,
                Callback<float> onChange);
    void Button(const std::string& label, Callback<> onClick);
    /// Writes the stored toggles' values to their preferences.
    void SaveButton(const std::string& label);
    /// A group of toggles of which one is on: the one of `value`, or the first when it names none, which is called at
    /// once. Switching one on writes its index; switching one off writes nothing.
    void Choice(const std::string& label, int& value, std::initializer_list<std::string_view> options,
                Color color = COLOR_WHITE);
    void Space(float space);

private:
    struct Stored {
        std::string key;
        const bool* value = nullptr;
    };

    void Uses(const std::string& page);

    Manager* m_Manager = nullptr;
    SwitchboardValues& m_Owner;
    std::string m_Page;
    std::vector<Stored> m_Stored;
};

/// What `Switchboard` does whatever its values.
class SwitchboardBase {
public:
    explicit constexpr SwitchboardBase(const char* page) : m_Page(page) {}

    /// Whether the values are live, between `Add` and `Remove`.
    bool isPresent() const { return m_Live != nullptr; }
    /// Takes away the pages, when the menu exists, and forgets the live values. Does nothing while absent.
    void Remove();

protected:
    using Build = void (*)(SwitchboardValues& values, SwitchPage& page);

    /// Makes the values live, then builds the pages when the menu exists. Does nothing while present.
    void Add(std::unique_ptr<SwitchboardValues> live, Build build);
    SwitchboardValues* live() const { return m_Live.get(); }

private:
    const char* m_Page;
    std::unique_ptr<SwitchboardValues> m_Live;
};

/// A page of development switches that the game reads through `values()`. While it is absent the values are the
/// release ones: `Values::Release()` where it has one, else `Values{}`. `Add` makes live values from `Values{}`,
/// which `Values::Build(SwitchPage&)` lays out on the page. Values that outlive a removal are static members.
template <class Values>
class Switchboard : public SwitchboardBase {
public:
    using SwitchboardBase::SwitchboardBase;

    const Values& values() const { return isPresent() ? static_cast<const Live&>(*live()).values : ReleaseValues(); }
    void Add() { SwitchboardBase::Add(std::make_unique<Live>(), &BuildLive); }

    static const Values& ReleaseValues() {
        static const Values release = [] {
            if constexpr (requires { Values::Release(); }) {
                return Values::Release();
            } else {
                return Values{};
            }
        }();
        return release;
    }

private:
    struct Live : SwitchboardValues {
        Values values;
    };

    static void BuildLive(SwitchboardValues& live, SwitchPage& page) { static_cast<Live&>(live).values.Build(page); }
};

}  // namespace Fwk::DebugMenu

#pragma once

#include "app/data/alias/sports_alias.h"
#include "app/ui/sports/layout/sports_layout.h"
#include "app/ui/sports/sports_ui_organizer.h"

namespace App::Sports {

/// The base of an event's `<Module>UIOrganizer`: loads its HUD templates side by side, and releases them together.
class EventUIOrganizer : public Trackable {
public:
    /// Loads and readies the HUD; a play phase runs it with `Create`.
    virtual Task Initialize() { co_return; }
    /// Safe at any point of `Initialize`.
    virtual void Release();

    /// A sport's layout, "UILayout<Module>". Throws DataError when the table has none.
    static SportsUIResourceTable::ID GetLayoutId(SportsAlias::Id sportsId);

protected:
    /// Starts a load that puts the element's controller into `target`, which is a member of the organizer.
    template <class T>
    void CreateUI(SportsUIResourceTable::ID id, Ref<T>& target) {
        CreateUI(id, Bind(this, [&target](Ref<GameObject> object) { target = object->GetComponent<T>(); }));
    }
    void CreateUI(SportsUIResourceTable::ID id, Callback<Ref<GameObject>> onFinish);
    Task WaitCreation();

    /// The panel that opens a challenge letter or a battle of a chain: asked for, and once loaded put into the layout.
    void CreateOpeningInfo();
    void SetOpeningInfo(UI::Sports::Layout::UISportsLayout& layout) const;
    /// The running event's layout, "UILayout<Module>". Throws DataError when the table has none.
    static SportsUIResourceTable::ID GetLayoutId();

private:
    int m_RequestCreateCount = 0;
    int m_CompleteCreateCount = 0;
    std::vector<Fwk::ResourceHandlePtr> m_ResourceHandles;
    Ref<UI::Sports::Parts::UISportsChallengerInfoController> m_Challenger;
    Ref<UI::Sports::Parts::UISportsConsecutiveBattleInfoController> m_ConsecutiveBattle;
};

/// The HUD of an event whose layout is a `Layout`, with the panel that opens a challenge letter or a chain's battle.
/// An event that shows more overrides the two hooks.
template <class Layout>
class EventLayoutOrganizer : public EventUIOrganizer {
public:
    /// Loads the layout and what `OnCreateUI` asks for side by side, then readies them. Announcements start hidden.
    Task Initialize() override {
        CreateUI(GetLayoutId(), m_Layout);
        OnCreateUI();
        CreateOpeningInfo();
        co_await WaitCreation();
        m_Layout->SetActiveAnnounce(false);
        co_await OnInitializeUI();
        SetOpeningInfo(*m_Layout);
    }

    /// Empty until the layout has arrived.
    Ref<Layout> layout() const { return m_Layout; }

protected:
    /// Asks for further templates with `CreateUI`.
    virtual void OnCreateUI() {}
    /// Everything has arrived: gives the parts their first state.
    virtual Task OnInitializeUI() { co_return; }

    Ref<Layout> m_Layout;
};

}  // namespace App::Sports

#pragma once

#include "app/ui/sports/layout/sports_layout.h"
#include "app/ui/sports/sports_ui_organizer.h"

namespace App::Sports {

/// The base of an event's `<Module>UIOrganizer`: loads its HUD templates side by side, and releases them together.
class EventUIOrganizer : public Trackable {
public:
    virtual void Release();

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

private:
    int m_RequestCreateCount = 0;
    int m_CompleteCreateCount = 0;
    std::vector<Fwk::ResourceHandlePtr> m_ResourceHandles;
    Ref<UI::Sports::Parts::UISportsChallengerInfoController> m_Challenger;
    Ref<UI::Sports::Parts::UISportsConsecutiveBattleInfoController> m_ConsecutiveBattle;
};

}  // namespace App::Sports

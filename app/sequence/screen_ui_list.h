#pragma once

#include "engine/core/asset_requests.h"
#include "framework/ui_system/ui_organizer.h"

namespace App::Sequence {

/// The UI templates a screen creates for itself: each controller lands in its field once loaded, and every load
/// handle is released with the screen. A member of the screen, which owns the fields.
class ScreenUIList {
public:
    template <class T>
    void Create(Trackable& owner, Ref<T>& field, const AssetAddress& path, int layer) {
        m_Handles.push_back(Fwk::UIOrganizer::CreateUI<T>(path,
                                                          Bind(&owner,
                                                               [this, &field](Ref<T> created) {
                                                                   field = created;
                                                                   ++m_CreatedCount;
                                                               }),
                                                          layer));
    }

    bool isAllCreated() const { return m_CreatedCount == std::ssize(m_Handles); }
    void Release() {
        for (auto& handle : m_Handles) Fwk::UIOrganizer::ReleaseUI(handle);
        m_Handles.clear();
        m_CreatedCount = 0;
    }

private:
    std::vector<Fwk::ResourceHandlePtr> m_Handles;
    int m_CreatedCount = 0;
};

}  // namespace App::Sequence

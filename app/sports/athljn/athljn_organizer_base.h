#pragma once

#include "app/general/message_sender.h"
#include "framework/resource/resource_organizer.h"

namespace App::Sports::Athljn {

/// A part of the work's object that loads one data asset per stage variation, and hears the match's messages.
class AthljnOrganizerBase : public Component, public MessageReciever {
    REFLECT(AthljnOrganizerBase, Component)

public:
    virtual std::string GetSettingFileResourcePath(int /*variation*/) const { return {}; }
    virtual std::string GetSettingFileFullPath(int /*variation*/) const { return {}; }
    virtual std::string GetSettingDummyFilePath() const { return {}; }

protected:
    /// The variation's asset, or null when the variation has none: such a variation has no timings.
    template <class T>
    Task LoadDataModel(int variation, std::shared_ptr<T>& loaded) {
        loaded.reset();
        m_Loaded.reset();
        const std::string path = GetSettingFileResourcePath(variation);
        if (!Fwk::ResourceOrganizer::AddressableResourceExists<T>(path)) co_return;
        m_LoadHandle = Fwk::ResourceOrganizer::Load<T>(
            path, Bind(this, [this](std::shared_ptr<T> asset) { m_Loaded = std::move(asset); }));
        while (!m_LoadHandle->isDone()) co_await NextTick();
        loaded = std::dynamic_pointer_cast<T>(m_Loaded);
        m_Loaded.reset();
    }

    void OnDestroy() override {
        if (m_LoadHandle) Fwk::ResourceOrganizer::Unload(m_LoadHandle);
    }

private:
    std::shared_ptr<Asset> m_Loaded;
    Fwk::ResourceHandlePtr m_LoadHandle;
};

}  // namespace App::Sports::Athljn

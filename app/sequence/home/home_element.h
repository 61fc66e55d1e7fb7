#pragma once

#include "framework/ui_system/ui_organizer.h"

namespace App::Home {

/// One UI of the home screen together with its load. It is false until it has loaded, and again once destroyed.
template <class Controller>
class HomeElement : public Trackable {
public:
    using RootLayer = Fwk::UIRoot::RootLayer;

    void Create(const std::string& path, int layerNo, Callback<> onLoaded = {}, RootLayer root = RootLayer::Main) {
        const auto keep = [this, onLoaded](Ref<Controller> controller) {
            m_Controller = controller;
            onLoaded();
        };
        m_Handle = Fwk::UIOrganizer::CreateUI<Controller>(path, Bind(this, keep), root, layerNo,
                                                          Fwk::UIOrganizer::Level::SEQUENCE);
    }

    /// For a window, which stays out of sight until it is opened.
    void CreateHidden(const std::string& path, int layerNo, Callback<> onLoaded = {},
                      RootLayer root = RootLayer::Main) {
        const auto hide = [this, onLoaded] {
            m_Controller->SetActive(false);
            onLoaded();
        };
        Create(path, layerNo, Bind(this, hide), root);
    }

    void Destroy() {
        Fwk::UIOrganizer::ReleaseUI(m_Handle);
        m_Controller = nullptr;
    }

    explicit operator bool() const { return bool(m_Controller); }
    Controller* operator->() const { return &*m_Controller; }

private:
    Ref<Controller> m_Controller;
    Fwk::ResourceHandlePtr m_Handle;
};

}  // namespace App::Home

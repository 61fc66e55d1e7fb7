#pragma once

#include "app/general/screen_base.h"
#include "framework/resource/resource_handle.h"

namespace App::Sequence {

/// Plays the opening story over the harbour.
class StartupStory : public ScreenBase {
    REFLECT(StartupStory, ScreenBase)

private:
    void OnCreate() override;
    void OnDestroy() override;
    Task Setup() override;

    Color m_BackgroundColorBack;
    Fwk::ResourceHandlePtr m_ViewResourceHandle;
};

}  // namespace App::Sequence

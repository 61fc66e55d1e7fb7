#pragma once

#include "app/general/screen_base.h"

namespace App::Sequence {

/// The first screen, once a run: prepares what must exist before any data is read.
class Boot : public ScreenBase {
    REFLECT(Boot, ScreenBase)

public:
    using DebugStep = Task (*)();

    /// A program that has debug tools sets these to what makes them.
    static inline DebugStep CreateDebugMenu = nullptr, CreateReleasePlusMenu = nullptr, CreateDebugSystem = nullptr;

private:
    void OnCreate() override;
    Task Setup() override;
    Task LoadShaderCache();
    static void SetNetworkServer();
    static void ChangeSequence();

    bool m_IsShaderCacheLoaded = false;
};

}  // namespace App::Sequence

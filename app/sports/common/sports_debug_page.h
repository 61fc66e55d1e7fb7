#pragma once

#include "debug/kit/debug_switchboard.h"

namespace App::Sports {

/// Whether this build adds the events' debug pages: a development build does, a release never.
bool IsDebugPageBuild();

/// An event's page of development switches (see `Fwk::DebugMenu::Switchboard`). Its play phase calls
/// `AddDebugMenu` as it starts and `RemoveDebugMenu` as it ends; only a development build adds it, so a release
/// reads the release values throughout.
///
///     struct SpoclnDebugSwitches {
///         bool noStaminaDecrease = false;
///         float holdAdjustAngle = 25;
///         static SpoclnDebugSwitches Release() { return {.holdAdjustAngle = 45}; }
///         void Build(DebugMenu::SwitchPage& page) { page.Toggle("スタミナ減少なし", noStaminaDecrease, true); ... }
///     };
///     constinit SportsDebugPage<SpoclnDebugSwitches> s_Page("Spocln");
template <class Values>
class SportsDebugPage : public DebugMenu::Switchboard<Values> {
public:
    using DebugMenu::Switchboard<Values>::Switchboard;

    void AddDebugMenu() {
        if (IsDebugPageBuild()) this->Add();
    }
    void RemoveDebugMenu() { this->Remove(); }
};

}  // namespace App::Sports

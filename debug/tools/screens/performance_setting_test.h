#pragma once

#include "debug/tools/screens/menu_screen.h"

namespace App::Sequence {

/// Switches the graphics quality and the frame rate. Both are the player's own settings, and outlast the screen.
class PerformanceSettingTest : public MenuScreen {
    REFLECT(PerformanceSettingTest, ScreenBase)

public:
    static constexpr const char* TAB_NAME_MAIN = "クオリティ設定";

    PerformanceSettingTest() : MenuScreen(TAB_NAME_MAIN) {}

    /// Warms the shared shaders up for the chosen quality.
    void Close() override;
    bool IsFinalized() override { return m_Finalized; }

private:
    void AddPage() override;

    bool m_Finalized = false;
};

}  // namespace App::Sequence

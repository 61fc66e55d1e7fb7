#pragma once

#include "debug/tools/screens/menu_screen.h"

namespace App::Sequence {

/// Switches the graphics quality and the frame rate. Both are the player's own settings, and outlast the screen.
/// Two further pages list every value of the preset in effect.
class PerformanceSettingTest : public MenuScreen {
    REFLECT(PerformanceSettingTest, ScreenBase)

public:
    static constexpr const char* TAB_NAME_MAIN = "クオリティ設定";
    static constexpr const char* TAB_NAME_DETAIL1 = "クオリティ詳細1";
    static constexpr const char* TAB_NAME_DETAIL2 = "クオリティ詳細2";

    PerformanceSettingTest() : MenuScreen(TAB_NAME_MAIN) {}

    /// Warms the shared shaders up for the chosen quality.
    void Close() override;
    bool IsFinalized() override { return m_Finalized; }

private:
    void AddPage() override;
    void RemovePages() override;
    void AddDetailPages();
    /// Writes each value as the preset now has it; one that the preset takes from the defaults has no mark.
    void ShowDetails();
    void ChangeLevel(float level);
    void ChangeFrameRate(bool isLow);

    bool m_Finalized = false;
    /// One for each value of a preset, in the order of its fields.
    std::vector<Ref<Label>> m_DetailTexts;
};

}  // namespace App::Sequence

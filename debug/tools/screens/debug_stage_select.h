#pragma once

#include "app/data/alias/character_alias.h"
#include "app/data/alias/sports_alias.h"
#include "debug/tools/screens/menu_screen.h"

namespace App::Sequence {

/// Leads to the before-match screen of any normal sports stage, whether the player has reached it or not.
class DebugStageSelect : public MenuScreen {
    REFLECT(DebugStageSelect, ScreenBase)

public:
    DebugStageSelect() : MenuScreen(PAGE) {}

private:
    static constexpr const char* PAGE = "ステージ選択";
    static constexpr int NO_STAGE = -1;

    void AddPage() override;
    /// Both return the control's label.
    Ref<Label> AddNumber(const char* name, int& value, int min, int max);
    Ref<Label> AddInformation(const std::string& name);
    void AddSwitch(const char* name, bool& value);
    /// A slider over every lesson type of the tutorial table, which it shows as its value.
    void AddTutorialTypes();

    /// Finds the stage at the chosen place, and returns what to call it.
    std::string ChooseStage();
    void Refresh();
    CharacterAlias::Id ChosenCharacter() const;
    void Launch();

    int m_StageNumber = 1;
    int m_AreaId = 1;
    /// `NO_STAGE` while the choice cannot be launched.
    int m_StageId = NO_STAGE;
    SportsAlias::Id m_SportsId = SportsAlias::Id::None;
    bool m_IsTutorial = false;
    int m_TutorialTypeId = 1;
    std::vector<int> m_TutorialTypes;
    bool m_IsUnlockSpAction = false;
    int m_CharacterIndex = 0;

    Ref<Label> m_SportsNameText;
    Ref<Label> m_VariationText;
    std::array<Ref<Label>, 3> m_ComValueTexts;
    Ref<Label> m_CharacterNameText;
};

}  // namespace App::Sequence

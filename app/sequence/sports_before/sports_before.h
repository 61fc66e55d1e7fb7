/*
 * Declares the screen shown before a match, where a stage's details are put together with a choice
 * of character. Bootstrap takes the incoming parameters, and Setup and CreateUI are coroutines, so
 * building the views can be spread over several frames. The start button and the reflected entry
 * point meet in one private step, NextSequence. The controllers and the stage record are only
 * forward declared, which spares includers their headers.
 */
#pragma once

#include "app/data/alias/character_alias.h"
#include "app/data/alias/sports_alias.h"
#include "app/data/campaign/home_constants.h"
#include "app/general/screen_base.h"
#include "app/sports/common/sports_boot.h"

namespace masterData {
class stageRecord;
}

namespace App::UI::BeforeMatch {
class UISportsBeforeBackGroundController;
class UISportsBeforeController;
class UIWindowCharaSelectController;
class UIWindowCheckTPController;
}  // namespace App::UI::BeforeMatch

namespace App::UI::Common {
class UIWindowCheckAccountGradeController;
class UIWindowHowToPlayController;
}  // namespace App::UI::Common

namespace App::Sequence {

/// The screen between picking a stage and playing it. It stores only the chosen character and its two guides.
class SportsBefore : public ScreenBase {
    // The methods are listed here by name, so renaming either one means changing this list too.
    REFLECT(SportsBefore, ScreenBase, METHODS(StartSports, CheckAccountGrade))

public:
    void Bootstrap(const Fwk::SequenceParameters& parameters, bool forward) override;

    // Forwards to the same step as OnClickButtonStart, so a change to NextSequence reaches both
    // ways of starting.
    void StartSports() { NextSequence(); }
    /// Tells the player if the stage needs a higher account grade.
    void CheckAccountGrade();

private:
    Task Setup() override;
    void OnDestroy() override;

    // Returns a reference, so a caller has no null to test for.
    const masterData::stageRecord& stage() const;
    void SetupData();
    Task CreateUI();
    // Has no body here, so it can be instantiated only where its definition is visible.
    template <class T>
    void Create(Ref<T>& ui, int layerNo, bool isBackground = false);
    void ShowStage();
    void ShowRecords();
    void ChooseCharacter();
    void SetupButtons();
    void SetupCharaSelect();
    void SetupHowToPlay();
    void OnDecideCharacter(int index);

    void OpenEventWindow();
    void ShowGuide(EventGuideId guide, int titleTextId, int messageTextId, int image);
    void LoadCueSheetVoice();
    void UnloadCueSheetVoice();

    void OnClickButtonStart() { NextSequence(); }
    void NextSequence();
    void ReturnHome();
    void GotoCollectionBGM();
    void GoWorldToRanking();

    int m_StageId = 0;
    SportsBoot::DebugStageSelectBootInfo m_DebugBoot;
    int m_MedalId = 0;
    SportsAlias::Id m_SportsId = SportsAlias::Id::None;
    int m_SelectCharaIndex = 0;
    // Starts as None while m_SelectCharaIndex starts at 0, a usable index, so only the id can show
    // that nothing is chosen yet.
    CharacterAlias::Id m_SelectCharaId = CharacterAlias::Id::None;
    bool m_IsExtra = false;
    /// The entry fee in TP. No stage charges one here.
    int m_Cost = 0;
    Ref<UI::BeforeMatch::UISportsBeforeController> m_UISportsBefore;
    Ref<UI::BeforeMatch::UISportsBeforeBackGroundController> m_UISportsBeforeBG;
    Ref<UI::BeforeMatch::UIWindowCharaSelectController> m_WindowCharaSelect;
    Ref<UI::Common::UIWindowHowToPlayController> m_WindowHowToPlay;
    Ref<UI::BeforeMatch::UIWindowCheckTPController> m_WindowCheckTP;
    Ref<UI::Common::UIWindowCheckAccountGradeController> m_WindowCheckAccountGrade;
    int m_RequestCreateCount = 0;
    int m_CompleteCreateCount = 0;
    std::vector<Fwk::ResourceHandlePtr> m_ResourceHandles;
    std::vector<std::string> m_LoadedCueSheets;
};

}  // namespace App::Sequence

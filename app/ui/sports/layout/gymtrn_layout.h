/*
 * Declares the widgets of the trampoline HUD and the layout that hands them out to the code
 * running the routine. A widget with changing numbers is split in three: the model keeps the last
 * values and the callbacks, the view fills those callbacks in and draws, and the controller is
 * what callers use. The layout owns no game state; it gives access to its parts and plays the
 * announcements. Its level-up call must come before the matching bonus is given to the clock, or
 * the added time is shown twice.
 */
#pragma once

#include "app/ui/common/ui_common_widgets.h"
#include "app/ui/sports/layout/gymtrn_input_parts.h"
#include "app/ui/sports/layout/sports_layout.h"
#include "app/ui/sports/parts/announce.h"
#include "app/ui/sports/parts/counters.h"
#include "app/ui/sports/parts/records.h"

namespace Engine {
class Image;
class Toggle;
class ToggleGroup;
}  // namespace Engine

namespace App::UI::Sports::Layout {

/// "00.000": two integer digits at least, and three decimals.
std::string GymtrnSeconds(float seconds);

// Holds the last times given, so that the view redraws on a change and not on each call.
class UISportsGymtrnTimerModel : public Component {
    REFLECT(UISportsGymtrnTimerModel, Component)

public:
    /// Raises `onChangedTime` when either differs.
    void SetTime(float elapsed, float max);

    // Start at -1, which no real time equals, so the first SetTime gets through even with zero
    // elapsed.
    float elapsedTime = -1, maxTime = -1;
    // Carries no values; the view reads both times from the model.
    Callback<> onChangedTime;
    // Carries the seconds added, which the view prints and animates.
    Callback<float> onChangedBonusTime;
    // The last bonus given. It is not compared with the next one, so equal bonuses in a row are
    // both announced.
    float m_BonusTime = -1;
};

class UISportsGymtrnTimerView : public UIView<UISportsGymtrnTimerModel> {
    REFLECT(UISportsGymtrnTimerView, Component, FIELDS(m_TextTime, m_TextBonusTime, m_TweenBonusTime))

private:
    // Binds the model's callbacks and fetches the prefix of the bonus text.
    void OnSetup() override;

    std::string m_StrPlus;
    Ref<Label> m_TextTime, m_TextBonusTime;
    Ref<Fwk::TweenGroup> m_TweenBonusTime;
};

/// The time left of the whole routine, with a pop whenever time is added.
class UISportsGymtrnTimerController : public UIController<UISportsGymtrnTimerModel, UISportsGymtrnTimerView> {
    REFLECT(UISportsGymtrnTimerController, UIBase)

public:
    void SetTime(float elapsed, float max) { m_Model->SetTime(elapsed, max); }
    /// Pops even for the same bonus, unless a banner prints that bonus.
    void SetBonusTime(float seconds) {
        // Recorded even when the pop is left to a banner.
        m_Model->m_BonusTime = seconds;
        // The mark is cleared whether or not it matches, so it covers one bonus at most. After
        // LeaveNextBonusToBanner(5), the first SetBonusTime(5) is silent and a second one pops; a
        // first bonus of 3 pops and uses the mark up. The comparison is exact, so both calls need
        // the same value and not one worked out again.
        if (std::exchange(m_BonusInBanner, -1.0f) == seconds) return;
        m_Model->onChangedBonusTime(seconds);
    }
    /// The next bonus of `seconds` is printed by a banner of its own, so that the time added shows once.
    void LeaveNextBonusToBanner(float seconds) { m_BonusInBanner = seconds; }

private:
    // -1 means that no banner is waiting to cover a bonus.
    float m_BonusInBanner = -1;
};

// The same change check as the routine's clock, for the time limit shown beside the gestures.
class UISportsGymtrnInputTimerModel : public Component {
    REFLECT(UISportsGymtrnInputTimerModel, Component)

public:
    // Raises the callback when either value differs from the stored one.
    void SetTime(float elapsed, float max);

    Callback<> onChangedTime;
    // -1 lets the first real values through as a change.
    float elapsedTime = -1, maxTime = -1;
};

class UISportsGymtrnInputTimerView : public UIView<UISportsGymtrnInputTimerModel> {
    REFLECT(UISportsGymtrnInputTimerView, Component, FIELDS(m_ImageTimeGauge, m_TextTime, m_TimeGaugeGradient))

private:
    void OnSetup() override;

    // Filled by the share of time left, from 1 when full to 0 when time is up.
    Ref<Image> m_ImageTimeGauge;
    Ref<Label> m_TextTime;
    // Read at that same share, so its end is the colour of a full gauge and its start the colour
    // of an empty one.
    Gradient m_TimeGaugeGradient;
};

/// The time left, with a gauge that empties, beside the gestures.
class UISportsGymtrnInputTimerController
    : public UIController<UISportsGymtrnInputTimerModel, UISportsGymtrnInputTimerView> {
    REFLECT(UISportsGymtrnInputTimerController, UIBase)

public:
    void SetTime(float elapsed, float max) { m_Model->SetTime(elapsed, max); }
};

// Keeps level and experience apart, with a callback for each, so a change of one does not redraw
// the other.
class UISportsGymtrnExpModel : public Component {
    REFLECT(UISportsGymtrnExpModel, Component)

public:
    // A new maximum alone also counts as a change, since it alters how many pips are visible.
    void SetExp(int value, int max);

    int exp = -1, maxExp = -1;
    // Passes the points and then the maximum.
    Callback<int, int> onChangedExp;
    Callback<int> onChangedLv;
    // Compared and written by the controller's SetLv; -1 makes the first level count as new.
    int m_Lv = -1;
};

class UISportsGymtrnExpView : public UIView<UISportsGymtrnExpModel> {
    REFLECT(UISportsGymtrnExpView, Component, FIELDS(m_TextLv, m_ExpList))

private:
    void OnSetup() override;
    // Shows as many pips as the maximum asks for and lights those below the current points.
    void OnExp(int exp, int maxExp);

    std::string m_StrLv;
    Ref<Label> m_TextLv;
    // Their number is the upper limit of what can be shown: a maximum above it adds no pips.
    std::vector<Ref<UISportsGymtrnExpIconController>> m_ExpList;
};

/// The play level, and its experience as a row of pips.
class UISportsGymtrnExpController : public UIController<UISportsGymtrnExpModel, UISportsGymtrnExpView> {
    REFLECT(UISportsGymtrnExpController, UIBase)

public:
    /// From 1.
    void SetLv(int lv);
    // Points that rise light their pips with a tween; points that fall darken theirs without one.
    void SetExp(int exp, int maxExp) { m_Model->SetExp(exp, maxExp); }
};

UI_PLAIN_PARTS(UISportsGymtrnAnnounceLevelUp);

/// "LEVEL UP!" with the time it adds.
class UISportsGymtrnAnnounceLevelUpController
    : public UIController<UISportsGymtrnAnnounceLevelUpModel, UISportsGymtrnAnnounceLevelUpView,
                          Parts::UISportsAnnounceBase> {
    REFLECT(UISportsGymtrnAnnounceLevelUpController, UISportsAnnounceBase, FIELDS(m_TextBonusTime, m_TweenBonusTime))

public:
    // Sets the text and begins its tween, but does not play the banner itself; the layout does
    // that afterwards.
    void SetBonusTime(float bonusTime);

private:
    // Filled by the first SetBonusTime.
    std::string m_StrPlus;
    Ref<Label> m_TextBonusTime;
    Ref<Fwk::TweenGroup> m_TweenBonusTime;
};

UI_PLAIN_MODEL(UISportsGymtrnSelectionDifficulty);

// Turns a group of toggles into one selected value. SetupSelection sets the starting state, and a
// toggle that goes on is reported through onChangedSelect.
class UISportsGymtrnSelectionDifficultyView : public UIView<UISportsGymtrnSelectionDifficultyModel> {
    REFLECT(UISportsGymtrnSelectionDifficultyView, Component,
            FIELDS(m_ToggleGroup, m_Toggles, m_ToggleSp, m_ToggleDefficulty1, m_ToggleDefficulty2, m_DefficultySetting1,
                   m_DefficultySetting2),
            METHODS(OnChangedSP, OnChangedDifficulty1, OnChangedDifficulty2))

public:
    /// The same values as the plan levels Normal, Dif1, Dif2 and Sp.
    enum class SelectType { None, Difficulty1, Difficulty2, Sp };
    // The pips that show how hard one of the two choices is.
    struct DefficultySetting {
        REFLECT_RECORD(FIELDS(m_ExpIcons))
        std::vector<Ref<UISportsGymtrnExpIconController>> m_ExpIcons;
    };

    // The two counts are numbers of lit pips, set without a tween. The special choice is hidden
    // when enableSp is false.
    void SetupSelection(SelectType initial, int difficulty1Exp, int difficulty2Exp, bool enableSp);

    // Bound by the controller in OnCreate, which stores the value in its selectType.
    Callback<SelectType> onChangedSelect;

private:
    // This handler and the two below are listed by name under METHODS, so a rename has to be made
    // in both places.
    void OnChangedSP(bool isOn) { Chosen(isOn, SelectType::Sp); }
    void OnChangedDifficulty1(bool isOn) { Chosen(isOn, SelectType::Difficulty1); }
    void OnChangedDifficulty2(bool isOn) { Chosen(isOn, SelectType::Difficulty2); }
    // Ignores a toggle going off. The first one going on also ends the state in which nothing is
    // chosen.
    void Chosen(bool isOn, SelectType type);

    Ref<ToggleGroup> m_ToggleGroup;
    // The toggles cleared at setup. The three named ones below are picked by the initial
    // selection, so they need to be in this list too, or an old choice would stay on.
    std::vector<Ref<Toggle>> m_Toggles;
    Ref<Toggle> m_ToggleSp, m_ToggleDefficulty1, m_ToggleDefficulty2;
    DefficultySetting m_DefficultySetting1, m_DefficultySetting2;
};

/// A choice of difficulty for the next plan. No routine shows it: the plan level follows the landings.
class UISportsGymtrnSelectionDifficultyController
    : public UIController<UISportsGymtrnSelectionDifficultyModel, UISportsGymtrnSelectionDifficultyView> {
    REFLECT(UISportsGymtrnSelectionDifficultyController, UIBase)

public:
    using SelectType = UISportsGymtrnSelectionDifficultyView::SelectType;

    // Can be called again to start a new choice: earlier toggles are cleared and selectType is
    // replaced.
    void Setup(SelectType initial, int difficulty1Exp, int difficulty2Exp, bool enableSp);
    void Setup(int difficulty1Exp, int difficulty2Exp, bool enableSp) {
        Setup(SelectType::None, difficulty1Exp, difficulty2Exp, enableSp);
    }
    /// Hides its object once closed.
    void Close(Callback<> closed = {}) override;

    // The initial value until the player picks a toggle, then the last one picked. None means that
    // nothing has been chosen.
    SelectType selectType = SelectType::None;

private:
    void OnCreate() override;
};

UI_PLAIN_PARTS(UILayoutGymtrn);

/// The HUD of a trampoline routine.
class UILayoutGymtrnController : public UIController<UILayoutGymtrnModel, UILayoutGymtrnView, UISportsLayout> {
    REFLECT(UILayoutGymtrnController, UISportsLayout,
            FIELDS(m_Combo, m_ComboPerfect, m_RecordPointList, m_Exp, m_Timer, m_Input, m_InputBonus, m_LevelUpAnnounce,
                   m_InputInfo, m_InputTimer, m_Evaluation))

public:
    // What callers may announce without extra data. PlayAnnounce uses the value directly as an
    // index, so the order has to match AnnounceIndex.
    enum class AnnounceType { Start, LevelUp, TimeUp };
    // Places in the layout's list of announcements. Score follows the three shared values, at
    // index 3, and has its own method because it needs a text.
    enum class AnnounceIndex { Start, LevelUp, TimeUp, Score };

    // Plays LevelUp without setting its bonus time or its sound; PlayLevelUpAnnounce does both.
    void PlayAnnounce(AnnounceType type, Callback<> onFinish = {}) { PlayAnnounceAt(ToInt(type), std::move(onFinish)); }
    void PlayScoreAnnounce(RecordTypeAlias::Id format, int point, Callback<> onFinish = {});
    /// Prints the added time, plays the announcement, then its sound. The routine's clock does not pop the same time.
    void PlayLevelUpAnnounce(float bonusTime, Callback<> onFinish = {});

    Ref<Parts::UISportsComboController> combo() const { return m_Combo; }
    Ref<Parts::UISportsComboController> comboPerfect() const { return m_ComboPerfect; }
    Ref<Parts::UISportsRecordPointListController> recordPointList() const { return m_RecordPointList; }
    Ref<UISportsGymtrnExpController> exp() const { return m_Exp; }
    Ref<UISportsGymtrnTimerController> timer() const { return m_Timer; }
    Ref<UISportsGymtrnInputController> input() const { return m_Input; }
    Ref<UISportsGymtrnInputBonusController> inputBonus() const { return m_InputBonus; }
    Ref<UISportsGymtrnInputInfoController> inputInfo() const { return m_InputInfo; }
    Ref<UISportsGymtrnInputTimerController> inputTimer() const { return m_InputTimer; }
    Ref<Common::UICommonEvaluationController> evaluation() const { return m_Evaluation; }

private:
    // Two separate counters of the same kind, handed out separately by combo() and comboPerfect().
    Ref<Parts::UISportsComboController> m_Combo, m_ComboPerfect;
    Ref<Parts::UISportsRecordPointListController> m_RecordPointList;
    Ref<UISportsGymtrnExpController> m_Exp;
    Ref<UISportsGymtrnTimerController> m_Timer;
    Ref<UISportsGymtrnInputController> m_Input;
    Ref<UISportsGymtrnInputBonusController> m_InputBonus;
    // Has no accessor: the layout sets its time in PlayLevelUpAnnounce, which keeps banner and
    // clock in step.
    Ref<UISportsGymtrnAnnounceLevelUpController> m_LevelUpAnnounce;
    Ref<UISportsGymtrnInputInfoController> m_InputInfo;
    Ref<UISportsGymtrnInputTimerController> m_InputTimer;
    Ref<Common::UICommonEvaluationController> m_Evaluation;
};

}  // namespace App::UI::Sports::Layout

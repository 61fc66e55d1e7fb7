// Sample values for the gallery of the HUD.

#include "app/ui/sports/boss_introduction/ui_boss_introduction.h"
#include "app/ui/sports/parts/announce.h"
#include "app/ui/sports/parts/counters.h"
#include "app/ui/sports/parts/gauges.h"
#include "app/ui/sports/parts/input_guide.h"
#include "app/ui/sports/parts/input_navi_target.h"
#include "app/ui/sports/parts/opening_panels.h"
#include "app/ui/sports/parts/records.h"
#include "app/ui/sports/parts/special_button.h"
#include "app/ui/sports/parts/stamina_gauge.h"
#include "app/ui/sports/parts/tp_windows.h"
#include "tools/playtest/script.h"

namespace Playtest {
namespace {

using namespace App;
using namespace App::UI::Sports::Parts;
using enum RecordTypeAlias::Id;

constexpr int TEXT_CLEAN_JUMPS = 2230;
constexpr int TEXT_BOSS = 3120;
constexpr int SAMPLE_BADGE = 1010;

/// Calls `fill` with each `Part` on or below `root`.
template <class Part>
void Each(const GameObject& root, auto fill) {
    // Inactive parts are included, so hidden ones are filled as well. A root without such a part
    // is no error: nothing is called, which is why FillHud can run every filler on any element.
    for (const Ref<Part>& part : root.GetComponentsInChildren<Part>(Inactive::Include)) fill(*part);
}

// Only the rank follows the value passed in; the other counters get fixed samples.
void FillCounters(const GameObject& root, int value) {
    Each<UISportsRankController>(root, [=](auto& part) { part.SetRank(value); });
    // The comma joins two calls in one lambda, run from left to right, so the title is set before
    // the combo plays.
    Each<UISportsComboController>(root, [](auto& part) { part.SetTitleText(TEXT_CLEAN_JUMPS), part.Play(12); });
    Each<UISportsRankScoreController>(root, [](auto& part) { part.SetScore(4250); });
    Each<UISportsRingCounterController>(root, [](auto& part) { part.SetRingCount(18); });
    Each<UISportsTurnCountController>(root, [](auto& part) { part.SetTurnCount(2); });
    Each<UISportsAcquiredScoreController>(root, [](auto& part) { part.Show(30); });
    Each<UISportsPlaySkillNoticeController>(root, [](auto& part) { part.Play("Spinning kick"); });
    Each<UISportsStartDelayTimerController>(root, [](auto& part) { part.Play(0.1234f); });
}

// Fixed sample values for the gauges; the sliders get fractions between 0 and 1.
void FillGauges(const GameObject& root) {
    Each<UISportsGaugeController>(root, [](auto& part) { part.SetValue(0.6f); });
    Each<UISportsPowerGaugeController>(root, [](auto& part) { part.SetSliderValue(0.7f), part.SetActiveDecideEnd(1); });
    Each<UISportsAthhunJumpGaugeController>(root, [](auto& part) { part.SetSliderValue(0.4f); });
    Each<UISportsWindInfoController>(root, [](auto& part) { part.SetSpeed(3), part.SetDirection(-60); });
    for (const int side : {0, 1}) {
        // Both sides get a maximum of 8, set before the score. The scores differ so that the sides
        // can be told apart: 5 for side 0 and 5 - 2 = 3 for side 1.
        Each<UISportsScoreGaugeController>(
            root, [=](auto& part) { part.SetMaxScore(side, 8), part.SetScore(side, 5 - 2 * side); });
        // Side 0 gets character 1 with 10 points and the turn; side 1 gets character 1 + 6 = 7
        // with 10 - 3 = 7 points and no turn.
        Each<UISportsScoreboard1on1Controller>(root, [=](auto& part) {
            part.SetCharacter(side, 1 + 6 * side);
            part.SetScore(side, 10 - 3 * side);
            part.SetPlayerTurn(side, side == 0);
        });
    }
}

// Records are passed as whole numbers together with the record type that goes with them. The
// argument order differs: SetTime takes the number first, while the point, distance and count
// setters take the type first.
void FillRecords(const GameObject& root) {
    Each<UISportsRecordTimerController>(root, [](auto& part) { part.SetTime(7412, TimeType_XX_XXX); });
    Each<UISportsRecordPointController>(root, [](auto& part) { part.SetPoint(PointType_XX_XX, 6125); });
    Each<UISportsRecordDistanceController>(root, [](auto& part) { part.SetDistance(DistanceType_XX_XX, 8834); });
    Each<UISportsRecordCountController>(root,
                                        [](auto& part) { part.SetRecord(DistanceType_XX_XX, 4120), part.Open(); });
    Each<UISportsRecordDecidedController>(
        root, [](auto& part) { part.SetRecord(DistanceType_XX_XX, 8834), part.SetBonus(200, 150, 300); });
    // Slots 0 to 3 get characters 1 to 4, so each slot shows a different one.
    for (int slot = 0; slot < 4; ++slot) {
        Each<UISportsRecordPointListController>(root, [=](auto& part) { part.SetCharacter(slot, slot + 1); });
    }
}

// The value passed in reaches two kinds of card: the input guides and the TP windows. The others
// always show the same text.
void FillCards(const GameObject& root, int value) {
    Each<UISportsAnnounceEndNumController>(root, [](auto& part) { part.SetText("2/3"); });
    Each<UISportsAnnounceScoreController>(root, [](auto& part) { part.SetText("58.40"); });
    Each<UISportsAnnounceScoreboardController>(root,
                                               [](auto& part) { part.SetScore(0, 0, true), part.SetScoreText(3, 0); });
    // Any value but 0 turns the special input on, so 0 shows the guide without it and 1 or 2 with
    // it.
    Each<UISportsInputNaviBase>(root, [=](auto& part) { part.SetUseSpecial(value != 0); });
    // The value is passed on unchanged beside a fixed 300, and the two last arguments are left at
    // their defaults.
    Each<UISportsWindowTpBase>(root, [=](auto& part) { part.Setup(value, 300, {}, {}); });
    Each<UISportsConsecutiveBattleInfoController>(
        root, [](auto& part) { part.SetConsecutiveBattleInfo("Harbour Relay", "Match 2/3"); });
    Each<UISportsChallengerInfoController>(root, [](auto& part) {
        part.SetChallengerInfo({SAMPLE_BADGE, "", "Marlo", "Harbour Rookie"},
                               {SAMPLE_BADGE, "FRA", "Ondine", "Quay Champion"});
    });
    Each<UI::Sports::BossIntroduction::UIBossIntroductionController>(root, [](auto& part) {
        part.SetBossCharacterName("Mordax");
        part.SetTextTitle(GetText(TEXT_BOSS));
    });
}

/// The special buttons are usable, all but the climber's, whose event never lets it be.
void FillButtons(const GameObject& root) {
    using enum UISportsSpecialButtonBase::ButtonType;
    Each<UISportsFeneinCharacterControllerController>(root, [](auto& part) { part.SetInteractableSPButton(true); });
    // Passes false where the other special buttons get true; this is the exception named above.
    Each<UISportsSpoclnCharacterControllerController>(root, [](auto& part) { part.SetInteractable(SP, false); });
    Each<UISportsCycbmnRingDashButtonController>(
        root, [](auto& part) { part.SetInteractableAll(true), part.SetMaxGuage(true); });
    Each<UISportsInputNaviTargetBase>(root, [](auto& part) { part.Open(); });
    Each<UISportsTabsinStaminaGaugeController>(root, [](auto& part) { part.SetActionGauge(0.65f); });
}

// Fills the element at the given path with samples. The number varies what is shown: 2 gives rank
// 2, guides with the special input on, and 2 as the first value of the TP windows. The path must
// name an existing object, which may be inactive.
Value FillHud(const Arguments& arguments) {
    const Ref<GameObject> root = GameObject::Find(arguments[0].AsString(), Inactive::Include);
    const int value = static_cast<int>(arguments[1].AsInteger());
    FillCounters(*root, value);
    FillGauges(*root);
    FillRecords(*root);
    FillCards(*root, value);
    FillButtons(*root);
    // Opened only after all parts are filled, so that it comes up with its values. A root that is
    // no UIBase is filled and otherwise left as it was.
    if (const Ref<UIBase> element = root->GetComponent<UIBase>()) element->Open();
    return {};
}

const bool DEFINED = Define({{"fill_hud", FillHud}});

}  // namespace
}  // namespace Playtest

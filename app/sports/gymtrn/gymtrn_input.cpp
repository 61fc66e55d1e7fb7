/*
 * Turns the user's touches into gesture bits once a tick and matches them against the input list
 * or bonus command in progress. GymtrnPlayerControl clears its bits, gathers the touch state,
 * fills in flicks and releases that would otherwise be lost, and sets the bits from the result.
 * GymtrnCheckInputManager reads those bits through the shared control, so it sees this tick's
 * gestures only if the control was updated first. Its Start and End methods set and clear the
 * player status bits that tell the control whether an input window is open. Its Update then moves
 * the index, combos, HUD and timers along.
 */
#include "app/sports/gymtrn/gymtrn_input.h"

#include "app/data/alias/se_alias.h"
#include "app/data/alias/voice_alias.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sports/global/sports_debug_menu.h"
#include "app/sports/gymtrn/gymtrn_parameter.h"
#include "app/sports/gymtrn/gymtrn_player.h"
#include "app/sports/gymtrn/gymtrn_work.h"
#include "framework/effect/effect_component.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Gymtrn {
namespace {

using Bit = GymtrnInputStatusBit;
using Status = GymtrnPlayerStatusBit;
using Fwk::InputOrganizer;

// How long the input rows stay up after a list ends or a bonus command is completed, before
// UpdateUI hides them.
constexpr float DISP_OFF_DELAY = 0.3f;

// Ties a flick bit to its unit direction and, by member pointer, to the setting that holds its
// threshold, so FlickBits can treat all eight directions in one loop.
struct Reference {
    Bit bit;
    Vec2 direction;
    float GymtrnParameter::CommonSetting::* threshold;
};

const std::array<Reference, 8>& References() {
    using C = GymtrnParameter::CommonSetting;
    // About 0.7071, which gives the diagonals length 1 like the four straight directions.
    static const float d = 1 / std::sqrt(2.0f);
    static const std::array<Reference, 8> references{{
        {Bit::FlickU, {0, 1}, &C::inputUDAngle},
        {Bit::FlickUR, {d, d}, &C::inputDiagonalAngle},
        {Bit::FlickR, {1, 0}, &C::inputLRAngle},
        {Bit::FlickDR, {d, -d}, &C::inputDiagonalAngle},
        {Bit::FlickD, {0, -1}, &C::inputUDAngle},
        {Bit::FlickDL, {-d, -d}, &C::inputDiagonalAngle},
        {Bit::FlickL, {-1, 0}, &C::inputLRAngle},
        {Bit::FlickUL, {-d, d}, &C::inputDiagonalAngle},
    }};
    return references;
}

constexpr std::array VOICES_SUCCESS{VoiceAlias::Id::SUCCESS01, VoiceAlias::Id::SUCCESS02, VoiceAlias::Id::SUCCESS03};

void PlaySe(SeAlias::Id id) {
    CRISoundManager::instance().Play(id, true);
}

}  // namespace

// m_Parameter is read through m_Work, which works because the class declares m_Work first. The
// m_ComAi states are added before m_Control changes state, since entering Com moves m_ComAi to
// Start.
GymtrnPlayerControl::GymtrnPlayerControl(Ref<GymtrnPlayer> player)
    : m_Player(player), m_Work(&GymtrnWork::instance()), m_Parameter(m_Work->parameter) {
    ADD_STATES(m_Control, (User, Update), (Com, Enter, Update));
    m_ComAi.Add(ComAi::None);
    m_ComAi.Add(ComAi::Start);
    m_ComAi.ChangeState(ComAi::None);
    m_Control.ChangeState(player->IsDrivenByUser() ? Control::User : Control::Com);
}

void GymtrnPlayerControl::Update() {
    // A gesture lasts one tick: without this, a tap would still be set on the next tick and match
    // a second entry.
    m_InputStatusBit.Clear();
    m_Control.Update();
}

void GymtrnPlayerControl::StateComEnter() {
    m_ComAi.ChangeState(ComAi::Start);
}

void GymtrnPlayerControl::StateComUpdate() {
    if (!SportsDebugMenu::comDisable()) m_ComAi.Update();
}

GymtrnInputStatus GymtrnPlayerControl::FlickBits(Vec2 direction, float udAngle, float lrAngle, float diagonalAngle) {
    // Serves only as a holder for the three angles, so that the member pointers in References()
    // can pick from it.
    GymtrnParameter::CommonSetting thresholds;
    thresholds.inputUDAngle = udAngle;
    thresholds.inputLRAngle = lrAngle;
    thresholds.inputDiagonalAngle = diagonalAngle;
    GymtrnInputStatus bits;
    for (const Reference& reference : References()) {
        const float angle = Angle(direction, reference.direction);
        // The limit is inclusive and directions may overlap. With all thresholds at 30, a flick 20
        // degrees right of up is 20 from FlickU and 25 from FlickUR and sets both; with all at 15
        // it sets neither.
        if (angle <= thresholds.*reference.threshold) bits.Set(reference.bit);
    }
    return bits;
}

std::optional<Vec2> GymtrnPlayerControl::OneTickFlick(Vec2 down, Vec2 up, int heldTicks, float distance) {
    // A count of 1 means the finger was seen held in a single tick before this release. Longer
    // strokes are left to the organizer, and -1 means that no down was seen.
    if (heldTicks != 1 || Length(up - down) < distance) return std::nullopt;
    return Normalized(up - down);
}

GymtrnInputStatus GymtrnPlayerControl::ReadGestures(const Touches& touches, float& touchTime,
                                                    const GymtrnParameter::CommonSetting& common) {
    GymtrnInputStatus bits;
    if (touches.overUI) return bits;
    if (touches.down) bits.Set(Bit::Next);
    if (!touches.inWindow) {
        // A hold that began outside a window must not count inside the next one.
        if (touches.released || touches.held) touchTime = 0;
        return bits;
    }
    if (touches.held) touchTime = touches.holdTime;
    if (touchTime >= common.longTapTime) {
        bits.Set(Bit::LongTapEnable);
        bits.Set(Bit::LongTap);
    }
    if (touches.released) bits.Set(Bit::TouchUp);
    // A flick rules out a tap even when its direction fits no threshold; such a stroke leaves
    // TouchUp without a direction, which the matching counts as a miss.
    if (touches.flick) {
        const GymtrnInputStatus flick =
            FlickBits(*touches.flick, common.inputUDAngle, common.inputLRAngle, common.inputDiagonalAngle);
        bits.SetBits(bits.bits() | flick.bits());
    } else if (touches.released && touchTime < common.longTapTime) {
        bits.Set(Bit::Tap);
    }
    // Cleared last, because both the long tap and the tap tests above need the time on the release
    // tick.
    if (touches.released) touchTime = 0;
    return bits;
}

void GymtrnPlayerControl::StateUserUpdate() {
    const InputOrganizer& input = InputOrganizer::instance();
    const GymtrnPlayerStatus& status = m_Player->playerStatusBit();
    const bool released = input.Is(InputOrganizer::Type::TouchUp);
    std::optional<Vec2> flick = input.IsFlick() ? std::optional(input.GetFlickDirection()) : std::nullopt;
    // Has to run before TrackStroke, which sets m_HeldTicks to -1 on a tick without a hold and
    // would wipe the count this needs. The organizer's own flick takes precedence.
    if (released && !flick && input.IsFlickEnable())
        flick = OneTickFlick(m_DownPosition, input.GetTouchUpPosition(0), m_HeldTicks, input.parameter_FlickDistance());
    TrackStroke(input);
    const Touches touches{
        .overUI = input.IsPointerOverUIObject(),
        .down = input.Is(InputOrganizer::Type::TouchDown),
        .held = input.Is(InputOrganizer::Type::Touch),
        .released = released,
        .holdTime = input.GetTouchTime(0),
        .flick = flick,
        .inWindow = status.Test(Status::InputWaitPlan) || status.Test(Status::InputWaitBonusCommand),
    };
    // The earlier finger's release is asked for before Hold takes in the finger of this tick.
    const bool gone = m_Finger.TakeRelease(input);
    if (touches.held && !touches.overUI) m_Finger.Hold(input);
    // A release over the UI does not count as seen, since ReadGestures drops it; it is then passed
    // on as a lost one if the tracked finger is gone.
    const bool seen = touches.released && !touches.overUI;
    m_InputStatusBit =
        ReadGestures(gone && !seen ? WithLostRelease(touches) : touches, m_TouchTime, m_Parameter->commonSetting);
}

// Counts the ticks a finger is held after its down. A down that is held in the same tick goes from
// 0 to 1, and if the finger lifts on the next tick, OneTickFlick reads that 1 before this sets it
// to -1.
void GymtrnPlayerControl::TrackStroke(const InputOrganizer& input) {
    if (input.Is(InputOrganizer::Type::TouchDown)) {
        m_DownPosition = input.GetTouchDownPosition(0);
        m_HeldTicks = 0;
    }
    // A finger that came to the first slot without going down there has no down of its own to count from.
    if (!input.Is(InputOrganizer::Type::Touch)) {
        m_HeldTicks = -1;
    } else if (m_HeldTicks >= 0) {
        ++m_HeldTicks;
    }
}

GymtrnPlayerControl::Touches GymtrnPlayerControl::WithLostRelease(Touches touches) {
    // A finger that went down in this tick holds from the next one, with a time of its own.
    touches.overUI = false;
    // Keeps ReadGestures from overwriting the remembered time with that of a new finger, so a lost
    // hold is judged as tap or long tap by its own length.
    touches.held = false;
    touches.released = true;
    return touches;
}

GymtrnCheckInputManager::GymtrnCheckInputManager() = default;

// Tests one bit and ignores the others, so a flick that set both FlickU and FlickUR satisfies
// either entry. A type without a gesture never matches.
bool GymtrnCheckInputManager::Accepts(const GymtrnInputStatus& bits, InputType type) {
    switch (type) {
        case InputType::FlickR: return bits.Test(Bit::FlickR);
        case InputType::FlickL: return bits.Test(Bit::FlickL);
        case InputType::FlickU: return bits.Test(Bit::FlickU);
        case InputType::FlickD: return bits.Test(Bit::FlickD);
        case InputType::Tap: return bits.Test(Bit::Tap);
        case InputType::LongTap: return bits.Test(Bit::LongTap);
        case InputType::FlickUR: return bits.Test(Bit::FlickUR);
        case InputType::FlickUL: return bits.Test(Bit::FlickUL);
        case InputType::FlickDR: return bits.Test(Bit::FlickDR);
        case InputType::FlickDL: return bits.Test(Bit::FlickDL);
        default: return false;
    }
}

GymtrnCheckInputManager::InfoType GymtrnCheckInputManager::InfoOf(InputType type) {
    if (type == InputType::Tap) return InfoType::Touch;
    if (type == InputType::LongTap) return InfoType::LongTap;
    return InfoType::Flick;
}

void GymtrnCheckInputManager::Initialize(std::shared_ptr<GymtrnPlayerControl> control) {
    m_Work = &GymtrnWork::instance();
    m_Player = m_Work->player.at(0);
    m_Parameter = m_Work->parameter;
    m_InputControl = std::move(control);
    m_Combo = m_ComboOld = m_PerfectCombo = m_PerfectComboOld = 0;
    m_CheckInputBonusList.clear();
    // Flick recognition is on only between here and Release, which turns it off again.
    if (!InputOrganizer::instance().IsFlickEnable()) InputOrganizer::instance().SetFlickEnable(true);
}

void GymtrnCheckInputManager::Release() {
    // The organizer may already be gone at shutdown, and instance() must not be called then.
    if (InputOrganizer::isExistInstance() && InputOrganizer::instance().IsFlickEnable())
        InputOrganizer::instance().SetFlickEnable(false);
    m_InputControl.reset();
}

GymtrnPlayerStatus& GymtrnCheckInputManager::status() {
    return m_Player->playerStatusBit();
}

GymtrnUIOrganizer::Layout& GymtrnCheckInputManager::layout() {
    return *m_Work->uiOrganizer().layout();
}

InputType GymtrnCheckInputManager::expectedInput() const {
    // Also None once the last entry is done, when the index equals the size and would read past
    // the end.
    if (!m_IsUpdate || m_IsEndInput || m_InputIndex >= std::ssize(expected())) return InputType::None;
    return expected()[m_InputIndex];
}

// Opens the window for one list, which needs at least one entry because the info panel reads entry
// 0 with at(). The perfect combo and the bonus gestures carry over from earlier commands.
void GymtrnCheckInputManager::StartCheckInput(const GymtrnInputListDataModel& list, bool isSp, int planLevel) {
    status().Set(Status::InputWaitPlan);
    m_IsBonus = false;
    m_InputList = list.m_InputType;
    m_InputIndex = 0;
    m_InputMax = static_cast<int>(m_InputList.size());
    m_IsUpdate = true;
    m_IsEndInput = false;
    // Both go to 0 together, so UpdateUI sees no broken combo and does not close the counter.
    m_Combo = m_ComboOld = 0;
    status().Reset(Status::InputPlanMiss);
    m_ComboTimer.Reset();
    m_BonusInputCount = 0;
    m_IsDispUI = true;
    if (m_InputControl) m_InputControl->ForgetTouchTime();
    m_InputTypes.clear();
    // Runs parallel to m_InputList, so m_InputIndex serves for both.
    for (InputType type : m_InputList) m_InputTypes.push_back(InfoOf(type));

    std::vector<UI::Sports::Layout::GymtrnInputType> icons;
    // The cast goes by number, so the layout's enum must keep the same values as InputType.
    for (InputType type : m_InputList) icons.push_back(static_cast<UI::Sports::Layout::GymtrnInputType>(type));
    std::set<UI::Sports::Layout::GymtrnInputType> bonus;
    for (InputType type : m_CheckInputBonusList) bonus.insert(static_cast<UI::Sports::Layout::GymtrnInputType>(type));
    StopSuccessEffect();
    // Outside sp the level is passed counting from 1, so planLevel 0 becomes 1; sp passes 0.
    layout().input()->SetupInputTypes(icons, std::move(bonus), isSp, isSp ? 0 : planLevel + 1);
    layout().input()->SetActive(true);
    layout().inputInfo()->SetActive(true);
    layout().inputInfo()->SetInfoType(m_InputTypes.at(0));
}

void GymtrnCheckInputManager::EndCheckInput() {
    status().Reset(Status::InputWaitPlan);
    m_IsUpdate = false;
    // The share of the list that was matched: 3 of 4 entries give 0.75. An empty list gives 0
    // instead of dividing by zero.
    m_PointRate = m_InputMax > 0 ? static_cast<float>(m_InputIndex) / static_cast<float>(m_InputMax) : 0.0f;
    m_DispUIDelayTimer.SetStartTime(DISP_OFF_DELAY);
}

void GymtrnCheckInputManager::StartCheckInputBonus(std::vector<InputType> list) {
    status().Set(Status::InputWaitBonusCommand);
    m_InputBonusTimer.Reset();
    // One limit covers the whole command; CheckBonus does not restart it after an entry, unlike
    // the combo timer of a list.
    m_InputBonusTimer.SetStartTime(m_Parameter->commonSetting.inputBonusEnableTime);
    m_InputBonusList = std::move(list);
    m_IsBonus = true;
    m_InputIndex = 0;
    m_IsUpdate = true;
    m_IsEndInput = false;
    m_IsDispUI = true;
    m_InputMax = static_cast<int>(m_InputBonusList.size());
    m_InputTypes.clear();
    for (InputType type : m_InputBonusList) m_InputTypes.push_back(InfoOf(type));

    std::vector<UI::Sports::Layout::GymtrnInputType> icons;
    for (InputType type : m_InputBonusList) icons.push_back(static_cast<UI::Sports::Layout::GymtrnInputType>(type));
    StopSuccessEffect();
    layout().inputBonus()->SetupInputTypes(icons);
    layout().inputBonus()->SetActive(true);
    layout().inputInfo()->SetActive(true);
    layout().inputInfo()->SetInfoType(m_InputTypes.at(0));
}

void GymtrnCheckInputManager::EndCheckInputBonus() {
    status().Reset(Status::InputWaitBonusCommand);
    m_InputBonusTimer.Reset();
    layout().inputBonus()->SetActive(false);
    layout().inputInfo()->SetActive(false);
    m_IsUpdate = m_IsDispUI = m_IsBonus = false;
}

void GymtrnCheckInputManager::ResetPerfectCount() {
    m_PerfectCombo = 0;
    m_CheckInputBonusList.clear();
    const Ref<UI::Sports::Parts::UISportsComboController> counter = layout().comboPerfect();
    // The old count is still that of the last tick, so a fall from 3 to 0 closes the counter,
    // while a reset at 0 does not ask for another close.
    if (counter->isActive() && m_PerfectCombo != m_PerfectComboOld) counter->Close();
}

void GymtrnCheckInputManager::DispOffUI() {
    m_IsDispUI = false;
    layout().inputInfo()->SetActive(false);
    layout().input()->SetActive(false);
    layout().combo()->SetActive(false);
    layout().inputBonus()->SetActive(false);
    StopSuccessEffect();
    m_InputTypes.clear();
}

void GymtrnCheckInputManager::StopSuccessEffect() {
    const Ref<Fwk::EffectComponent> effect = m_Work->inputSuccessEffect;
    if (!effect) return;
    effect->StopImmediate();
    effect->gameObject()->SetActive(false);
}

void GymtrnCheckInputManager::PlaySuccessEffect(Ref<GameObject> icon, float scale) {
    const Ref<Fwk::EffectComponent> effect = m_Work->inputSuccessEffect;
    if (!effect || !icon) return;
    // A single effect is shared by all icons, so a new success takes the burst away from the
    // previous one. The local pose is kept on reparenting, hence the position is zeroed to centre
    // it on the icon.
    effect->transform()->SetParent(icon->transform(), Keep::LocalPose);
    effect->transform()->SetLocalPosition(Vec3(0));
    effect->SetScale(Vec3(scale));
    effect->gameObject()->SetActive(true);
    effect->Play();
}

// Leaves m_InputIndex alone, so the same entry can be tried again. StartCheckInput clears the miss
// bit.
void GymtrnCheckInputManager::Miss() {
    m_Combo = 0;
    status().Set(Status::InputPlanMiss);
}

void GymtrnCheckInputManager::CheckList() {
    const GymtrnInputStatus& bits = m_InputControl->inputStatusBit();
    const InputType type = m_InputList.at(m_InputIndex);
    if (Accepts(bits, type)) {
        if (type == InputType::LongTap && bits.Test(Bit::LongTapEnable))
            layout().input()->SetSuccessInput(m_InputIndex);
        PlaySuccessEffect(layout().input()->GetInputObject(m_InputIndex),
                          m_Parameter->commonSetting.inputSuccessEffectScaleNormal);
        if (m_CheckInputBonusList.contains(type)) ++m_BonusInputCount;
        ++m_InputIndex;
        ++m_Combo;
        layout().input()->SetCurrentInput(m_InputIndex);
        if (m_InputIndex >= m_InputMax) {
            PlaySe(SeAlias::Id::SE_GYMTRN_COMMAND_LAST);
            m_IsEndInput = true;
            // Leaves before m_InputTypes is read past its end. Update stops calling CheckList once
            // m_IsEndInput is set, so a combo timer still running can no longer cause a miss.
            return;
        }
        PlaySe(SeAlias::Id::SE_GYMTRN_COMMAND_FIRST);
        layout().inputInfo()->SetInfoType(m_InputTypes.at(m_InputIndex));
        // Restarted after every entry but the last, so the limit applies to each gap. The first
        // entry has none, because StartCheckInput resets the timer.
        m_ComboTimer.SetStartTime(m_Parameter->commonSetting.comboEnableTime);
    } else if (bits.Test(Bit::TouchUp)) {
        Miss();
    }
    if (m_ComboTimer.IsTimeOutByStarted()) Miss();
}

void GymtrnCheckInputManager::CheckBonus() {
    const GymtrnInputStatus& bits = m_InputControl->inputStatusBit();
    const InputType type = m_InputBonusList.at(m_InputIndex);
    if (Accepts(bits, type)) {
        PlaySuccessEffect(layout().inputBonus()->GetInputObject(m_InputIndex),
                          m_Parameter->commonSetting.inputSuccessEffectScaleBonus);
        // Marks the gesture as a bonus one for later lists, where CheckList counts each match of
        // it. Repeats in the command are stored once.
        m_CheckInputBonusList.insert(type);
        ++m_InputIndex;
        ++m_PerfectCombo;
        layout().inputBonus()->SetCurrentInput(m_InputIndex);
        if (m_InputIndex >= m_InputMax) {
            PlaySe(SeAlias::Id::SE_GYMTRN_COMMAND_LAST);
            PlaySe(SeAlias::Id::SE_GYMTRN_CHEER_BONUS);
            m_Player->PlayVoice(VOICES_SUCCESS.at(Random::Range(0, static_cast<int>(VOICES_SUCCESS.size()))));
            m_DispUIDelayTimer.SetStartTime(DISP_OFF_DELAY);
            m_IsEndInput = true;
        }
    } else if (bits.Test(Bit::TouchUp)) {
        // One wrong release ends the whole command and drops the bonus gestures gathered so far,
        // where a list would let the player try again.
        ResetPerfectCount();
        EndCheckInputBonus();
    }
}

void GymtrnCheckInputManager::UpdateUI() {
    // Stands before the m_IsDispUI test, so the perfect counter plays even while the input rows
    // are hidden.
    if (m_PerfectCombo > 0 && m_PerfectCombo != m_PerfectComboOld) layout().comboPerfect()->Play(m_PerfectCombo);
    if (!m_IsDispUI) return;
    const Ref<UI::Sports::Parts::UISportsComboController> counter = layout().combo();
    if (m_Combo < 1) {
        // Once, as the combo breaks: a close asked for again skips the running one and starts it anew, so a card
        // closed on every tick would never leave.
        if (m_ComboOld > 0 && counter->isActive()) counter->Close();
    } else if (m_Combo != m_ComboOld) {
        counter->Play(m_Combo);
    }
    // A completed command waits for its rows to be hidden and must not be failed by its time limit
    // meanwhile.
    if (!m_IsEndInput && m_InputBonusTimer.IsTimeOutByStarted()) {
        EndCheckInputBonus();
        ResetPerfectCount();
    }
    if (m_DispUIDelayTimer.IsTimeOutByStarted()) {
        DispOffUI();
        // Without the reset, the old timeout would hide the rows of the next list as soon as it
        // opened.
        m_DispUIDelayTimer.Reset();
    }
}

void GymtrnCheckInputManager::Update() {
    if (m_IsUpdate && !m_IsEndInput && m_InputControl) m_IsBonus ? CheckBonus() : CheckList();
    UpdateUI();
    for (Timer* timer : {&m_ComboTimer, &m_DispUIDelayTimer, &m_InputBonusTimer}) timer->Update();
    // Copied last, since UpdateUI finds a change by comparing the counts with those of the
    // previous tick.
    m_ComboOld = m_Combo;
    m_PerfectComboOld = m_PerfectCombo;
}

}  // namespace App::Sports::Gymtrn

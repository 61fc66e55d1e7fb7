/*
 * Runs one round of a clay shooting game, from building the scene to handing over the result.
 * OnPhaseStart creates the players, match data, HUD, targets and launcher in dependency order, and
 * only then starts the state machine. From there OnPhaseUpdate drives each tick, while callbacks
 * from the shooter, the targets and the special gauge report shots, hits and lost clays. They all
 * meet in m_GameMetaData, whose score and lives are changed during play through
 * m_GameMetaDataManager, and a summary is copied to m_Work every tick. Scores are held in
 * thousandths of a point throughout.
 */
#include "app/sports/shotrn/shotrn_play_phase.h"

#include "app/sports/common/effect/effect_parameter.h"
#include "app/sports/common/ghost/challenge_letter_data_organizer.h"
#include "app/sports/common/sports_utility.h"
#include "app/sports/shotrn/shotrn_debug_menu.h"
#include "app/sports/shotrn/shotrn_efficacy.h"
#include "app/sports/shotrn/shotrn_launcher.h"
#include "app/sports/shotrn/shotrn_player.h"
#include "app/sports/shotrn/shotrn_target_organizer.h"
#include "app/sports/shotrn/shotrn_ufo.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "engine/core/promised.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Shotrn {

REGISTER(ShotrnPlayPhase);

namespace {

// Feeds the life amount, the life counter and the miss drawer alike, so the three agree on how
// many misses a round allows.
constexpr int START_LIVES = ShotrnGameMetaData::LIFE_MAX;
/// Record points and character icons in the layout.
constexpr size_t RECORD_SLOTS = 8;

}  // namespace

ShotrnPlayPhase::ShotrnPlayPhase() = default;
ShotrnPlayPhase::~ShotrnPlayPhase() = default;

// These three states are the ones in which the clock runs, the gauge can grow and UFOs can spawn.
// PlayInitialize and the special states are left out, so the game time stands still during them.
bool ShotrnPlayPhase::isPlayState() const {
    const State now = state();
    return now == State::PlayShoot || now == State::PlayCheck || now == State::PlayWait;
}

// Leaves out the special's lead-in states and PlaySPEnd, so the special timer doesn't run down
// while the introduction is showing.
bool ShotrnPlayPhase::isSPState() const {
    const State now = state();
    return now == State::PlaySP || now == State::PlaySPShoot || now == State::PlaySPCheckCombo;
}

// Becomes true when time or lives run out, and turns false again once isGameEnd is set, so the
// ending is reported only until it has been taken up. UpdateMetaData clamps the time at 0, hence
// the test includes zero.
bool ShotrnPlayPhase::MightGameEnd() const {
    return !m_GameMetaData.isGameEnd && (m_GameMetaData.gameTime <= 0 || m_GameMetaData.lifeAmount.Value() < 1);
}

// The order of the steps matters, as later ones use what earlier ones made. Each awaited step
// finishes before the next begins, and cleanup is registered along the way with ReleaseAtEnd.
Task ShotrnPlayPhase::OnPhaseStart() {
    ShotrnDebugPage().AddDebugMenu();
    ReleaseAtEnd(Unowned([] { ShotrnDebugPage().RemoveDebugMenu(); }));
    m_Work = &work();
    m_Parameter = SportsInformation::parameter<ShotrnParameter>();
    m_Work->parameter = m_Parameter;
    const Ref<GameObject> sequence = SportsInformation::sportsSequence()->gameObject();
    // Reuses stage parameters already attached to the sequence object and adds a fresh component
    // only if there are none.
    m_StageParameter = sequence->GetComponent<ShotrnStageParameter>();
    if (!m_StageParameter) m_StageParameter = sequence->AddComponent<ShotrnStageParameter>();
    m_Work->stageParameter = m_StageParameter;
    SportsInformation::SetSetupItemInfo({{CharacterBase::NodeType::RightHandItem, "rifle", {}}});
    m_Work->Initialize(m_StageParameter->gameLogicParameter.forceExtra);
    // Keeps at least one slot even if the playable count is 0, because the rest of the phase
    // relies on a user player.
    m_Work->player.assign(static_cast<size_t>(std::max(SportsInformation::bootParameter().playableCount, 1)), {});
    co_await CreatePlayers();
    // Has to come before the UI is created, since that call dereferences the manager made here.
    CreateMatchData();
    // Registered ahead of the awaited Create, so the cleanup is already in place while creation is
    // still in progress.
    ReleaseAtEnd(Bind(&m_Work->uiOrganizer(), &ShotrnUIOrganizer::Release));
    co_await m_Work->uiOrganizer().Create(*m_GameMetaDataManager, m_SpecialManager);
    PrepareHud();
    co_await Create(m_Work->effectOrganizer);
    co_await m_Work->effectOrganizer.LoadTrails();
    // The magazine size comes from the same game rule lookup that PrepareHud uses for the bullet
    // counter, which keeps rifle and HUD in step.
    m_Work->userPlayer().AttachRifleComponent()->Setup(m_Parameter->playerParameter.maxShotGunRange,
                                                       ShotrnWork::GetRifleBulletNum(m_Work->gameRule()));
    RegisterPlayerCallbacks();
    ShowStandings();
    // Needs the effect organizer and the aim UI from the steps above, and must precede CreateUFO,
    // which reads the UFO from the target organizer.
    co_await CreateTargetOrganizer();
    co_await CreateLauncher();
    if (m_Work->isExtra) co_await CreateUFO();
    // Holds the start back until the tips are done; the cameras and the state machine are set up
    // only afterwards.
    co_await WaitForTips();
    ReleaseAtEnd(Bind(&m_Work->cameraOrganizer(), &ShotrnCameraOrganizer::Release));
    co_await m_Work->cameraOrganizer().Initialize();
    // Each entry names the handlers its state has: PlayCheck, PlaySPShoot and PlaySPCheckCombo
    // have no Enter, Finish has no Update, and just PlayShoot and PlaySPBeginUI have an Exit. A
    // handler added to a state must be listed here too.
    ADD_STATES(m_State, (Initialize, Enter, Update), (PreStart, Enter, Update), (PlayInitialize, Enter, Update),
               (PlayShoot, Enter, Update, Exit), (PlayCheck, Update), (PlayWait, Enter, Update),
               (PlaySPPreBegin, Enter, Update), (PlaySPBegin, Enter, Update), (PlaySPBeginUI, Enter, Update, Exit),
               (PlaySP, Enter, Update), (PlaySPShoot, Update), (PlaySPCheckCombo, Update), (PlaySPEnd, Enter, Update),
               (GameEnd, Enter, Update), (Finish, Enter));
    // Comes after everything has been created and the states registered, so the state handlers can
    // use the organizers, launcher and cameras.
    m_State.ChangeState(State::Initialize);
    if (m_Work->debugView) m_Work->debugView->onDebugUpdateEvent += Bind(this, &ShotrnPlayPhase::DebugUpdate);
    // The opening animation runs on its own; the flag records that it has finished.
    m_Work->uiOrganizer().layout->Open(Bind(this, [this] { m_UIStartAnimationEnd = true; }));
    PlayBootBgm();
    PlayerBase::PlaySEAll(ShotrnSe::CHEER);
    // Without the special action unlocked the gauge is hidden, matching OnHit, which then gives no
    // gauge increment.
    if (!m_Work->userPlayer().IsUnlockSpAction(SportsAlias::Id::Shotrn))
        if (const auto gauge = m_Work->uiOrganizer().layout->spGauge(); Promised(gauge, this)) gauge->SetActive(false);
    SetNpcLookAt(m_Work->userPlayer().gameObject());
}

void ShotrnPlayPhase::DebugUpdate(std::string& text) const {
    // Six short lines: the shared panel neither wraps nor shrinks a longer one inside its corner.
    const ShotrnGameMetaData& data = m_GameMetaData;
    std::string_view state = EnumName(m_State.currentState());
    // Drops the common prefix to keep the line short: "PlaySPShoot" is shown as "SPShoot", while
    // "PreStart" stays whole.
    if (state.starts_with("Play")) state.remove_prefix(4);
    // The stored score is in thousandths, so 12500 is printed as 12.500.
    text += fmt::format("{}\ntime {:.2f} s\nlives {}, hits {}\nscore {:.3f}\ngauge {:.0f}\ncombo {}\n", state,
                        data.gameTime, data.lifeAmount.Value(), data.hitCount, data.scoreAmount.Value() / 1000.0,
                        m_SpecialManager.currentSpecialGaugeAmount(), data.comboCount);
}

// Sets the starting lives, clock and special duration before wrapping the data in its manager. The
// manager is built on m_GameMetaData itself, the same object the rest of this class reads
// directly.
void ShotrnPlayPhase::CreateMatchData() {
    const CharacterAlias::Id character = SportsInformation::GetBootCharacterId(0);
    const ShotrnPlayerParameter& tuning = m_Parameter->playerParameter;
    m_GameMetaData.lifeAmount.SetValue(START_LIVES);
    // The special lasts for a base time plus a bonus that depends on the first player's character.
    m_GameMetaData.specialTime = tuning.baseSpecialSpecialTime + tuning.GetSpecialGaugeTimeBonus(character);
    m_GameMetaData.gameTime = m_StageParameter->gameLogicParameter.gameEndTime;
    m_GameMetaData.hitResult.Reset();
    m_GameMetaData.uiOrganizer = &m_Work->uiOrganizer();
    m_GameMetaDataManager = std::make_unique<ShotrnGameMetaDataManager>(m_GameMetaData);
    ReleaseAtEnd(Bind(this, [this] {
        if (m_GameMetaDataManager) m_GameMetaDataManager->Release();
        m_SpecialManager.Release();
    }));
}

// Puts the HUD into its state before play: limits filled in, and the aim, combo, evaluation, reset
// button and timer hidden. Layout parts that may be absent are tested before use.
void ShotrnPlayPhase::PrepareHud() {
    ShotrnUIOrganizer& ui = m_Work->uiOrganizer();
    const auto& layout = ui.layout;
    const CharacterAlias::Id character = SportsInformation::GetBootCharacterId(0);
    if (Promised(layout->lifeCounter(), this)) layout->lifeCounter()->SetMaxLives(START_LIVES);
    if (ui.aim->bulletCounter())
        ui.aim->bulletCounter()->SetMaxBullets(ShotrnWork::GetRifleBulletNum(m_Work->gameRule()));
    ui.aim->SetActive(false);
    if (Promised(layout->combo(), this)) layout->combo()->SetActive(false);
    if (Promised(layout->evaluation(), this)) layout->evaluation()->SetActive(false);
    if (Promised(layout->resetButton(), this)) layout->resetButton()->SetActive(false);
    layout->SetActiveTimer(false);
    // The full time is written while the timer is hidden, so it already reads correctly when it is
    // switched on.
    layout->SetTimer(m_StageParameter->gameLogicParameter.gameEndTime);
    const ShotrnPlayerParameter& tuning = m_Parameter->playerParameter;
    ui.aim->SetScaleAndPostiion(tuning.baseHitBoxScale + tuning.GetHitBoxBonusScale(character));
    if (Promised(layout->missDrawer(), this)) layout->missDrawer()->Initialize(character, START_LIVES);
}

// Fills the ranking display from the sorted records, one slot per entry, with the points and icons
// handled separately because either list may be shorter or have gaps.
void ShotrnPlayPhase::ShowStandings() {
    const auto& layout = m_Work->uiOrganizer().layout;
    const auto& points = layout->recordPoint();
    const auto& icons = layout->icon();
    // Hides slots 4 to 7 first; the loop below turns back on those that have an entry. With six
    // entries, slots 4 and 5 reappear and 6 and 7 stay hidden.
    for (size_t index = 4; index < RECORD_SLOTS; ++index) {
        if (index < points.size() && points[index]) points[index]->SetActive(false);
        if (index < icons.size() && icons[index]) icons[index]->SetActive(false);
    }
    const SportsRankOrganizer& ranks = m_Work->sportsRankOrganizer;
    for (int place = 0; place < m_Work->entryCount(); ++place) {
        const size_t slot = static_cast<size_t>(place);
        const SportsRankOrganizer::PlayerRankData data = ranks.GetSortedPlayerRankData(place);
        if (slot < points.size() && points[slot]) {
            points[slot]->SetActive(true);
            // A negative record is displayed as 0.
            points[slot]->SetPoint(ShotrnWork::scoreFormat, std::max(data.record, 0));
        }
        if (slot < icons.size() && icons[slot]) {
            icons[slot]->SetActive(true);
            // The slot follows the ranking place, but the character is looked up by the player's
            // own index, as the two differ once players are sorted by rank.
            icons[slot]->SetCharacterId(SportsInformation::GetBootCharacterId(data.playerIndex));
        }
    }
}

Task ShotrnPlayPhase::CreateTargetOrganizer() {
    // Creates an empty object under the sports world root, then waits tick by tick until the
    // handle is done, since the object is needed for attaching the component.
    m_TargetOrganizerHandle = Fwk::GameObjectOrganizer::CreateGameObject({}, SportsInformation::sportsWorldRoot());
    while (!m_TargetOrganizerHandle->IsDone()) co_await NextTick();
    const Ref<GameObject> object = m_TargetOrganizerHandle->gameObject();
    object->SetName("TargetOrganizer");
    m_Work->targetOrganizer = object->AddComponent<ShotrnTargetOrganizer>();
    // The component is released before the object that carries it is removed. The null tests let
    // this run even if OnPhaseEnd has already cleared the reference, and the object is still
    // removed then.
    ReleaseAtEnd(Bind(this, [this] {
        if (m_Work && m_Work->targetOrganizer) m_Work->targetOrganizer->Release();
        Fwk::GameObjectOrganizer::RemoveGameObject(m_TargetOrganizerHandle);
    }));
    const ShotrnStageParameter& stage = *m_StageParameter;
    // Binds the two ways a target reports back: OnHit for scoring and OnLostClay for misses.
    co_await m_Work->targetOrganizer->Setup(&m_Work->effectOrganizer, m_Work->uiOrganizer().aim, m_Work->isExtra,
                                            stage.gameLogicParameter.forceSpawnFlitvane, stage.extraParameter,
                                            stage.ufoParameter, m_Parameter->earlyShotBonusParameter,
                                            Bind(this, &ShotrnPlayPhase::OnHit),
                                            Bind(this, &ShotrnPlayPhase::OnLostClay));
}

Task ShotrnPlayPhase::CreateLauncher() {
    // One empty slot per clay that the game rule puts in the air, the same count that is passed to
    // the launcher's Setup below.
    m_ShootClayArray.assign(static_cast<size_t>(ShotrnWork::GetFlyClayNum(m_Work->gameRule())), {});
    m_LauncherHandle =
        Fwk::GameObjectOrganizer::CreateGameObject(CLAY_INJECTION_MACHINE_PATH, SportsInformation::sportsWorldRoot());
    ReleaseAtEnd(Bind(this, [this] {
        if (m_Work && m_Work->clayInjectionMachine) m_Work->clayInjectionMachine->Release();
        Fwk::GameObjectOrganizer::RemoveGameObject(m_LauncherHandle);
    }));
    co_await m_LauncherHandle->CreateWait();
    const Ref<GameObject> object = m_LauncherHandle->gameObject();
    object->SetName("ClayInjectionMachine");
    // Prefers the component that comes with the loaded object and adds one only when it is absent.
    m_Work->clayInjectionMachine = object->GetComponent<ShotrnClayInjectionMachine>();
    if (!m_Work->clayInjectionMachine)
        m_Work->clayInjectionMachine = object->AddComponent<ShotrnClayInjectionMachine>();
    m_Work->clayInjectionMachine->Setup(
        m_Parameter->shotrnClayInjectionMachineParameter, m_StageParameter->gameLogicParameter,
        m_Work->uiOrganizer().simulate, ShotrnWork::GetFlyClayNum(m_Work->gameRule()),
        Bind(this, &ShotrnPlayPhase::OnShotSpeedLevelUp), Bind(this, &ShotrnPlayPhase::OnShotIntervalLevelUp),
        Bind(this, &ShotrnPlayPhase::OnDelayIntervalLevelUp));
    // From here on, a full gauge can start the special and an empty one is reported back to this
    // phase.
    m_SpecialManager.SetOnSpecialGaugeEmpty(Bind(this, &ShotrnPlayPhase::OnSpecialGaugeEmpty));
    m_SpecialManager.SetOnSpecialGaugeFull(Bind(this, &ShotrnPlayPhase::OnSpecialGaugeFull));
}

// Runs only in the extra mode, so the efficacy organizer and the UFO machine may be null; other
// methods test for them before use.
Task ShotrnPlayPhase::CreateUFO() {
    m_Work->efficacyOrganizer =
        std::make_unique<ShotrnEfficacyOrganizer>(m_StageParameter->ufoParameter, *m_GameMetaDataManager);
    m_Work->ufoInjectionMachine = std::make_unique<ShotrnUFOInjectionMachine>();
    ReleaseAtEnd(Bind(this, [this] {
        if (!m_Work) return;
        // The UFO machine was given a reference to the efficacy organizer, so it is released
        // first.
        if (m_Work->ufoInjectionMachine) m_Work->ufoInjectionMachine->Release();
        if (m_Work->efficacyOrganizer) m_Work->efficacyOrganizer->Release();
    }));
    co_await m_Work->ufoInjectionMachine->Setup(*m_Work->efficacyOrganizer, m_StageParameter->ufoParameter,
                                                m_Work->targetOrganizer->ufo());
}

// Connects the shooter's events to the HUD, the hit tests and the sounds. It needs the players to
// exist already.
void ShotrnPlayPhase::RegisterPlayerCallbacks() {
    ShotrnPlayer& shooter = m_Work->userPlayer();
    shooter.onShot = Bind(this, &ShotrnPlayPhase::OnPlayerShot);
    shooter.onSpecialShot = Bind(this, &ShotrnPlayPhase::OnPlayerSpecialShot);
    shooter.onReload = Bind(this, &ShotrnPlayPhase::OnReload);
    shooter.onReloadEnter = Bind(this, &ShotrnPlayPhase::OnReloadEnter);
    shooter.onReloadEnd = Bind(this, &ShotrnPlayPhase::OnReloadEnd);
}

// Advances the state machine first, then the HUD, clock and gauge, so those steps look at the
// state after its update.
void ShotrnPlayPhase::OnPhaseUpdate() {
    m_State.Update();
    UpdateUI();
    m_CheckTimer.Update();
    UpdateMetaData();
    // UFO spawning pauses during the special, because isPlayState is false there.
    if (m_Work->isExtra && isPlayState() && m_Work->ufoInjectionMachine) m_Work->ufoInjectionMachine->SpawnUpdate();
    UpdateSpecialGauge();
    // Copied last, after the clock and gauge have moved, so m_Work holds this tick's values.
    m_Work->phaseState = EnumName(m_State.currentState());
    m_Work->score = m_GameMetaData.scoreAmount.Value();
    m_Work->life = m_GameMetaData.lifeAmount.Value();
    m_Work->gameTime = m_GameMetaData.gameTime;
    m_Work->comboCount = m_GameMetaData.comboCount;
    m_Work->gauge = m_SpecialManager.currentSpecialGaugeAmount();
}

// Drops the references to clays, target organizer and launcher; removing the objects themselves is
// left to the callbacks registered with ReleaseAtEnd.
void ShotrnPlayPhase::OnPhaseEnd() {
    m_ShootClayArray.clear();
    if (m_Work) {
        m_Work->targetOrganizer = {};
        m_Work->clayInjectionMachine = {};
    }
}

void ShotrnPlayPhase::OnRecieveMessage(MessageData& data) {
    // Double hits get their effect in normal play only; during the special the message is ignored.
    if (data.id != ShotrnMessageId::DoubleHit || isSPState()) return;
    if (const auto clap = m_Work->effectOrganizer.GetEffect(EffectTable::ID::ATHLJN_TIMING_UI_PERFECT)) clap->Play();
}

void ShotrnPlayPhase::OnSetupResult() {
    // Reads the user's own record and passes it to the challenge letter, where there is one,
    // before the ranking result is set.
    const int record = m_Work->sportsRankOrganizer.GetRecord(ShotrnWork::myPlayerIndex);
    if (const auto letters = SportsInformation::challengeLetterDataOrganizer()) letters->SetInputData({record});
    m_Work->sportsRankOrganizer.SetResult();
}

// Only asks the shooter to reload. The bullet counter and the reloading display are changed in the
// reload callbacks.
void ShotrnPlayPhase::OnReloadButton() {
    MessageSender::Send(m_Work->userPlayer().gameObject(), ShotrnMessageId::ForceReload);
}

// The shooter's callbacks --------------------------------------------------------------------------------------------

void ShotrnPlayPhase::OnPlayerShot(int remainingBulletsNum) {
    if (const auto counter = m_Work->uiOrganizer().aim->bulletCounter())
        counter->SetRemainingBullets(remainingBulletsNum);
    // Counted down before the hit test, so an efficacy started by a hit from this shot isn't
    // reduced by the same shot.
    if (m_Work->efficacyOrganizer) m_Work->efficacyOrganizer->DecreaseTrigger(EfficacyDecreaseTiming::PlayerShoot);
    m_Work->targetOrganizer->HitCheckAllTarget();
    OnShotCommon();
}

// Unlike a normal shot, this tests the marked targets and leaves the bullet counter alone.
void ShotrnPlayPhase::OnPlayerSpecialShot() {
    if (m_Work->efficacyOrganizer) m_Work->efficacyOrganizer->DecreaseTrigger(EfficacyDecreaseTiming::PlayerShoot);
    m_Work->targetOrganizer->HitCheckAllMarkedTarget();
    OnShotCommon();
}

void ShotrnPlayPhase::OnShotCommon() {
    MessageSender::Broadcast(ShotrnMessageId::RifleShot);
    PlayerBase::PlaySEAll(ShotrnSe::SHOT);
}

void ShotrnPlayPhase::OnReload(int maxBulletsNum) {
    if (const auto counter = m_Work->uiOrganizer().aim->bulletCounter()) counter->SetRemainingBullets(maxBulletsNum);
}

// Swaps the aim for the reloading display; OnReloadEnd undoes both, so the two must stay mirrored.
void ShotrnPlayPhase::OnReloadEnter() {
    ShotrnUIOrganizer& ui = m_Work->uiOrganizer();
    ui.aim->SetActive(false);
    if (const auto reloading = ui.layout->reloading(); Promised(reloading, this)) {
        reloading->SetActive(true);
        reloading->SetIsReloading(true);
    }
    PlayerBase::PlaySEAll(ShotrnSe::RELOAD);
}

void ShotrnPlayPhase::OnReloadEnd() {
    ShotrnUIOrganizer& ui = m_Work->uiOrganizer();
    ui.aim->SetActive(true);
    if (const auto reloading = ui.layout->reloading(); Promised(reloading, this)) {
        reloading->SetActive(false);
        reloading->SetIsReloading(false);
    }
}

void ShotrnPlayPhase::OnSpecialGaugeFull() {
    // A gauge that fills outside normal play doesn't start the special, which keeps a running
    // special or an ending round from being interrupted.
    if (isPlayState()) m_State.ChangeState(State::PlaySPPreBegin);
}

// Scoring ----------------------------------------------------------------------------------------------------------

void ShotrnPlayPhase::SendAfterEndTutorial() {
    // Makes the event go out once, though two places ask for it: OnHit from the second hit on, and
    // UpdateMetaData after ten seconds of play.
    if (m_ShowTutorial) return;
    SportsUtility::SendTutorialEvent(ShotrnWork::TutorialAfterEndId);
    m_ShowTutorial = true;
}

// Turns one hit into score, gauge, efficacy and ammo. The outcome is gathered in hitResult, which
// is reset first, adjusted step by step, and finally handed to the shooter, so the order of the
// steps decides which rule wins.
void ShotrnPlayPhase::OnHit(Ref<ShotrnTargetBase> hitTargetObj) {
    ShotrnGameMetaData& data = m_GameMetaData;
    ShotrnGameMetaDataManager& manager = *m_GameMetaDataManager;
    // Clears what the previous hit left. Black clay sets no gauge increment below, so it keeps the
    // value from this reset.
    data.hitResult.Reset();
    ++data.hitCount;
    if (data.hitCount > 1) SendAfterEndTutorial();
    const TargetType type = hitTargetObj->targetType();
    // Converted to thousandths with the remainder cut off: an early bonus of 0.25 becomes 250.
    const int bonus = static_cast<int>(m_Work->targetOrganizer->CalcEarlyBonus(type, hitTargetObj->flyTime()) * 1000);
    // A target worth 2 points with a bonus of 250 adds 2250. Widening to 64 bits before the
    // multiplication keeps a large score from overflowing int.
    manager.SetCurrentScore(int64_t(bonus) + int64_t(hitTargetObj->score()) * 1000 + manager.currentScore());
    const ShotrnPlayerParameter& tuning = m_Parameter->playerParameter;
    // A UFO gives full ammo instead of gauge. Other targets except black clay give the base
    // increment plus the character's bonus.
    if (type == TargetType::UFO) {
        data.hitResult.incrementSpecialGaugeValue = 0;
        data.hitResult.maxAmmo = true;
    } else if (type != TargetType::ClayBlack) {
        data.hitResult.incrementSpecialGaugeValue =
            tuning.baseSpecialIncrementAmount +
            tuning.GetSpecialGaugeIncrementBonus(SportsInformation::GetBootCharacterId(0));
    }
    // Applied before hitResult is used for the gauge and the shooter, so that the efficacy's
    // immediate effects come first.
    if (m_Work->efficacyOrganizer) {
        m_Work->efficacyOrganizer->UseEfficacy(hitTargetObj->GetEfficacyType());
        m_Work->efficacyOrganizer->EffectTrigger(EfficacyTriggerTiming::Immediate);
    }
    ShotrnPlayer& shooter = m_Work->userPlayer();
    // Placed after the efficacy step so that a locked special action has the last word on the
    // increment.
    if (!shooter.IsUnlockSpAction(SportsAlias::Id::Shotrn)) data.hitResult.incrementSpecialGaugeValue = 0;
    if (isPlayState()) {
        // The debug option replaces the computed increment with 100, even where it was set to 0
        // above.
        m_SpecialManager.IncrementSpecialGauge(
            ShotrnDebugPage().incrementHighSpecialGaugeAmount() ? 100.0f : data.hitResult.incrementSpecialGaugeValue);
    }
    shooter.HitTarget(data.hitResult);
    // UFO hits show no points pop-up. For the rest, the bonus is turned back into points, 250 into
    // 0.25, and left out when it is below one thousandth.
    if (type != TargetType::UFO) {
        const auto& point = m_Work->uiOrganizer().point;
        if (bonus >= 1)
            point->SpawnPointUI(hitTargetObj->score(), static_cast<float>(bonus) / 1000);
        else
            point->SpawnPointUI(hitTargetObj->score());
    }
    PlayerBase::PlaySEAll(ShotrnSe::POINT);
}

// Counts misses only while a round of clays is being checked; a clay lost in another state changes
// nothing.
void ShotrnPlayPhase::OnLostClay(Ref<ShotrnClay> clay) {
    if (state() == State::PlayCheck) {
        // Letting a black clay go isn't a miss, unless the debug page says it counts.
        if (clay->targetType() != TargetType::ClayBlack || ShotrnDebugPage().allowBlackClayMiss())
            ++m_GameMetaData.lostCount;
    } else if (state() == State::PlaySPCheckCombo) {
        // Only clays stamped later than the special's first shoot time count, so clays already in
        // flight from before, or stamped at that same moment, are ignored.
        if (clay->shootTimeStamp() > m_FirstShootTimeStampBySp) ++m_GameMetaData.lostCount;
    }
}

// The message is broadcast even with infinite lives, so listeners still react to the miss; only
// the life itself and the damage sound are skipped.
void ShotrnPlayPhase::DecreaseLife() {
    MessageSender::Broadcast(ShotrnMessageId::DecreaseLife);
    if (ShotrnDebugPage().lifeInfinity()) return;
    m_GameMetaDataManager->SetCurrentLifeAmount(m_GameMetaDataManager->currentLifeAmount() - 1);
    PlayerBase::PlaySEAll(ShotrnSe::DAMAGE);
}

// Pays the reward for the current combo and starts a new one. The count must be read before it is
// cleared; a reward of 3 adds 3000 to the score.
void ShotrnPlayPhase::BankCombo() {
    const int reward = m_Parameter->comboParameter.GetComboReward(m_GameMetaData.comboCount);
    m_GameMetaDataManager->SetCurrentScore(int64_t(reward) * 1000 + m_GameMetaDataManager->currentScore());
    m_GameMetaData.comboCount = 0;
}

// Each tick --------------------------------------------------------------------------------------------------------

bool ShotrnPlayPhase::CheckSkip() {
    // Reacts to the touch going down, not to a finger held on the screen. The return value tells
    // the caller whether a skip was requested.
    if (!Fwk::InputOrganizer::instance().Is(Fwk::InputOrganizer::Type::TouchDown)) return false;
    m_Work->uiOrganizer().layout->UIAnimationSkip();
    return true;
}

void ShotrnPlayPhase::UpdateUI() {
    const auto& navi = m_Work->uiOrganizer().inputNavi;
    if (!navi) return;
    ShotrnPlayer& shooter = m_Work->userPlayer();
    // The release guide makes sense only while the player is aiming in normal play and a clay is
    // in the air.
    const bool aiming = isPlayState() && shooter.control().inputStatusBit().Test(ShotrnInputStatus::Bit::Aim) &&
                        m_Work->targetOrganizer->IsClayFly();
    if (aiming) {
        navi->SetActive(true);
        navi->Play(UI::Sports::Parts::InputNaviType::Release);
        // Remembers that this method opened the guide, so it is closed once when aiming ends, and
        // a guide shown by someone else isn't closed on every tick.
        m_IsReleaseNaviShown = true;
    } else if (std::exchange(m_IsReleaseNaviShown, false) && navi->isActive()) {
        // Closing a hidden guide would show it for its closing tween.
        navi->Close();
    }
}

// The gauge amount is refreshed in every state, but the clock and timer move only in normal play.
void ShotrnPlayPhase::UpdateMetaData() {
    m_GameMetaData.spGaugeAmount = m_SpecialManager.currentSpecialGaugeAmount();
    if (!isPlayState()) return;
    // Clamped so the timer never shows a negative time and MightGameEnd sees exactly 0.
    m_GameMetaData.gameTime = std::max(m_GameMetaData.gameTime - Fwk::TimeManager::delta(), 0.0f);
    m_Work->uiOrganizer().layout->SetTimer(m_GameMetaData.gameTime);
    // Measures play time used up: with an end time of 60, it holds from 50 seconds left onward.
    // SendAfterEndTutorial ignores the repeated calls.
    if (m_StageParameter->gameLogicParameter.gameEndTime - m_GameMetaData.gameTime >= 10) SendAfterEndTutorial();
}

// In normal play the manager updates the gauge itself. During the special the gauge instead
// follows the time remaining on m_SpecialTimer, so it drains as a countdown.
void ShotrnPlayPhase::UpdateSpecialGauge() {
    if (isPlayState()) m_SpecialManager.Update(Fwk::TimeManager::delta());
    // Once the end has been requested the timer and gauge are left as they are, and the request
    // stays set until the special's states deal with it.
    if (isSPState() && !m_SpEndRequest) {
        m_SpecialTimer.Update();
        m_SpecialManager.SetRate(m_SpecialTimer.GetDecTimeRate());
        if (m_SpecialTimer.IsTimeOut()) m_SpEndRequest = true;
    }
}

void ShotrnPlayPhase::CameraCut(ShotrnCameraType type) {
    m_Work->cameraOrganizer().Change(type, 0, CameraOrganizerBase::TweenType::MoveEase3,
                                     CameraOrganizerBase::TweenParameterBit::None);
}

}  // namespace App::Sports::Shotrn

/*
 * Runs an archery match from loading to teardown: it fills the shared ArcinnWork with the
 * parameters, the players, the arrow and the target, then hands control to a state machine.
 * OnPhaseStart awaits its creation steps in order, because later ones read what earlier ones left
 * in the work object. From then on the match moves by timers and UI callbacks inside the states,
 * and by broadcast messages that OnRecieveMessage turns into state changes. SetupEnd prepares wind
 * and target for one end and TallyEnd adds its score to the running total. OnPhaseEnd puts the
 * physics setting back and releases what the start created.
 */
#include "app/sports/arcinn/arcinn_play_phase.h"

#include "app/data/alias/se_alias.h"
#include "app/data/sports_data_utility.h"
#include "app/sound/aisac_controller.h"
#include "app/sports/arcinn/arcinn_arrow.h"
#include "app/sports/arcinn/arcinn_camera.h"
#include "app/sports/arcinn/arcinn_debug_menu.h"
#include "app/sports/arcinn/arcinn_player.h"
#include "app/sports/arcinn/arcinn_target.h"
#include "app/sports/arcinn/arcinn_work.h"
#include "app/sports/common/effect/app_effect_organizer.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/sports_utility.h"
#include "framework/effect/effect_component.h"

namespace App::Sports::Arcinn {

REGISTER(ArcinnPlayPhase);

namespace {

// Almost zero yet still positive. It replaces the engine-wide contact offset for as long as the
// phase lasts.
constexpr float CONTACT_OFFSET = 1e-11f;

}  // namespace

ArcinnPlayPhase::ArcinnPlayPhase() = default;
ArcinnPlayPhase::~ArcinnPlayPhase() = default;

Task ArcinnPlayPhase::OnPhaseStart() {
    ArcinnDebugPage().AddDebugMenu();
    // The setting is global, so the old value is kept for OnPhaseEnd to restore. The flag set
    // below tells a value really saved from the member's initial 0.
    m_PhysicsContactOffset = Physics::settings().contactOffset;
    Physics::settings().contactOffset = CONTACT_OFFSET;
    m_IsContactOffsetSet = true;
    m_EffectCacheCreater.Load(SportsInformation::effectCacheRoot(), ArcinnEffectCache::Table());
    m_Work = &ArcinnWork::instance();
    m_Parameter = SportsInformation::parameter<ArcinnParameter>();
    // ArcinnPlayer::OnInitialize copies this pointer out of the work object, so it has to be in
    // place before CreatePlayers.
    m_Work->parameter = m_Parameter;
    // May come back null. The match then runs with an end count of 0 and SetupEnd falls back to a
    // normal target.
    m_Work->stageParameter = SportsInformation::sportsSequence()->gameObject()->GetComponent<ArcinnStageParameter>();
    co_await m_Work->uiOrganizer().Create();
    co_await m_EffectCacheCreater.IsLoadComplete();
    using Node = CharacterBase::NodeType;
    // Named before the players are created, since ArcinnPlayer later takes its bow and arrow out
    // of itemInfo() by fixed index.
    SportsInformation::SetSetupItemInfo({{Node::RightHandItem, "archery_arrow", {}},
                                         {Node::LeftHandItem, "archery_bow", {}},
                                         {Node::Hips, "archery_bag", {}}});
    // One empty slot for each player, filled by ArcinnPlayer::OnInitialize, which skips an index
    // beyond the end; so the sizing comes before CreatePlayers. A playableCount of 0 still gives
    // max(0, 1) = 1 slot, and the max also keeps a negative count from wrapping in the cast to
    // size_t.
    m_Work->player.assign(static_cast<size_t>(std::max(SportsInformation::bootParameter().playableCount, 1)), {});
    co_await CreatePlayers();
    co_await CreateArrowRoot();
    // Needs both steps above: the player itself, and the arrow root and script that it copies from
    // the work object.
    co_await m_Work->firstPlayer().InitializeSetting();
    co_await CreateTargetRoot();
    co_await Create(m_Work->cameraOrganizer());
    PlayBootBgm();
    // A controller already on the world root is reused, and one is added only where none is found.
    m_Work->aisacController = SportsInformation::sportsWorldRoot()->GetComponent<AisacController>();
    if (!m_Work->aisacController)
        m_Work->aisacController = SportsInformation::sportsWorldRoot()->AddComponent<AisacController>();
    m_Work->windInfo().Initialize();
    co_await CreateWindEffects();
    co_await m_Work->windInfo().CreateWindsock();
    co_await WaitForTips();
    // Lists for each state the handlers it has, such as StateWaitEnter for Wait. InputWaitHit has
    // nothing but an Exit, so the phase rests there until the HitNext message or another one moves
    // it.
    ADD_STATES(m_State, (PreStart, Enter, Update), (PreStartCamera, Enter, Update), (EndCount, Enter, Update),
               (Wait, Enter), (Start, Enter), (InputWaitShoot, Enter, Update, Exit), (Shooting, Enter, Update),
               (HitShake, Enter, Update), (Hit, Enter, Update), (HitFoul, Enter, Update), (DispPoint, Update),
               (InputWaitHit, Exit), (HitNext, Enter), (Foul, Enter, Update), (FoulCameraStop, Enter, Update),
               (FoulBalloon, Enter, Update), (EndFinish, Enter), (Finish, Enter));
    m_State.ChangeState(State::PreStart);
    // Kept if an earlier start made it, and set up again in either case. The record manager below
    // is given a reference to it, so it must exist by then.
    if (!m_GhostManager) m_GhostManager = std::make_unique<ArcinnGhostManager>();
    m_GhostManager->Setup();
    m_Work->endCount = 0;
    // With no stage parameter this is 0, and the match finishes after its first end, as 1 >= 0 in
    // StateEndFinishEnter.
    m_EndMax = m_Work->stageParameter ? m_Work->stageParameter->stageObject.EndCount : 0;
    m_Work->isExStage = SportsInformation::IsBootStatus(SportsBootStatus::Bit::Extra);
    m_Work->recordType = SportsDataUtility::GetSportsRecordType(SportsInformation::sportsId(), m_Work->isExStage);
    m_RecordManager.Initialize(*m_GhostManager);
    m_RecordManager.SetEndCountMax(m_EndMax);
    m_RecordManager.SetupEndRecord();
    m_RecordManager.UpdateRecordUI(0);
    m_Work->spShotManager().Initialize();
    m_Work->spShotManager().Setup();
    // Cleared before Open, so that a callback arriving early is not overwritten.
    // StatePreStartCameraUpdate waits for this flag unless the player taps.
    m_IsFinishLayoutUIAnimation = false;
    m_Work->uiOrganizer().layout->Open(Bind(this, [this] { m_IsFinishLayoutUIAnimation = true; }));
}

Task ArcinnPlayPhase::CreateArrowRoot() {
    // The callback stores both the root and its ArcinnArrow in the work object; the loop below
    // yields tick by tick until the work object holds a root.
    m_ArrowRootHandle = Fwk::GameObjectOrganizer::CreateGameObject(
        {}, SportsInformation::sportsWorldRoot(), Bind(this, [this](Fwk::GameObjectHandlePtr handle) {
            const Ref<GameObject> root = handle->gameObject();
            root->SetName("ArrowObjectRoot");
            m_Work->arrowObjectRoot = root;
            m_Work->arrowScript = root->AddComponent<ArcinnArrow>();
        }));
    while (!m_Work->arrowObjectRoot) co_await NextTick();
}

Task ArcinnPlayPhase::CreateTargetRoot() {
    m_TargetRootHandle = Fwk::GameObjectOrganizer::CreateGameObject(
        TargetResourceAddress, SportsInformation::sportsWorldRoot(),
        Bind(this, [this](Fwk::GameObjectHandlePtr handle) {
            const Ref<GameObject> root = handle->gameObject();
            root->SetName("TargetObjectRoot");
            // The stadium's own target object gives the place and heading, so the prefab's
            // transform does not matter.
            const Ref<GameObject> mark = StadiumRootArcinn::instance().target();
            root->transform()->SetPosition(mark->transform()->position());
            root->transform()->SetRotation(mark->transform()->rotation());
            m_Work->targetRootScript = root->GetComponent<ArcinnTargetRoot>();
        }));
    co_await m_TargetRootHandle->CreateWait();
    // Stops the start here, because SetupEnd and StateShootingUpdate use targetRootScript without
    // a null check.
    if (!m_Work->targetRootScript) throw DataError(fmt::format("{} has no ArcinnTargetRoot", TargetResourceAddress));
    co_await m_Work->targetRootScript->Create();
}

// Creates one looping effect for each wind strength. The index order, small, medium, large, is the
// one ShowWind picks by. The effects are stopped as they arrive, so that nothing blows before the
// first end is set up.
Task ArcinnPlayPhase::CreateWindEffects() {
    using enum EffectTable::ID;
    const std::array ids{WIND_S_LOOP, WIND_M_LOOP, WIND_L_LOOP};
    for (size_t index = 0; index < ids.size(); ++index) {
        m_WindEffectHandle[index] = AppEffectOrganizer::CreateEffectLoop(
            ids[index], SportsInformation::sportsWorldRoot(),
            Bind(this, [this, index](Fwk::GameObjectHandlePtr handle) {
                m_WindEffect[index] = handle->gameObject()->GetComponent<Fwk::EffectComponent>();
                if (m_WindEffect[index]) m_WindEffect[index]->StopImmediate();
            }));
    }
    // All three creations are under way before the first wait, so they can load side by side.
    for (const Fwk::GameObjectHandlePtr& handle : m_WindEffectHandle) co_await handle->CreateWait();
}

void ArcinnPlayPhase::OnPhaseUpdate() {
    // The states run before the timers, so a handler reads a timer as the previous frame's update
    // left it.
    m_State.Update();
    m_CheckTimer.Update();
    m_CameraTimer.Update();
    m_DrawnTimer.Update();
    m_StateName = EnumName(m_State.currentState());
    m_Work->phaseState = m_StateName;
}

void ArcinnPlayPhase::OnRecieveMessage(MessageData& data) {
    switch (data.id) {
        // Both messages lead to the same shake. StateHitShakeUpdate then chooses between Hit and
        // HitFoul by the score, not by which message came.
        case MessageId::Hit:
        case ArcinnMessageId::HitFoul: m_State.ChangeState(State::HitShake); break;
        case MessageId::Foul: m_State.ChangeState(State::Foul); break;
        case ArcinnMessageId::InputWaitShoot: m_State.ChangeState(State::InputWaitShoot); break;
        case ArcinnMessageId::Shooting: m_State.ChangeState(State::Shooting); break;
        case ArcinnMessageId::HitNext: m_State.ChangeState(State::HitNext); break;
        case ArcinnMessageId::FoulCameraStop: m_State.ChangeState(State::FoulCameraStop); break;
        case ArcinnMessageId::FoulBalloon: m_State.ChangeState(State::FoulBalloon); break;
        default: break;
    }
}

void ArcinnPlayPhase::OnSetupResult() {
    if (m_GhostManager) m_GhostManager->Save();
    m_RecordManager.SetupResult();
}

// May run when the start got only part of the way, hence the checks on the offset flag, the sounds
// and the work object.
void ArcinnPlayPhase::OnPhaseEnd() {
    if (m_IsContactOffsetSet) Physics::settings().contactOffset = m_PhysicsContactOffset;
    m_IsContactOffsetSet = false;
    // The exchange empties the member as the handle is passed on, so a second call finds nothing
    // to stop.
    if (m_FinishSe) PlayerBase::StopSE(std::exchange(m_FinishSe, nullptr));
    if (m_WindSe) PlayerBase::StopSE(std::exchange(m_WindSe, nullptr));
    if (m_Work) m_Work->windInfo().Release();
    m_EffectCacheCreater.Release();
    for (const Fwk::GameObjectHandlePtr& handle : m_WindEffectHandle)
        Fwk::GameObjectOrganizer::RemoveGameObject(handle);
    Fwk::GameObjectOrganizer::RemoveGameObject(m_TargetRootHandle);
    Fwk::GameObjectOrganizer::RemoveGameObject(m_ArrowRootHandle);
    if (m_Work) m_Work->uiOrganizer().Release();
    ArcinnDebugPage().RemoveDebugMenu();
}

// Moves the crowd's sound towards a target over the given seconds, and does nothing without a
// controller. The states pass values from 0.2, at rest, to 1.0, for a hit near the centre.
void ArcinnPlayPhase::SetCrowd(float target, float seconds) {
    if (m_Work->aisacController) m_Work->aisacController->ChangeValueQueue(target, seconds);
}

// Reads endCount as a zero-based index, so it must run after StateEndFinishEnter has raised the
// count for the end before.
void ArcinnPlayPhase::SetupEnd() {
    const ArcinnStageParameter::EndInfo info =
        m_Work->stageParameter ? m_Work->stageParameter->GetEndInfo(m_Work->endCount) : [] {
            ArcinnStageParameter::EndInfo normal;
            normal.Target = TargetType::Normal;
            return normal;
        }();
    // A WindPower of 0 or more fixes the wind, while a negative one asks for the stage's range. So
    // 3 gives 3 to 3, and -1 with stage limits 1 and 7 gives 1 to 7.
    int min = info.WindPower, max = info.WindPower;
    if (info.WindPower < 0 && m_Work->stageParameter) {
        min = m_Work->stageParameter->stageObject.WindPowerMin;
        max = m_Work->stageParameter->stageObject.WindPowerMax;
    }
    m_Work->windInfo().CreateWindSetting(min, max, info.WindDirection);
    // Reads the wind just created, so it cannot come earlier.
    ShowWind();
    m_Work->targetRootScript->Setup(info, *m_GhostManager);
}

void ArcinnPlayPhase::ShowWind() {
    // Effects and sound of the previous end are stopped first, since the new wind may be of
    // another strength or calm.
    for (const Ref<Fwk::EffectComponent>& effect : m_WindEffect) {
        if (effect) effect->StopImmediate();
    }
    if (m_WindSe) PlayerBase::StopSE(std::exchange(m_WindSe, nullptr));
    const ArcinnWind& wind = m_Work->windInfo();
    const int speed = wind.windSpeed();
    // Written for a calm end too, so that the last end's wind does not linger in the work object.
    m_Work->windPower = wind.windDirectionPower();
    if (speed > 0) {
        // Whole-number division groups the speeds by three: 1 to 3 give 0, 4 to 6 give 1, 7 to 9
        // give 2. The clamp keeps stronger wind in the last group: 12 gives 11 / 3 = 3, then 2.
        const size_t kind = static_cast<size_t>(std::clamp((speed - 1) / 3, 0, 2));
        if (const Ref<Fwk::EffectComponent>& effect = m_WindEffect[kind]) {
            effect->transform()->SetRotation(Euler(0, wind.windDirectionAngle(), 0));
            effect->Play();
        }
        // Must keep the order of the effects in CreateWindEffects, because one index picks both.
        constexpr std::array SOUNDS{SeAlias::Id::SE_ARCINN_WIND_S, SeAlias::Id::SE_ARCINN_WIND_M,
                                    SeAlias::Id::SE_ARCINN_WIND_L};
        m_WindSe = PlayerBase::PlaySEAll(SOUNDS[kind]);
    }
    if (const auto info = m_Work->uiOrganizer().layout->windInfo()) {
        info->SetSpeed(speed);
        info->SetDirectionInt(wind.windDirection());
    }
}

void ArcinnPlayPhase::TallyEnd() {
    ArcinnPlayer& archer = m_Work->firstPlayer();
    const Vec3 hit = archer.ghostArrowPos();
    // The ghost takes this end's points, so it has to be fed before they are cleared below.
    m_GhostManager->AddWork(hit.x, hit.y, hit.z, archer.pointEnd());
    // An end can score -1, which must not lower the total: 20 stays 20.
    if (archer.pointEnd() > 0) m_PointRecord += archer.pointEnd();
    // Without this, a next end whose arrow set no points would count this end's again.
    archer.SetPointBase(0);
    archer.SetPointDetail(0);
    archer.SetPointEnd(0);
    m_RecordManager.SetPlayerRecord(m_PointRecord);
    // StateEndFinishEnter has already raised endCount, so the first end passes 1 here, where
    // OnPhaseStart passed 0.
    m_RecordManager.UpdateRecordUI(m_Work->endCount);
}

void ArcinnPlayPhase::ShowScorePanel() {
    ArcinnPlayer& archer = m_Work->firstPlayer();
    m_Work->cameraOrganizer().Change(ArcinnCameraType::Hit, m_Parameter->cameraParam.hit.InterpolateTime);
    const auto score = m_Work->uiOrganizer().layout->score();
    // A hit outside the rings scores -1, which shows as nothing scored.
    score->SetScore(archer.pointBase(), archer.pointDetail(), std::max(archer.pointEnd(), 0), m_Work->recordType);
    score->SetActive(true);
    // The callback, not a timer, moves the phase on: the score waits in InputWaitHit once the
    // panel is open, whether it was reached by Hit or HitFoul. The broadcast puts the players into
    // their own InputWaitHit.
    score->Open(Bind(this, [this, score] {
        // The score's card comes once its rows stand open, and clear of them.
        SportsUtility::SendTutorialEvent(1091, score->parts());
        m_State.ChangeState(State::InputWaitHit);
        MessageSender::Broadcast(ArcinnMessageId::InputWaitHit);
    }));
}

}  // namespace App::Sports::Arcinn

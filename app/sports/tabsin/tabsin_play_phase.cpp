/*
 * Runs a table-tennis match as a state machine, from loading the court to handing over the result.
 * Setup fills the shared work object, then play goes from Preparation to Serve and Play, through
 * AddPoint and back to Serve, until a finished game leads to Result and Finish; SpecialProduction
 * interrupts Play and returns to it. Frame updates judge a grounded ball, while broadcast messages
 * report serves, shots, hits and points and move the states on. The timed sequences are coroutines
 * started on entering a state, and starting one stops the one before. Scores and points live in
 * m_MetaData, which the HUD observes and the update mirrors into the work object.
 */
#include "app/sports/tabsin/tabsin_play_phase.h"

#include "app/data/alias/se_alias.h"
#include "app/data/sports/play_result_work.h"
#include "app/sound/aisac_controller.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sports/common/ghost/challenge_letter_data_organizer.h"
#include "app/sports/common/shuttle/badsin_trail_shaker.h"
#include "app/sports/tabsin/camera/tabsin_camera.h"
#include "app/sports/tabsin/player/tabsin_player.h"
#include "app/sports/tabsin/tabsin_ball.h"
#include "app/sports/tabsin/tabsin_debug_menu.h"
#include "app/sports/tabsin/tabsin_point_rule.h"
#include "engine/core/asset_requests.h"
#include "engine/core/awaited.h"
#include "engine/core/promised.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "framework/core/game_object_organizer.h"
#include "framework/core/time_manager.h"
#include "framework/effect/trail.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Tabsin {

REGISTER(TabsinPlayPhase);

namespace {

using Se = SeAlias::Id;
using Camera = TabsinCameraType;
using Announce = UI::Sports::Layout::UILayoutTabsinController::AnnounceType;
using Bit = TabsinSequenceStatus;

const AssetAddress BALL = AssetAddress::Of<Template>("Prefabs/Objects/o_tabsin_ball");
const AssetAddress TRAILS = AssetAddress::Of<Template>("Prefabs/Effects/Trails");
const AssetAddress WALL = AssetAddress::Of<PhysicsMaterial>("Parameter/Tabsin/PhysicMaterial/Wall");
constexpr std::string_view CROWD_CONTROL = "crowd_x";
/// No announcement lasts this long; one that never reports its end is given up on.
constexpr float ANNOUNCE_LIMIT = 6.0f;

void PlaySe(Se id) {
    Sound::CRISoundManager::instance().Play(ToInt(id), true);
}

}  // namespace

// Builds the match in order of need: shared work and parameters, HUD, players, effects, ball,
// floor, stadium anchors and camera, and then the states. Cleanups are registered along the way,
// so leaving early still has those registered so far.
Task TabsinPlayPhase::OnPhaseStart() {
    TabsinDebugMenu::AddDebugMenu();
    ReleaseAtEnd(Bind(this, [] { TabsinDebugMenu::RemoveDebugMenu(); }));
    m_MetaData.Initialize();
    m_Work = SportsInformation::work<TabsinWork>();
    m_Work->metaDataManager = std::make_unique<TabsinMetaDataManager>(m_MetaData);
    m_Work->effectOrganizer = std::make_unique<TabsinEffectOrganizer>();
    m_Parameter = m_Work->parameter = SportsInformation::parameter<TabsinParameter>();
    m_Parameter->Initialize();
    // The manager receives a pointer into the parameter object, so m_Parameter has to stay alive
    // as long as the manager uses it.
    m_Work->metaDataManager->SetGeneralParameter(&m_Parameter->characterGeneralParameter);
    m_Work->metaDataManager->SetChallengeLetter(
        SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter));
    m_Work->metaDataManager->SetOneShotPlay(TabsinDebugMenu::GetDebugValue(DebugKey::OneShotPlay));
    m_Work->crowdController = m_Work->gameObject()->GetOrAddComponent<Sound::AisacController>();
    m_Work->crowdController->Setup(ToInt(Se::SE_TABSIN_CHEER), std::string(CROWD_CONTROL));
    ReleaseAtEnd(Bind(this, [this] {
        if (m_Work->crowdController) Destroy(m_Work->crowdController);
    }));
    // Registered before Create is awaited, so the release is already in place if the phase ends
    // during the wait.
    ReleaseAtEnd(Bind(this, [this] { m_Work->uiOrganizer().Release(); }));
    co_await m_Work->uiOrganizer().Create();

    SportsInformation::SetSetupItemInfo({{CharacterBase::NodeType::RightHandItem, "tabletennis", ""}});
    // A negative count is raised to 0 first; -1 cast straight to size_t would ask for an enormous
    // list.
    m_Work->player.assign(size_t(std::max(SportsInformation::bootParameter().playableCount, 0)), nullptr);
    co_await CreatePlayers();
    // The steps after this loop dereference each slot without a null test, for example
    // RegisterEffects and BindHud, so an incomplete line-up must stop here.
    for (const auto& player : m_Work->player) {
        // A player without its racket offsets has left the match already.
        if (!player || !player->isReady()) co_return;
    }
    ReleaseAtEnd(Bind(this, [this] {
        if (m_Work->effectOrganizer) m_Work->effectOrganizer->Release();
    }));
    // The organizer is initialized before the players register their effects with the match.
    co_await m_Work->effectOrganizer->Initialize();
    for (const auto& player : m_Work->player) player->RegisterEffects();
    co_await CreateBall();
    m_Work->ball->Initialize(*m_Work);
    // In a challenge letter match the rival's score starts from the letter's first value. This
    // comes before BindHud, which copies the current scores to the HUD. An empty letter leaves the
    // score as it was.
    if (SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter)) {
        if (const auto letter = SportsInformation::challengeLetterDataOrganizer();
            letter && !letter->GetOutputData().empty())
            m_MetaData.scores[1].SetValue(letter->GetOutputData().front());
    }
    BindHud();
    co_await CreateFloor();
    // The table and net anchors below come from this object, so the match cannot be set up without
    // it.
    if (!TabsinStadiumRoot::isExistInstance()) throw DataError("the table tennis venue has no TabsinStadiumRoot");
    const TabsinStadiumRoot& root = TabsinStadiumRoot::instance();
    root.SetScore(0, 0);
    m_Work->metaDataManager->Initialize(root.tableAnchors(), root.netAnchors(),
                                        m_Parameter->characterGeneralParameter.areaShape());
    co_await WaitForTips();
    co_await Create(*m_Work->cameraOrganizer());

    // Entering Preparation uses the camera and the crowd control, so both are made before the
    // states are added and the first one is entered.
    ADD_STATES(m_State, (Preparation, Enter, Update), (Serve, Enter, Update), (Play, Enter, Update),
               (SpecialProduction, Enter), (AddPoint, Enter, Exit), (Result, Enter), (Finish, Enter));
    m_State.ChangeState(State::Preparation);
    // These are raw pointers to objects owned elsewhere, reset in this order by Reset. The list is
    // cleared at the end of the phase so that it does not keep pointing at released objects.
    m_ResetList = {&m_MetaData, user().get(), enemy().get(), m_Work->ball.get(), &m_Work->uiOrganizer()};
    ReleaseAtEnd(Bind(this, [this] { m_ResetList.clear(); }));
    MessageSender::AddBroadCastList(m_Work->ball->gameObject());
    PlayBootBgm();
    // PreparationProduction waits for this bit before its start announcement. Without a layout
    // nothing would report the opening, so the bit is set at once.
    if (const auto layout = m_Work->uiOrganizer().layout())
        layout->Open(Bind(this, [this] { m_SequenceStatus.Set(Bit::UILayoutOpend); }));
    else
        m_SequenceStatus.Set(Bit::UILayoutOpend);
    SetNpcLookAt(m_Work->ball->gameObject());
    if (const Ref<TabsinDebugView> view = m_Work->debugView())
        view->onDebugUpdateEvent += Bind(this, &TabsinPlayPhase::DebugUpdate);
}

// Creates the ball and its trail and publishes the ball in the shared work once both are there.
Task TabsinPlayPhase::CreateBall() {
    const Fwk::GameObjectHandlePtr handle =
        Fwk::GameObjectOrganizer::CreateGameObject(BALL, SportsInformation::sportsWorldRoot());
    m_Handles.push_back(handle);
    // Registered before the first wait, with the handle already stored, so an object still being
    // created is removed too. The ball's OnRelease runs before its game object goes.
    ReleaseAtEnd(Bind(this, [this] {
        if (m_Work->ball) m_Work->ball->OnRelease();
        m_Work->ball = nullptr;
        for (const Fwk::GameObjectHandlePtr& each : m_Handles) Fwk::GameObjectOrganizer::RemoveGameObject(each);
        m_Handles.clear();
    }));
    co_await handle->CreateWait();
    const Ref<TabsinBall> ball = handle->gameObject()->GetOrAddComponent<TabsinBall>();
    // The trail hangs under the ball's game object, which is there to be a parent once the wait
    // above is over.
    const Fwk::GameObjectHandlePtr trail = Fwk::GameObjectOrganizer::CreateGameObject(TRAILS, handle->gameObject());
    m_Handles.push_back(trail);
    co_await trail->CreateWait();
    ball->trail = trail->gameObject()->GetComponentInChildren<Fwk::TrailComponent>();
    ball->trailShaker = trail->gameObject()->AddComponent<BadsinTrailShaker>();
    ball->trailShaker->SetEnabled(false);
    // Assigned last, so code that finds a ball here also finds its trail and shaker set.
    m_Work->ball = ball;
}

Task TabsinPlayPhase::CreateFloor() {
    const Ref<GameObject> floor = GameObject::Create("FloorCollision");
    floor->transform()->SetParent(SportsInformation::sportsWorldRoot()->transform(), Keep::LocalPose);
    // The box is 0.5 high and centred at -0.25, so its top face lies at -0.25 + 0.25 = 0, level
    // with the ground.
    floor->transform()->SetPosition({0, -0.25f, 0});
    const Ref<BoxCollider> box = floor->AddComponent<BoxCollider>();
    box->SetSize({10, 0.5f, 10});
    // The material is optional: if the asset is absent, the floor keeps the collider's default
    // one.
    if (Assets::Exists(WALL.str())) box->SetMaterial(Assets::Load<PhysicsMaterial>(WALL.str()));
    floor->SetLayer(Layers::Index("Default"));
    m_Floor = floor;
    ReleaseAtEnd(Bind(this, [floor] {
        if (floor) Destroy(floor);
    }));
    co_return;
}

// Connects the match data to the HUD. Current values are pushed once and later changes arrive
// through observers; without a layout there is nothing to bind and the match runs on.
void TabsinPlayPhase::BindHud() {
    const auto layout = m_Work->uiOrganizer().layout();
    if (!layout) return;
    const auto& ranks = layout->rankScore();
    // Stops at two scores, or sooner if the layout has fewer rank widgets.
    for (size_t index = 0; index < 2 && index < ranks.size(); ++index) {
        const auto rank = ranks[index];
        if (!rank) continue;
        // Shows the present value, which may be a challenge letter's starting score, before the
        // observer takes over for changes. The callback tests the widget again because it runs
        // later, when the widget may be gone.
        rank->SetScore(m_MetaData.scores[index].Value());
        m_MetaData.scores[index].AddObserve(Bind(this, [rank](int score) {
            if (rank) rank->SetScore(score);
        }));
    }
    for (const auto& player : m_Work->player) {
        const int index = player->playerIndex();
        if (const auto board = layout->scoreboard(); Promised(board, this)) {
            board->SetCharacter(index, ToInt(player->characterId()));
            board->SetScore(index, 0);
        }
        if (const auto gauge = layout->GetStaminaGaugeController(index); Promised(gauge, this)) {
            gauge->BindPlayer(player->staminaAnchor());
            player->staminaManager().currentStaminaRateObserve(Bind(this, [gauge](float rate) {
                if (gauge) gauge->SetActionGauge(rate);
            }));
        }
        // The layout's special gauge follows player 0, the user's side.
        if (index == 0) {
            if (const auto gauge = layout->spGauge(); Promised(gauge, this)) {
                player->specialManager().currentSpecialRateObserve(Bind(this, [gauge](float rate) {
                    if (gauge) gauge->SetValue(rate);
                }));
            }
        }
    }
    if (const auto board = layout->scoreboard(); Promised(board, this))
        board->SetPlayerTurn(m_MetaData.currentServerPlayerIndex, true);
}

// The states run first, so the values mirrored into the shared work below include whatever this
// frame's update changed.
void TabsinPlayPhase::OnPhaseUpdate() {
    TabsinDebugMenu::UpdateShotBreak(Fwk::InputOrganizer::instance().Is(Fwk::InputOrganizer::Type::TouchDown));
    m_State.Update();
    DrawGizmos();
    m_Work->phaseState = ToInt(m_State.currentState());
    m_Work->points = {m_MetaData.points[0], m_MetaData.points[1]};
    m_Work->isDeuce = m_MetaData.isDeuce;
}

// Appends to the debug view's text each time that view raises its update event. It is const for
// the phase, yet it recalculates the receive power held by the players.
void TabsinPlayPhase::DebugUpdate(std::string& text) const {
    // The receive is graded afresh first, as the player does on a tap; then each grade's area says whether it holds
    // the ball.
    const auto player = [&text](TabsinPlayer& who) {
        who.CalcRecievePowerByCurrentInput();
        const auto in = [&who](EvaluationType grade) {
            return who.ContainsBallInEvaluationArea(grade) ? "True" : "False";
        };
        text += fmt::format("State:{}\nPerfect:{}\nGreat:{}\nGood:{}\nMiss:{}\n", EnumName(who.state()),
                            in(EvaluationType::Perfect), in(EvaluationType::Great), in(EvaluationType::Good),
                            in(EvaluationType::Miss));
    };
    text += "--- その他 ---\n";
    text += fmt::format("ラリー速度:{:.2f}\n", m_Work->metaDataManager->GetRallyBonusSpeedByCurrent());
    text += fmt::format("ゲーム内時間:{:.2f}\n", m_MetaData.playElapsedTime);
    if (const Ref<TabsinPlayer> own = user()) {
        text += "--- ユーザー ---\n";
        player(*own);
    }
    if (const Ref<TabsinPlayer> com = enemy()) {
        text += "--- エネミー ---\n";
        player(*com);
        text += fmt::format("直近の球速差:{:.3f}\n直近の空振り確率:{}\n", com->speedDiff, com->latestSwingProbability);
    }
}

// Draws nothing before setup has assigned m_Parameter. For each ready player the grade areas are
// asked for from Miss to Perfect, then the smash area; players that are missing or not ready are
// skipped.
void TabsinPlayPhase::DrawGizmos() const {
    if (!m_Parameter) return;
    m_Parameter->characterGeneralParameter.DrawGizmos();
    const TabsinStageParameter& stage = m_Parameter->stageParameter;
    for (const Ref<TabsinPlayer>& player : m_Work->player) {
        if (!player || !player->isReady()) continue;
        const TabsinCharacterParameter& row = player->characterParameter();
        for (const EvaluationType grade :
             {EvaluationType::Miss, EvaluationType::Good, EvaluationType::Great, EvaluationType::Perfect})
            TabsinCharacterParameter::DrawCollider(stage.GetColor(grade), *player->transform(),
                                                   row.GetColliderSetting(grade));
        TabsinCharacterParameter::DrawCollider(stage.receiveSignSmashColor, *player->transform(),
                                               row.smashColliderSetting);
    }
}

// A sequence left running would go on using the match's objects and changing state after the phase
// has ended.
void TabsinPlayPhase::OnPhaseEnd() {
    StopProductions();
}

// Keeps one sequence running at a time. A sequence that changes state does so as its last act,
// because the next state's enter may come through here and stop it.
void TabsinPlayPhase::Start(Task production) {
    StopProductions();
    m_Productions.push_back(StartTask(std::move(production)));
}

void TabsinPlayPhase::StopProductions() {
    for (TaskHandle& production : m_Productions) production.Stop();
    m_Productions.clear();
}

// Counts unscaled time, so time scaling does not stretch the wait, and paused frames do not count.
// The test includes equality, so even a duration of 0 waits one tick: with a duration of 1 and
// frames of 0.25 it checks 0, 0.25, 0.5, 0.75 and 1, and waits five ticks.
Task TabsinPlayPhase::WaitSeconds(float duration) {
    float elapsed = 0;
    while (elapsed <= duration) {
        if (!Fwk::TimeManager::instance().IsPause()) elapsed += Fwk::TimeManager::unscaledDelta();
        co_await NextTick();
    }
}

// Plays an announcement and returns when its callback arrives or the limit runs out, whichever is
// first. Paused frames do not use up the limit, and without a layout it returns at once.
Task TabsinPlayPhase::WaitAnnounce(Announce type) {
    const auto layout = m_Work->uiOrganizer().layout();
    if (!layout) co_return;
    Awaited<> done;
    layout->PlayAnnounce(type, done.callback());
    float elapsed = 0;
    while (!done.arrived() && elapsed < ANNOUNCE_LIMIT) {
        if (!Fwk::TimeManager::instance().IsPause()) elapsed += Fwk::TimeManager::unscaledDelta();
        co_await NextTick();
    }
}

Task TabsinPlayPhase::WaitScoreboard(bool matchPoint) {
    const auto layout = m_Work->uiOrganizer().layout();
    if (!layout) co_return;
    Awaited<> done;
    // Taken by value now, because the callback runs part way through the announcement and should
    // not depend on the latest message staying the same.
    const int scorer = m_LatestAddPointMessage.playerIndex;
    // The first callback changes the scorer's number and plays the sound at the moment the
    // announcement chooses; the second ends the wait below.
    layout->PlayAnnounceScoreboard(m_MetaData.points[0], m_MetaData.points[1], matchPoint,
                                   Bind(this,
                                        [this, scorer] {
                                            if (const auto board = m_Work->uiOrganizer().layout()->scoreboard())
                                                board->SetScore(scorer, m_MetaData.points.at(size_t(scorer)));
                                            PlaySe(Se::SE_TABSIN_SCORE);
                                        }),
                                   done.callback());
    float elapsed = 0;
    while (!done.arrived() && elapsed < ANNOUNCE_LIMIT) {
        if (!Fwk::TimeManager::instance().IsPause()) elapsed += Fwk::TimeManager::unscaledDelta();
        co_await NextTick();
    }
}

// Returns the match to its opening. The running sequence is stopped before the listed objects are
// reset, so it cannot go on to act on them or change state afterwards.
void TabsinPlayPhase::Reset() {
    if (TabsinStadiumRoot::isExistInstance()) TabsinStadiumRoot::instance().SetScore(0, 0);
    m_SequenceStatus.Clear();
    StopProductions();
    for (IReset* each : m_ResetList) each->Reset();
    m_State.ChangeState(State::Preparation);
}

void TabsinPlayPhase::StatePreparationEnter() {
    Start(PreparationProduction());
}

// A touch skips the opening. The sequence is stopped before the state changes, so its own closing
// ChangeState cannot send the match to Serve a second time.
void TabsinPlayPhase::StatePreparationUpdate() {
    if (!Fwk::InputOrganizer::instance().Is(Fwk::InputOrganizer::Type::TouchDown)) return;
    if (const auto layout = m_Work->uiOrganizer().layout()) layout->UIAnimationSkip();
    StopProductions();
    m_SequenceStatus.Set(Bit::UILayoutOpend);
    m_State.ChangeState(State::Serve);
}

Task TabsinPlayPhase::PreparationProduction() {
    m_Work->crowdController->AddChangeValueQueue(0.3f, 2);
    const float perform = m_Parameter->cameraPreparation1Parameter.preparationPeformTime;
    // The first camera gets one tick to take hold before the move to the second begins; the wait
    // that follows lasts as long as that move.
    m_Work->cameraOrganizer()->Change(Camera::Preparation1);
    co_await NextTick();
    m_Work->cameraOrganizer()->Change(Camera::Preparation2, perform);
    co_await WaitSeconds(perform);
    while (!m_SequenceStatus.Test(Bit::UILayoutOpend)) co_await NextTick();
    PlaySe(Se::SE_TABSIN_START_LOGO);
    co_await WaitAnnounce(Announce::Start);
    PlaySe(Se::SE_TABSIN_START);
    m_Work->crowdController->AddChangeValueQueue(0.4f, 1);
    m_Work->crowdController->AddChangeValueQueue(0.1f, 3);
    m_State.ChangeState(State::Serve);
}

// A lesson that is due is opened before the serve sequence starts.
void TabsinPlayPhase::StateServeEnter() {
    OpenDueTutorial();
    Start(ServeProduction());
}

void TabsinPlayPhase::OpenDueTutorial() {
    // Between points nothing is in flight, so the lessons that the points bring wait for the next serve, one a serve.
    // The serve's turns are taught as the serve first changes hands.
    if (m_MetaData.currentServerPlayerIndex != 0 && !m_Work->IsOpenTutorial(1174)) {
        m_Work->OpenTutorial(1174, m_Work->scoreboard());
        return;
    }
    // Takes the first lesson not yet opened, in the order they fell due. With 1172, 1175 and 1177
    // queued and 1172 already opened, 1175 opens now and 1177 waits for another serve.
    for (const int id : m_DueTutorials) {
        if (m_Work->IsOpenTutorial(id)) continue;
        m_Work->OpenTutorial(id, id == 1177 ? LessonSubjects{} : m_Work->pad());
        return;
    }
}

// Restores the serve camera and the UI, leaves a short pause, and then tells the listeners who
// serves.
Task TabsinPlayPhase::ServeProduction() {
    m_Work->cameraOrganizer()->Change(Camera::Serve);
    MessageSender::Broadcast(TabsinMessageId::OpenUI);
    co_await WaitSeconds(0.2f);
    m_Work->messageSender.BroadcastServeMessage(TabsinMessageId::StartServe, m_MetaData.currentServerPlayerIndex);
}

// Scores a grounded ball. Judge picks the scorer from where the ball and both players are, and the
// point goes out as a message. That message comes back to OnAddPoint, which leaves the current
// state, so the updates calling this stop judging the same ball.
void TabsinPlayPhase::JudgeDeadBall(bool withFlags) {
    const int scorer = TabsinMetaDataManager::Judge(m_Work->ball->transform()->position(),
                                                    user()->transform()->position(), enemy()->transform()->position());
    if (!withFlags) {
        m_Work->messageSender.BroadcastAddPointMessage(scorer, false, false, false);
        return;
    }
    // Here own is the scorer, whichever side that is, and other is the scorer's opponent. The
    // opponent's special flag goes into the message before the scorer's.
    const Ref<TabsinPlayer> own = m_Work->player.at(size_t(scorer));
    const Ref<TabsinPlayer> other = m_Work->GetEnemy(scorer);
    // There may be no current shot, in which case the smash flag is false.
    const ShotMessage* shot = m_Work->ball->currentShotMessage;
    m_Work->messageSender.BroadcastAddPointMessage(scorer, other->isSpecial(), own->isSpecial(),
                                                   shot && shot->shotType == TabsinShotType::Smash);
}

// Covers a ball that reaches the ground before ServeInput has moved the match on to Play; such a
// point carries no special or smash flags.
void TabsinPlayPhase::StateServeUpdate() {
    if (m_Work->ball->onGround()) JudgeDeadBall(false);
}

void TabsinPlayPhase::StatePlayEnter() {
    m_Work->cameraOrganizer()->Change(Camera::Play);
    if (const auto play = m_Work->cameraOrganizer()->cameraPlay()) play->OnReset();
}

void TabsinPlayPhase::StatePlayUpdate() {
    // Scaled time, unlike the waits, and added during the Play state alone, so announcements and
    // cameras do not count towards the final bonus's time.
    m_MetaData.playElapsedTime += Fwk::TimeManager::delta();
    if (m_Work->ball->onGround()) JudgeDeadBall(true);
}

void TabsinPlayPhase::StateSpecialProductionEnter() {
    Start(SpecialProduction(m_LatestSpecialEnterPlayer));
}

void TabsinPlayPhase::HitStop(float duration) {
    MessageSender::Broadcast(HitStopData(duration));
}

// Shows the special's entry while play is held: tables hidden, camera on the target, blur updated
// for each tick of the section's duration, then everything put back and Play resumed.
Task TabsinPlayPhase::SpecialProduction(Ref<TabsinPlayer> target) {
    const Ref<TabsinCameraSpecialProduction> camera = m_Work->cameraOrganizer()->cameraSpecialProduction();
    if (camera) camera->Setup(target);
    SpecialMessage start(TabsinMessageId::StartSpecialProduction);
    // With no target the messages name player 0. The end message repeats this index, so both name
    // the same player.
    start.targetPlayerIndex = target ? target->playerIndex() : 0;
    MessageSender::Broadcast(start);
    if (TabsinStadiumRoot::isExistInstance()) TabsinStadiumRoot::instance().SetActiveTables(false);
    const TabsinCameraSpecialProductionParameter& section = m_Parameter->cameraSpecialProductionParameter;
    // The hold covers the camera shot and the cooldown after it. With a duration of 2 and a
    // cooldown of 0.5 it is 2.5, matching the loop and the closing wait together.
    HitStop(section.duration + section.coolDuration);
    m_Work->cameraOrganizer()->Change(Camera::SpecialProduction);
    if (camera) camera->StartBlur(section.duration, section.blurRate, section.maxZoomDistance, section.curve);
    float elapsed = 0;
    while (elapsed <= section.duration) {
        if (!Fwk::TimeManager::instance().IsPause()) elapsed += Fwk::TimeManager::unscaledDelta();
        if (camera) camera->UpdateBlur();
        co_await NextTick();
    }
    if (camera) camera->EndBlur();
    m_Work->cameraOrganizer()->Change(Camera::Play);
    // The tables come back after the frame in which the camera changes, so they do not reappear
    // within the special's own shot.
    co_await EndOfFrame();
    if (TabsinStadiumRoot::isExistInstance()) TabsinStadiumRoot::instance().SetActiveTables(true);
    SpecialMessage end(TabsinMessageId::EndSpecialProduction);
    end.targetPlayerIndex = start.targetPlayerIndex;
    MessageSender::Broadcast(end);
    co_await WaitSeconds(section.coolDuration);
    m_State.ChangeState(State::Play);
}

// The message is stored and the point awarded before the state changes, because the AddPoint
// sequence reads both the scorer and the new points.
void TabsinPlayPhase::OnAddPoint(const AddPointMessage& data) {
    m_LatestAddPointMessage = data;
    TabsinPointRule::AwardPoint(m_MetaData, data,
                                SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter));
    // Spin and cut are ways to return, so they wait for the return's lesson, which comes with the rival's first shot.
    // The smash's comes with its red ring, in the rally.
    const auto due = [this](int id) {
        // The conditions below stay true for later points as well, so without this search the same
        // lesson would be queued again and again.
        if (std::ranges::find(m_DueTutorials, id) == m_DueTutorials.end()) m_DueTutorials.push_back(id);
    };
    // Looks at the leading side. At 2-0 the first two lessons fall due if 1171 has been opened,
    // and at 4-1 lesson 1177 joins them whether or not it has.
    if (std::max(m_MetaData.points[0], m_MetaData.points[1]) > 1 && m_Work->IsOpenTutorial(1171)) {
        due(1172);
        due(1175);
    }
    if (std::max(m_MetaData.points[0], m_MetaData.points[1]) > 3) due(1177);
    m_State.ChangeState(State::AddPoint);
}

void TabsinPlayPhase::StateAddPointEnter() {
    Start(AddPointProduction());
}

// Clearing waits for the exit because the sequence reads the point's data in m_MetaData right up
// to its end.
void TabsinPlayPhase::StateAddPointExit() {
    m_MetaData.ClearTemporaryData();
}

// Presents the point and then takes one of two ways: a finished game goes through the finish
// announcement to Result, while any other point prepares the court for the next serve.
Task TabsinPlayPhase::AddPointProduction() {
    const TabsinCameraAddPointParameter& waits = m_Parameter->cameraAddPointParameter;
    m_Work->crowdController->AddChangeValueQueue(0.7f, 1);
    m_Work->crowdController->AddChangeValueQueue(0.1f, 2);
    m_Work->cameraOrganizer()->Change(Camera::AddPoint);
    const TabsinMetaDataManager& manager = *m_Work->metaDataManager;
    if (manager.isGameEnd()) {
        co_await WaitScoreboard(false);
        co_await WaitSeconds(waits.waitDurationAfterScoreBoardAnnounce);
        PlaySe(Se::SE_TABSIN_FINISH_LOGO);
        co_await WaitAnnounce(Announce::Finish);
        PlaySe(Se::SE_TABSIN_FINISH);
        co_await WaitSeconds(waits.waitDurationAfterGameEndAnnounce);
        m_State.ChangeState(State::Result);
        co_return;
    }
    co_await WaitScoreboard(manager.isMatchPoint());
    co_await WaitSeconds(waits.waitDurationAfterScoreBoardAnnounce);
    // The change of server is announced after the score, and its extra wait applies in that case
    // alone.
    if (m_MetaData.isChangeServer) {
        co_await WaitAnnounce(Announce::ServiceOver);
        co_await WaitSeconds(waits.waitDurationAfterServiceOverAnnounce);
    }
    if (TabsinStadiumRoot::isExistInstance())
        TabsinStadiumRoot::instance().SetScore(m_MetaData.points[0], m_MetaData.points[1]);
    co_await WaitSeconds(waits.waitDurationAfterServeAndScoreBoardAnnounce);
    m_Work->cameraOrganizer()->CrossFadeChange(Camera::Serve, waits.cameraCrossfadeDuration);
    // Stamina recovery is sent two ticks ahead of the general reset, so listeners can deal with it
    // first.
    MessageSender::Broadcast(TabsinMessageId::OnRecoveryStaminaAtAddPoint);
    co_await NextTick();
    co_await NextTick();
    MessageSender::Broadcast(TabsinMessageId::Reset);
    // Follows the Reset broadcast, so that resetting does not undo what listeners do about the new
    // server.
    if (m_MetaData.isChangeServer)
        m_Work->messageSender.BroadcastServeMessage(TabsinMessageId::ChangeServer, m_MetaData.currentServerPlayerIndex);
    // Holds until the camera blend is over, since entering Serve selects the serve camera again.
    co_await WaitSeconds(waits.cameraCrossfadeDuration);
    m_State.ChangeState(State::Serve);
}

void TabsinPlayPhase::StateResultEnter() {
    Start(ResultProduction());
}

// Settles the final score, then stages the ending. The players and their effects are reset first,
// so no leftover of the last rally runs on into it.
Task TabsinPlayPhase::ResultProduction() {
    MessageSender::Broadcast(TabsinMessageId::Reset);
    MessageSender::Broadcast(TabsinMessageId::StopAllPlayerEffects);
    const TabsinMetaDataManager& manager = *m_Work->metaDataManager;
    // A win by points adds a bonus worked out from the lead, the time spent in play and the
    // stage's base time. The letter receives the score with the bonus already in it.
    if (manager.isWinPlayerByPoint()) {
        const int bonus = TabsinPointRule::FinalBonus(manager.GetPointDiff(0), m_MetaData.playElapsedTime,
                                                      m_Parameter->stageParameter.baseFinalBonusTime);
        m_MetaData.scores[0].SetValue(m_MetaData.scores[0].Value() + bonus);
        if (const auto letter = SportsInformation::challengeLetterDataOrganizer())
            letter->SetInputData({m_MetaData.scores[0].Value()});
    }
    // Read after the bonus has been added, so a verdict that looks at the scores sees the final
    // ones.
    const bool won = manager.isWinPlayer();
    // Comes after the Reset broadcast, so a reset of the player's place cannot override the end
    // position. Without an end point the player stays put.
    if (TabsinStadiumRoot::isExistInstance() && TabsinStadiumRoot::instance().endPoint)
        user()->transform()->SetPosition(TabsinStadiumRoot::instance().endPoint->position());
    m_Work->cameraOrganizer()->CrossFadeChange(Camera::Result, 0.2f);
    co_await NextTick();
    MessageSender::Broadcast(TabsinMessageId::CloseUIWithoutAnnounce);
    co_await WaitSeconds(1);
    // The message carries the winner's index: 0 for the user's side, 1 for the rival.
    m_Work->messageSender.BroadcastGameEndMessage(won ? 0 : 1);
    co_await WaitAnnounce(won ? Announce::Win : Announce::Lose);
    co_await WaitSeconds(m_Parameter->cameraResultParameter.waitDurationAfterAnnounce);
    m_State.ChangeState(State::Finish);
}

void TabsinPlayPhase::StateFinishEnter() {
    PlayPhaseFinish();
    if (Sound::CRISoundManager::isExistInstance()) Sound::CRISoundManager::instance().StopBGM(0);
}

// Turns match messages into state changes and then passes them to the HUD at the bottom. A case
// that ends in break still reaches the HUD, whereas one that returns withholds the message from
// it.
void TabsinPlayPhase::OnRecieveMessage(MessageData& data) {
    switch (data.id) {
        case TabsinMessageId::ServeInput: m_State.ChangeState(State::Play); break;
        case TabsinMessageId::Shot: {
            const auto* shot = data.As<ShotMessage>();
            if (!shot) return;
            // Stands before the orbit test, so any shot by the rival opens the lesson, a serve
            // included. OnAddPoint relies on 1171 having been opened.
            if (shot->playerIndex == 1) {
                LessonSubjects subjects = m_Work->pad();
                subjects.push_back(m_Work->ball->transform());
                m_Work->OpenTutorial(1171, std::move(subjects));
            }
            if (shot->orbitType != TabsinOrbitType::Recieve) return;
            ++m_MetaData.reciveCount;
            // The crowd grows with the rally: the first ten receives add 0.01 each, after which
            // each third one adds 0.05. Starting at 0.1, the tenth brings 0.2, the eleventh
            // changes nothing and the twelfth brings 0.25. The clamp stops it at 0.7.
            float value = m_Work->crowdController->currentAisacValue();
            if (m_MetaData.reciveCount < 11)
                value += 0.01f;
            else if (m_MetaData.reciveCount % 3 == 0)
                value += 0.05f;
            m_Work->crowdController->ChangeValue(std::clamp(value, 0.0f, 0.7f));
            break;
        }
        case TabsinMessageId::AddPoint:
            // The count belongs to one rally, so the next one starts its crowd growth from the
            // beginning.
            m_MetaData.reciveCount = 0;
            if (const auto* point = data.As<AddPointMessage>()) OnAddPoint(*point);
            break;
        case TabsinMessageId::EnterSpecialMode:
            // A request outside Play is dropped, so a special can neither start between points nor
            // restart while one is being shown.
            if (m_State.currentState() != State::Play) return;
            // The index is clamped to 0 or 1 before the lookup, and the player is stored before
            // the state changes because entering the state reads it.
            if (const auto* sp = data.As<SpecialMessage>())
                m_LatestSpecialEnterPlayer = m_Work->player.at(size_t(std::clamp(sp->targetPlayerIndex, 0, 1)));
            m_State.ChangeState(State::SpecialProduction);
            break;
        case TabsinMessageId::SpecialGaugeFull:
            // The special's lesson speaks of the star button, which only a character with the special has.
            if (const auto* sp = data.As<SpecialMessage>(); sp && sp->targetPlayerIndex == 0 && m_Work->usableSpecial())
                m_Work->OpenTutorial(1176);
            break;
        case TabsinMessageId::HitBallToPlayer:
            // Once a point has taken the match out of Play, a late hit must not score a second
            // one.
            if (m_State.currentState() != State::Play) return;
            // The player who was hit loses the point: a hit on player 1 gives it to player 0.
            if (const auto* hit = data.As<HitBallToPlayerMessage>())
                m_Work->messageSender.BroadcastAddPointMessage(
                    TabsinMetaDataManager::GetEnemyPlayerIndex(hit->playerIndex), false, false, false);
            break;
        case TabsinMessageId::DebugReset: Reset(); break;
        default: break;
    }
    m_Work->uiOrganizer().RecieveMessage(data);
}

// Fills the play result from the match data, if there is a result object to fill.
void TabsinPlayPhase::OnSetupResult() {
    if (const auto result = SportsInformation::playResultWork())
        TabsinPointRule::SetupResult(*m_Work->metaDataManager, *result);
}

}  // namespace App::Sports::Tabsin

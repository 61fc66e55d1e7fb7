/*
 * Runs a badminton match from the rival's entrance to the result pose. OnPhaseStart builds the
 * shuttle, signs, effects, players, cameras and judges in the shared BadsinWork, then starts a
 * state machine which OnPhaseUpdate steps every frame. A rally loops through WaitFade, Start,
 * PrePlay, Play, Point and EndRally, with ServiceOver between the last two when the serve changes
 * hands, until the game status reports the match as decided. States move on by timers, by HUD
 * callbacks that clear status bits, or by messages such as LandedShuttle, so Play and ResultAppeal
 * have no update of their own. Player index 0 is the user throughout.
 */
#include "app/sports/badsin/badsin_play_phase.h"

#include "app/data/sports/play_result_work.h"
#include "app/general/app_result_view_camera.h"
#include "app/general/camera/post_effect.h"
#include "app/sound/aisac_controller.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sports/badsin/badsin_debug_menu.h"
#include "app/sports/badsin/badsin_parameter.h"
#include "app/sports/badsin/badsin_shuttle.h"
#include "app/sports/badsin/object/badsin_signs.h"
#include "app/sports/badsin/object/badsin_stadium_root.h"
#include "app/sports/badsin/player/badsin_player.h"
#include "app/sports/badsin/player/badsin_player_control.h"
#include "app/sports/common/effect/app_effect_organizer.h"
#include "app/sports/common/effect/effect_parameter.h"
#include "app/sports/common/ghost/challenge_letter_data_organizer.h"
#include "app/sports/common/shuttle/badsin_receive_sign.h"
#include "app/sports/common/shuttle/badsin_trail_shaker.h"
#include "app/sports/common/sports_utility.h"
#include "engine/core/promised.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"
#include "framework/effect/trail.h"
#include "framework/input/input_organizer.h"
#include "framework/ui_system/ui_layer.h"
#include "framework/ui_system/ui_organizer.h"

namespace App::Sports::Badsin {

REGISTER(BadsinPlayPhase);

namespace {

using Se = SeAlias::Id;
using Bit = BadsinPlayPhaseStatus;
using Announce = BadsinUIOrganizer::Layout::AnnounceType;
using Camera = BadsinCameraType;
using ID = EffectTable::ID;
using Level = Fwk::GameObjectOrganizer::MANAGED_LEVEL;

const AssetAddress SHUTTLE_PATH = AssetAddress::Of<Template>("Prefabs/Objects/o_badsin_shuttlecock");
const AssetAddress SHADOW_PATH = AssetAddress::Of<Template>("Prefabs/Characters/chr_circleshadow");
const AssetAddress TRAIL_PATH = AssetAddress::Of<Template>("Prefabs/Effects/Trails");
// Time StartAnnounceUI gives its timer. The first Start, EndRally at match end and
// PostResultAppeal wait for it before they move on.
constexpr float ANNOUNCE_HOLD = 1.5f;
constexpr std::string_view CROWD_CONTROL = "crowd_x";
/// Half the box of a shot's grade at the height of its pop, in the HUD's units, and how far its middle stands under
/// the user's feet.
constexpr Vec2 GRADE_HALF_SIZE{160, 45};
constexpr float GRADE_UNDER_FEET = 75;

/// Holds a shot's grade under the user's feet, inside the screen, as the user runs on. There it covers neither the
/// rival on the far half, nor the shuttle, which leaves from the racket over the user's head, nor that head.
void PlaceGrade(BadsinWork& work) {
    const Ref<UI::Common::UICommonEvaluationController> grade = work.uiOrganizer().evaluation();
    const Ref<BadsinPlayer> user = work.player.empty() ? nullptr : work.player[0];
    const Ref<RectTransform> screen = Fwk::UILayerOrganizer::instance().GetLayerCanvasRecttransform(0);
    // If the grade, the user or the canvas is absent, the grade stays where it was.
    if (!grade || !user || !screen) return;
    const Vec2 feet = Fwk::UIOrganizer::instance().GetWorldToScreenSpaceCameraPos(0, user->transform()->position());
    const Rect box = screen->rect();
    // The limits apply to the middle of the box, so they are pulled in by half its size. With a
    // canvas from -540 to 540 across, the middle stays between -380 and 380, and the 320 wide box
    // never crosses an edge.
    const Vec2 low = box.min() + GRADE_HALF_SIZE, high = box.max() - GRADE_HALF_SIZE;
    grade->SetPos(Vec3(glm::clamp(Vec2(feet.x, feet.y - GRADE_UNDER_FEET), low, high), 0));
}

}  // namespace

// Effects that OnPhaseStart loads into the cache before play. The fixed ids cover the shuttle, hit
// and charge effects, and one aura is added per character in CharacterOrder, so a new character
// there needs no change here.
std::vector<EffectTable::ID> BadsinEffectCache::Table() {
    using ID = EffectTable::ID;
    std::vector<ID> table{ID::FALL_POINT,           ID::TIMING_SHOT_LOOP, ID::HIT,
                          ID::BADSIN_CHARGE_L_LOOP, ID::CHARGE_SP_LOOP,   ID::SPMAX,
                          ID::BADSIN_HIT,           ID::BADSIN_HIT_BEST,  ID::BADSIN_TRAIL_BEST,
                          ID::BADSIN_TRAIL_SP,      ID::TABSIN_SURPRISE};
    for (const CharacterAlias::Id who : BadsinParameter::CharacterOrder)
        table.push_back(Effect::EffectParameter::GetAuraEffectId(who));
    return table;
}

namespace {

// Takes the effect out of a finished handle and stops it, so a loop that has just been created
// doesn't run before its owner plays it. Gives null if the handle, its object or the component is
// absent. Call it after CreateWait, once the object exists.
Ref<Fwk::EffectComponent> EffectOf(const Fwk::GameObjectHandlePtr& handle) {
    const Ref<GameObject> object = handle ? handle->gameObject() : nullptr;
    const Ref<Fwk::EffectComponent> effect = object ? object->GetComponent<Fwk::EffectComponent>() : nullptr;
    if (effect) effect->StopImmediate();
    return effect;
}

}  // namespace

// Builds the match in order of dependence, then starts the states. Clean-up is registered through
// ReleaseAtEnd close to what it undoes, mostly ahead of the awaits, so that a phase ended halfway
// through loading still has its releases in place.
Task BadsinPlayPhase::OnPhaseStart() {
    BadsinDebugMenu::AddDebugMenu();
    ReleaseAtEnd(Bind(this, [] { BadsinDebugMenu::RemoveDebugMenu(); }));
    const std::vector<ID> cache = BadsinEffectCache::Table();
    // Starts the load here and awaits it only after the shuttle and the HUD are made, so the two
    // can go on side by side.
    m_EffectCacheCreater.Load(SportsInformation::effectCacheRoot(), cache);
    ReleaseAtEnd(Bind(this, [this] { m_EffectCacheCreater.Release(); }));
    m_Work = SportsInformation::work<BadsinWork>();
    // The same parameter object goes to the member and to the shared work, so all users of
    // BadsinWork see one tuning.
    m_Parameter = m_Work->parameter = SportsInformation::parameter<BadsinParameter>();
    m_Work->court().SetParameter(m_Parameter.get());
    m_StatusBit.Clear();
    // Stays set through the entrance, WaitFade and Start of the first rally; StatePrePlayEnter
    // clears it. Those states test it to do the opening work once.
    m_StatusBit.Set(Bit::FirstPlay);
    // Reads m_Handles when it runs, not now, so it also removes handles pushed by the later
    // creation steps. The signs are tested first because they may not have been created yet.
    ReleaseAtEnd(Bind(this, [this] {
        if (m_Work->fallPointSign) m_Work->fallPointSign->Release();
        if (m_Work->receiveSign) m_Work->receiveSign->Release();
        m_Work->fallPointSign = nullptr;
        m_Work->receiveSign = nullptr;
        m_Work->shuttle = nullptr;
        for (const Fwk::GameObjectHandlePtr& handle : m_Handles) Fwk::GameObjectOrganizer::RemoveGameObject(handle);
        m_Handles.clear();
    }));
    // The order matters: CreateShuttleEffects initializes the signs made in the first step and
    // attaches its effects to the shuttle made in the second.
    co_await CreateFallPointLocator();
    co_await CreateShuttle();
    co_await CreateShuttleEffects();
    m_Work->shuttle->SetVisible(false);
    ReleaseAtEnd(Bind(this, [this] { m_Work->uiOrganizer().Release(); }));
    co_await m_Work->uiOrganizer().Create();
    co_await m_EffectCacheCreater.IsLoadComplete();

    SportsInformation::SetSetupItemInfo({{CharacterBase::NodeType::RightHandItem, "badminton", ""}});
    const BadsinParameter::Court& court = m_Parameter->court;
    m_Work->court().Initialize(BadsinStadiumRoot::Require(), LayerMask::Of({"Default"}), court.MissShotAreaRate,
                               court.OutShotAreaRate, court.SmashAreaRate,
                               SportsInformation::sportsWorldRoot()->transform());
    // A negative count is raised to 0, since turned into size_t it would ask for a huge vector.
    // The slots start as null, which is why loops over the players test each entry.
    m_Work->player.assign(size_t(std::max(SportsInformation::bootParameter().playableCount, 0)), nullptr);
    co_await CreatePlayers();
    co_await CreatePlayerEffects();
    co_await Create(*m_Work->cameraOrganizer());

    m_Work->crowd = SportsInformation::sportsWorldRoot()->GetOrAddComponent<Sound::AisacController>();
    m_Work->crowd->Setup(ToInt(Se::SE_BADSIN_CHEER), std::string(CROWD_CONTROL));
    m_Work->rankingScore().Clear();
    const BadsinParameter::Score& score = m_Parameter->score;
    m_Work->rankingScore().SetAmounts({score.PointDelta, score.Shot, score.ShotJust, score.Smash, score.SmashJust,
                                       score.SpSmash, score.ReceivedSmash, score.ReceivedSpSmash, score.Streak,
                                       score.LoveGame, score.PlayTimeMax, score.SubPlayTimePerSecond});
    m_Work->gameStatus().SetRule(m_Parameter->rule.PointForWin, m_Parameter->rule.PointForEnd,
                                 BadsinDebugMenu::overrideGamePoint());
    m_Work->gameStatus().Initialize();
    // In a challenge letter match the first output value of the organizer is the score to beat.
    // With no output data the work keeps the value it had.
    if (SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter)) {
        if (const auto letter = SportsInformation::challengeLetterDataOrganizer();
            letter && !letter->GetOutputData().empty())
            m_Work->challengeRankingScore = letter->GetOutputData().front();
    }
    // Registered before the judges are made, so a judge whose set-up is cut short is released too.
    ReleaseAtEnd(Bind(this, [this] { ReleaseJudges(); }));
    co_await CreateJudge(BadsinStadiumRoot::Require().judgeGlimbo(), CharacterAlias::Id::Glimbo);
    co_await CreateJudge(BadsinStadiumRoot::Require().judgeSquonk(), CharacterAlias::Id::Squonk);
    if (IsDebugPageBuild()) {
        ReleaseAtEnd(Bind(this, [this] { RemoveDebugUI(); }));
        co_await CreateDebugUI();
    }
    co_await WaitForTips();

    // Play has only an enter step because the LandedShuttle message ends it, and ResultAppeal is
    // ended by EndOfCharacterAct in the same way. A new state has to be listed here with exactly
    // the handlers it defines.
    ADD_STATES(m_State, (EnterStart, Enter, Update), (EnterEnd, Enter, Update), (FadeToServe, Enter, Update),
               (WaitFade, Enter, Update), (Start, Enter, Update, Exit), (PrePlay, Enter, Update, Exit), (Play, Enter),
               (Point, Enter, Update), (ServiceOver, Enter, Update), (EndRally, Enter, Update, Exit),
               (PreResultAppeal, Enter, Update), (ResultAppeal, Enter), (PostResultAppeal, Enter, Update),
               (Finish, Enter));
    // The boost dash slows the time scale, and this timer drives the colour fade that goes with
    // it. Unscaled time keeps the fade at its tuned length.
    m_SaturationTimer.SetUnscaledDeltaTime(true);
    // Started only after everything above is built, because the state handlers use the shuttle,
    // the cameras and the game status without testing for them.
    m_State.ChangeState(State::EnterStart);
    PlayBootBgm();
    OverrideInputSettings();
    UILayoutInitialize();
    SetNpcLookAt(m_Work->shuttle->gameObject());
}

// Makes the two signs empty; CreateShuttleEffects gives them their effects later. Nothing here
// waits, and the co_return only makes this a coroutine that OnPhaseStart can await like the other
// steps.
Task BadsinPlayPhase::CreateFallPointLocator() {
    m_Work->fallPointSign = std::make_shared<BadsinFallPointSign>();
    m_Work->receiveSign = std::make_shared<BadsinReceiveSign>();
    const Ref<GameObject> locator = GameObject::Create("FallPointLocator");
    locator->transform()->SetPosition(Vec3(0));
    m_Work->fallPointLocator = locator;
    ReleaseAtEnd(Bind(this, [locator] {
        if (locator) Destroy(locator);
    }));
    co_return;
}

Task BadsinPlayPhase::CreateShuttle() {
    const Fwk::GameObjectHandlePtr handle =
        Fwk::GameObjectOrganizer::CreateGameObject(SHUTTLE_PATH, SportsInformation::sportsWorldRoot());
    // Stored before the wait, so the object is removed even if the phase ends while it is still
    // being created.
    m_Handles.push_back(handle);
    co_await handle->CreateWait();
    m_Work->shuttle = handle->gameObject()->GetOrAddComponent<BadsinShuttle>();
    const Fwk::GameObjectHandlePtr shadow =
        Fwk::GameObjectOrganizer::CreateGameObject(SHADOW_PATH, SportsInformation::sportsWorldRoot());
    m_Handles.push_back(shadow);
    co_await shadow->CreateWait();
    m_Work->shuttle->SetShadow(shadow->gameObject()->GetComponentInChildren<Renderer>());
}

// Creates the shuttle's effects one after another and waits for each before taking its component.
// The parent decides how an effect moves: the trail, the timing sign and the two trail additions
// hang under the shuttle and travel with it, while the fall point, hit and landing effects hang
// under the cache root and don't follow its flight.
Task BadsinPlayPhase::CreateShuttleEffects() {
    BadsinShuttle& shuttle = *m_Work->shuttle;
    const Ref<GameObject> cacheRoot = SportsInformation::effectCacheRoot();
    const Ref<GameObject> self = shuttle.gameObject();
    const Fwk::GameObjectHandlePtr trail = Fwk::GameObjectOrganizer::CreateGameObject(TRAIL_PATH, self);
    m_Handles.push_back(trail);
    co_await trail->CreateWait();
    shuttle.trail = trail->gameObject()->GetComponentInChildren<Fwk::TrailComponent>();
    shuttle.trailShaker = trail->gameObject()->AddComponent<BadsinTrailShaker>();
    // Starts switched off, so the trail runs straight until something enables the shaker.
    shuttle.trailShaker->SetEnabled(false);
    // Creates a looped effect and records its handle for removal at phase end. The caller still
    // has to await CreateWait before using it.
    const auto loop = [this](ID id, Ref<GameObject> parent) {
        const Fwk::GameObjectHandlePtr handle = AppEffectOrganizer::CreateEffectLoop(id, parent);
        m_Handles.push_back(handle);
        return handle;
    };
    const auto fall = loop(ID::FALL_POINT, cacheRoot);
    co_await fall->CreateWait();
    m_Work->fallPointSign->Initialize(EffectOf(fall));
    // The shuttle and the work share this one sign, so the clean-up in OnPhaseStart can release it
    // through the work.
    shuttle.effectFallPoint = m_Work->fallPointSign;
    const auto timing = loop(ID::TIMING_SHOT_LOOP, self);
    co_await timing->CreateWait();
    m_Work->receiveSign->Initialize(EffectOf(timing));
    shuttle.effectReceiveTiming = m_Work->receiveSign;
    const auto hit = loop(ID::BADSIN_HIT, cacheRoot);
    co_await hit->CreateWait();
    shuttle.effectHit = EffectOf(hit);
    const auto best = loop(ID::BADSIN_HIT_BEST, cacheRoot);
    co_await best->CreateWait();
    shuttle.effectBestHit = EffectOf(best);
    const auto landed = loop(ID::HIT, cacheRoot);
    co_await landed->CreateWait();
    shuttle.effectLanded = EffectOf(landed);
    const auto appendBest = loop(ID::BADSIN_TRAIL_BEST, self);
    co_await appendBest->CreateWait();
    shuttle.effectAppendBest = EffectOf(appendBest);
    const auto appendSp = loop(ID::BADSIN_TRAIL_SP, self);
    co_await appendSp->CreateWait();
    shuttle.effectAppendSp = EffectOf(appendSp);
}

// Gives the charge effect to the user alone; the rival gets none here. It needs the players, so it
// runs after CreatePlayers, and it does nothing if the first slot is empty.
Task BadsinPlayPhase::CreatePlayerEffects() {
    if (m_Work->player.empty() || !m_Work->player.front()) co_return;
    const Ref<BadsinPlayer> user = m_Work->player.front();
    const Fwk::GameObjectHandlePtr handle =
        AppEffectOrganizer::CreateEffectLoop(ID::BADSIN_CHARGE_L_LOOP, SportsInformation::effectCacheRoot());
    m_Handles.push_back(handle);
    co_await handle->CreateWait();
    const auto charge = std::make_shared<BadsinChargeEffect>();
    const Ref<GameObject> hips = user->GetNodeObject(CharacterBase::NodeType::Hips);
    // A character without a hips node carries the effect on its root object instead.
    charge->Initialize(hips ? hips : user->gameObject(), EffectOf(handle));
    charge->SetScale(Vec3(m_Parameter->GetChargeEffectScale(user->characterId())));
    user->effectCharge = charge;
}

// Turns a robot already standing in the stadium into a judge by adding a component. A stadium
// without that robot simply has no such judge.
Task BadsinPlayPhase::CreateJudge(Ref<GameObject> robot, CharacterAlias::Id who) {
    if (!robot) co_return;
    // Recorded before the await, so ReleaseJudges finds the robot even if the set-up never
    // finishes.
    m_JudgeRobots.push_back(robot);
    const Ref<BadsinJudge> judge = robot->GetOrAddComponent<BadsinJudge>();
    co_await judge->Initialize({.characterId = who});
    // Tested again because the component can be destroyed while Initialize is being awaited.
    if (!judge) co_return;
    if (who == CharacterAlias::Id::Squonk && judge->neckController()) judge->neckController()->SetLimitDegreeZ(0);
    judge->SetUpdateStart(true);
}

// Removes the judge components, last added first, and leaves the robots standing, since they
// belong to the stadium and weren't created here. Clearing the list makes a second call harmless.
void BadsinPlayPhase::ReleaseJudges() {
    for (auto robot = m_JudgeRobots.rbegin(); robot != m_JudgeRobots.rend(); ++robot) {
        if (*robot) {
            if (const auto judge = (*robot)->GetComponent<BadsinJudge>()) Destroy(judge);
        }
    }
    m_JudgeRobots.clear();
}

void BadsinPlayPhase::OverrideInputSettings() const {
    Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
    const BadsinParameter::Input& tuning = m_Parameter->input;
    input.SetFlickEnable(true);
    input.SetSwipeEnable(true);
    tuning.ApplyGestures(input);
}

// Fills the scoreboard while nothing is in play, then hides the parts of the HUD that the entrance
// must not show. Open comes last, so the layout opens with them already hidden.
// UILayoutActiveOnFirstPlay brings them back.
void BadsinPlayPhase::UILayoutInitialize() {
    const auto layout = m_Work->uiOrganizer().layout();
    if (!layout) return;
    if (const auto board = layout->scoreboard(); Promised(board, this)) {
        for (const Ref<BadsinPlayer>& player : m_Work->player) {
            if (!player) continue;
            board->SetCharacter(player->playerIndex(), ToInt(player->characterId()));
            board->SetPlayerTurn(player->playerIndex(), false);
            board->SetScore(player->playerIndex(), 0);
        }
        board->SetActive(false);
    }
    if (Promised(layout->spGauge(), this)) layout->spGauge()->SetActive(false);
    if (Promised(layout->spButton(), this)) layout->spButton()->SetActive(false);
    for (const auto& rank : layout->rankScore()) {
        if (rank) rank->SetActive(false);
    }
    if (Promised(layout->boostDashGauge(), this)) layout->boostDashGauge()->SetActive(false);
    if (Promised(layout->boostDashButton(), this)) layout->boostDashButton()->SetActive(false);
    if (Promised(layout->slowEffect(), this)) layout->slowEffect()->SetActive(false);
    layout->Open();
}

void BadsinPlayPhase::UILayoutActiveOnFirstPlay() {
    const auto layout = m_Work->uiOrganizer().layout();
    if (!layout) return;
    if (Promised(layout->scoreboard(), this)) layout->scoreboard()->SetActive(true);
    const auto& ranks = layout->rankScore();
    if (!ranks.empty() && ranks[0]) {
        ranks[0]->SetActive(true);
        ranks[0]->SetScore(m_Work->rankingScore().score());
    }
    // Slot 0 shows the user's running score and slot 1 the score to beat, which exists only in a
    // challenge letter match.
    if (SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter) && ranks.size() > 1 && ranks[1]) {
        ranks[1]->SetActive(true);
        ranks[1]->SetScore(m_Work->challengeRankingScore);
    }
    // The special gauge and button appear only for a character that has unlocked the special; the
    // boost dash controls don't depend on that.
    const bool special = UserHasSpecial();
    if (Promised(layout->spGauge(), this)) layout->spGauge()->SetActive(special);
    if (Promised(layout->spButton(), this)) layout->spButton()->SetActive(special);
    if (Promised(layout->boostDashButton(), this)) layout->boostDashButton()->SetActive(true);
    if (Promised(layout->boostDashGauge(), this)) layout->boostDashGauge()->SetActive(true);
}

// Hides just the controls. The scoreboard and the ranking scores stay visible behind the result
// pose.
void BadsinPlayPhase::UILayoutDeactiveOnFinish() {
    const auto layout = m_Work->uiOrganizer().layout();
    if (!layout) return;
    if (Promised(layout->spGauge(), this)) layout->spGauge()->SetActive(false);
    if (Promised(layout->spButton(), this)) layout->spButton()->SetActive(false);
    if (Promised(layout->boostDashGauge(), this)) layout->boostDashGauge()->SetActive(false);
    if (Promised(layout->boostDashButton(), this)) layout->boostDashButton()->SetActive(false);
}

// The time scale and the saturation are global, so a phase that ends during a boost dash would
// otherwise leave the next screen slow and discoloured.
void BadsinPlayPhase::OnPhaseEnd() {
    Fwk::TimeManager::SetScale(1);
    AppResultViewCamera::SetSaturation(0);
}

void BadsinPlayPhase::OnPhaseUpdate() {
    // The states run before m_AnnounceTimer and m_CheckTimer are advanced below, so a time-out
    // reached in this frame is acted on in the next one.
    m_State.Update();
    if (m_StatusBit.Test(Bit::RecordingTime)) m_Work->rallyTime += Fwk::TimeManager::delta();
    m_AnnounceTimer.Update();
    if (const auto layout = m_Work->uiOrganizer().layout(); layout && m_Work->shuttle)
        layout->SetAlphaUiIfOverlapTarget(m_Work->shuttle->transform()->position());
    UpdateBoostDashEffect();
    // Placed anew in each frame while it shows, because the user keeps running after the shot.
    if (const auto grade = m_Work->uiOrganizer().evaluation(); grade && grade->isActive()) PlaceGrade(*m_Work);
    m_BlurTimer.Update();
    // The bit makes the stop happen once per blur. Without it, StopBlur would be called in every
    // frame after the timer had run out. It is cleared even when there is no post effect to stop.
    if (m_BlurTimer.IsTimeOut() && m_StatusBit.Test(Bit::Blur)) {
        if (PostEffectOrganizer::isExistInstance()) PostEffectOrganizer::instance().StopBlur();
        m_StatusBit.Reset(Bit::Blur);
    }
    m_CheckTimer.Update();
    // The debug views exist only in debug page builds, so elsewhere these two pointers stay null
    // and the calls are skipped.
    if (m_NpcGaugeView) ApplyNpcGaugeView();
    if (m_PadView) ApplyPadView();
    DebugDrawFollowShuttleRange();
    m_Work->court().DebugDraw();
    if (BadsinDebugMenu::visibleReceiveRange()) {
        for (const Ref<BadsinPlayer>& player : m_Work->player) {
            if (player) player->DebugDrawReceiveRange();
        }
    }
}

// Requests two debug windows and waits for each. The window arrives through a callback that sizes
// it, hides it and stores it in a member, and the Until below it watches that member.
Task BadsinPlayPhase::CreateDebugUI() {
    namespace DebugUIOrganizer = UI::Debug::DebugUIOrganizer;
    const float height = DebugUIOrganizer::GetDebugScreenSize().y;
    m_NpcGaugeViewResource = DebugUIOrganizer::Create(Bind(this, [this, height](Ref<UI::Debug::UIButtonDebug> view) {
        view->SetSize(400, 70);
        view->SetPos(0, (height - 150) / 2 - 10 - 75 - 35);
        view->gameObject()->SetActive(false);
        m_NpcGaugeView = view;
    }));
    co_await Until([this] { return bool(m_NpcGaugeView); });
    m_PadViewResource = DebugUIOrganizer::Create(Bind(this, [this, height](Ref<UI::Debug::UIButtonDebug> view) {
        view->SetSize(500, 300);
        // At a screen height of 1920 this gives -810. Counted from the middle of the screen, a
        // window 300 high then reaches down to -960, the bottom edge.
        view->SetPos(0, (300 - height) / 2);
        view->gameObject()->SetActive(false);
        m_PadView = view;
    }));
    co_await Until([this] { return bool(m_PadView); });
}

// Clears the view pointers first, so that OnPhaseUpdate has nothing left to draw to once the
// resources are released. Each resource is tested, as creation may have stopped between the two.
void BadsinPlayPhase::RemoveDebugUI() {
    m_NpcGaugeView = nullptr;
    m_PadView = nullptr;
    if (m_NpcGaugeViewResource) Fwk::UIOrganizer::ReleaseUI(m_NpcGaugeViewResource);
    if (m_PadViewResource) Fwk::UIOrganizer::ReleaseUI(m_PadViewResource);
    m_NpcGaugeViewResource = nullptr;
    m_PadViewResource = nullptr;
}

void BadsinPlayPhase::ApplyNpcGaugeView() {
    const bool visible = BadsinDebugMenu::visibleNpcGaugeWindow();
    m_NpcGaugeView->gameObject()->SetActive(visible);
    if (!visible) return;
    const Ref<BadsinPlayer> com = m_Work->GetRival(0);
    if (!com) return;
    m_NpcGaugeView->SetText(fmt::format("SP:{:.3f}/BST:{:.3f}", com->spGaugeAmount, com->boostGaugeRate));
}

void BadsinPlayPhase::ApplyPadView() {
    const bool visible = BadsinDebugMenu::visibleInputWindow();
    m_PadView->gameObject()->SetActive(visible);
    if (!visible) return;
    Vec2 flick{0};
    int level = 0;
    // The direction is kept in a member, so the last flick stays readable after its frame has
    // passed.
    if (BadsinInputWrapper::IsFlick(flick, level)) m_LastFlickDirection = flick;
    m_PadView->SetText(fmt::format("[Swipe]\n[Flick Dir] ({:.5f}, {:.5f}), [Flick Distance] {}, [Flick Level] {} ",
                                   m_LastFlickDirection.x, m_LastFlickDirection.y, m_LastFlickDistance, level));
}

// Draws the screen area that the follow camera's thresholds describe, as a quad just in front of
// the main camera.
void BadsinPlayPhase::DebugDrawFollowShuttleRange() const {
    if (!BadsinDebugMenu::visibleFollowShuttleScreenQuad()) return;
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera) return;
    const float rx = m_Parameter->cameraPlay.FollowShuttleThresholdRateX;
    const float ry = m_Parameter->cameraPlay.FollowShuttleThresholdRateY;
    const auto corner = [&](float u, float v) {
        // The rates are half widths measured from the centre of the view. With a rate of 0.3
        // across, the quad runs from 0.2 to 0.8 of the screen width.
        return camera->ViewportToWorldPoint(Vec3(0.5f + u * rx, 0.5f + v * ry, 0.1f));
    };
    const Vec3 a = corner(-1, -1), b = corner(1, -1), c = corner(1, 1), d = corner(-1, 1);
    BadsinDebug::Line(a, b);
    BadsinDebug::Line(b, c);
    BadsinDebug::Line(c, d);
    BadsinDebug::Line(d, a);
}

// Takes what the players and the shuttle report during a rally and turns it into time scale,
// camera, score and state changes. Some of these messages are also broadcast by this class itself,
// such as AddRankingScore data from the Point and ResultAppeal states.
void BadsinPlayPhase::OnRecieveMessage(MessageData& data) {
    switch (data.id) {
        case BadsinMessageId::BoostDashStart:
            if (++m_BoostDashActiveCount >= 1) {
                Fwk::TimeManager::SetScale(m_Parameter->player.TimeScaleOnBoostDash);
                PlayInBoostDashEffect();
            }
            break;
        case BadsinMessageId::BoostDashEnd:
            // Normal time returns only when the last dash ends: with two dashes running, the first
            // end takes the count from 2 to 1 and changes nothing. StatePointEnter zeroes the
            // count, so an end that arrives afterwards takes it to -1, and it is set back to 0
            // here.
            if (--m_BoostDashActiveCount <= 0) {
                Fwk::TimeManager::SetScale(1);
                m_BoostDashActiveCount = 0;
                PlayOutBoostDashEffect();
            }
            break;
        case BadsinMessageId::Impact:
            // Only the serve gets in here, as later hits find the status already served. It starts
            // the rally clock, so waiting before the serve isn't counted as play time.
            if (!m_Work->gameStatus().isServed()) {
                m_StatusBit.Set(Bit::RecordingTime);
                // When the rival serves, StateEndRallyExit has already chosen the play camera, and
                // StatePlayEnter hasn't shown the touch hint.
                if (UserServes()) {
                    if (const auto navi = m_Work->uiOrganizer().inputNavi()) navi->SetActive(false);
                    m_Work->cameraOrganizer()->Change(Camera::Play, m_Parameter->cameraPlay.InterpolateTime,
                                                      BadsinCameraOrganizer::TweenType::Liner);
                }
            }
            break;
        case BadsinMessageId::LandedShuttle:
            // A shuttle that touches the ground again after the point is decided must not score
            // twice, so landings outside Play are ignored.
            if (m_State.currentState() != State::Play) break;
            m_State.ChangeState(State::Point);
            m_StatusBit.Reset(Bit::RecordingTime);
            // Only finished rallies enter the total, which StateResultAppealEnter turns into the
            // play time score.
            m_Work->totalPlayTime += m_Work->rallyTime;
            m_Work->rallyTime = 0;
            break;
        // Counts down from the 2 set in StatePointEnter; StateEndRallyUpdate waits until none are
        // left.
        case BadsinMessageId::OnPointEnd: --m_LeftWaitPlayerCount; break;
        case BadsinMessageId::EndOfCharacterAct: m_State.ChangeState(State::PostResultAppeal); break;
        case BadsinMessageId::AddRankingScore:
            if (const auto* score = data.As<BadsinRankingScoreData>()) {
                m_Work->rankingScore().Add(score->condition, score->arg);
                const auto layout = m_Work->uiOrganizer().layout();
                if (layout && !layout->rankScore().empty() && Promised(layout->rankScore()[0], this))
                    layout->rankScore()[0]->SetScore(m_Work->rankingScore().score());
            }
            break;
        case BadsinMessageId::Blur:
            if (PostEffectOrganizer::isExistInstance())
                PostEffectOrganizer::instance().PlayBlur(m_Parameter->cameraPlay.BlurRate);
            m_BlurTimer.SetStartTime(m_Parameter->cameraPlay.BlurTime);
            m_StatusBit.Set(Bit::Blur);
            break;
        case BadsinMessageId::EvaluationStart:
            if (const auto* grade = data.As<EvaluationStartData>()) {
                if (const auto evaluation = m_Work->uiOrganizer().evaluation()) {
                    // Placed before it is switched on, so it doesn't show for a frame at the place
                    // of the previous grade.
                    PlaceGrade(*m_Work);
                    evaluation->SetActive(true);
                    evaluation->Play(grade->evaluation, {}, true);
                }
            }
            break;
        default: break;
    }
}

// Puts the slow time scale of a running boost dash back in force after a hit stop. With no dash
// running, the scale isn't touched here.
void BadsinPlayPhase::OnHitStopEnd() {
    if (m_BoostDashActiveCount > 0) Fwk::TimeManager::SetScale(m_Parameter->player.TimeScaleOnBoostDash);
}

// Hands the final score to the result screen. The score to beat goes along only in a challenge
// letter match, so elsewhere the result can tell that there was none. The letter organizer gets
// the user's score whenever it exists.
void BadsinPlayPhase::OnSetupResult() {
    const BadsinGameStatus& status = m_Work->gameStatus();
    const bool letter = SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter);
    status.PushResult(*SportsInformation::playResultWork(), m_Work->rankingScore().score(),
                      letter ? std::optional<int>(m_Work->challengeRankingScore) : std::nullopt);
    if (const auto organizer = SportsInformation::challengeLetterDataOrganizer())
        organizer->SetInputData({m_Work->rankingScore().score()});
}

bool BadsinPlayPhase::UserServes() const {
    return m_Work->gameStatus().servePlayerIndex() == 0;
}

bool BadsinPlayPhase::UserHasSpecial() const {
    const Ref<BadsinPlayer> user = m_Work->player.empty() ? nullptr : m_Work->player.front();
    return user && user->IsUnlockSpAction(SportsAlias::Id::Badsin);
}

void BadsinPlayPhase::ChangeCamera(BadsinCameraType type, float time) {
    m_Work->cameraOrganizer()->Change(type, time, BadsinCameraOrganizer::TweenType::MoveEase3);
}

void BadsinPlayPhase::CrossFadeCamera(BadsinCameraType type, float time) {
    m_Work->cameraOrganizer()->CrossFadeChange(type, time);
}

// The timer starts even without a layout, so the states that wait for the announcement still move
// on.
void BadsinPlayPhase::StartAnnounceUI(Announce type) {
    if (const auto layout = m_Work->uiOrganizer().layout()) layout->PlayAnnounce(type);
    m_AnnounceTimer.SetStartTime(ANNOUNCE_HOLD);
}

// Lets a touch cut the entrance short. True means the state has already been changed, so the
// caller must return without making its own change.
bool BadsinPlayPhase::CheckSkip() {
    if (!BadsinInputWrapper::IsTouchDown()) return false;
    if (const auto layout = m_Work->uiOrganizer().layout()) layout->UIAnimationSkip();
    m_State.ChangeState(State::FadeToServe);
    return true;
}

void BadsinPlayPhase::ShowTurns() {
    const auto layout = m_Work->uiOrganizer().layout();
    if (!layout || !Promised(layout->scoreboard(), this)) return;
    for (int index = 0; index < 2; ++index)
        layout->scoreboard()->SetPlayerTurn(index, m_Work->gameStatus().servePlayerIndex() == index);
}

// Resets the status first, then reads the server and side from it for the turn marks and the
// broadcast. A server index outside the player list, including a negative one, which becomes a
// huge size_t, sends a null player.
void BadsinPlayPhase::SetupNextGame() {
    BadsinGameStatus& status = m_Work->gameStatus();
    status.ResetForNextGame();
    ShowTurns();
    const size_t server = size_t(status.servePlayerIndex());
    const Ref<BadsinPlayer> player = server < m_Work->player.size() ? m_Work->player[server] : nullptr;
    MessageSender::Broadcast(BadsinNextGameData(player, status.isServeFromLeft()));
}

void BadsinPlayPhase::StateEnterStartEnter() {
    ChangeCamera(Camera::EnterRivalStart);
    m_CheckTimer.SetStartTime(m_Parameter->cameraEnterRivalStart.PrepareTime);
}

void BadsinPlayPhase::StateEnterStartUpdate() {
    // The debug block holds the sequence here, against both the timer and a skip by touch.
    if (BadsinDebugMenu::blockGameSequence() || CheckSkip()) return;
    if (m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::EnterEnd);
}

void BadsinPlayPhase::StateEnterEndEnter() {
    const auto& tuning = m_Parameter->cameraEnterRivalEnd;
    ChangeCamera(Camera::EnterRivalEnd, tuning.InterpolateTime);
    m_CheckTimer.SetStartTime(tuning.InterpolateTime + tuning.PostTime);
}

void BadsinPlayPhase::StateEnterEndUpdate() {
    if (BadsinDebugMenu::blockGameSequence() || CheckSkip()) return;
    if (m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::FadeToServe);
}

// The timer has the same length as the cross fade, so WaitFade begins when the serve camera is
// fully in.
void BadsinPlayPhase::StateFadeToServeEnter() {
    const float time = m_Parameter->cameraEnterRivalEnd.CrossFadeTime;
    m_CheckTimer.SetStartTime(time);
    CrossFadeCamera(Camera::ServeRight, time);
}

void BadsinPlayPhase::StateFadeToServeUpdate() {
    if (m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::WaitFade);
}

void BadsinPlayPhase::StateWaitFadeEnter() {
    SportsUtility::SendTutorialEvent(BadsinConstants::TutorialOnFirst);
    // The special smash's lesson speaks of the star button, which only a character with the special has.
    if (UserHasSpecial()) SportsUtility::SendTutorialEvent(BadsinConstants::TutorialOnFirstSp);
    m_Work->cameraOrganizer()->SetFollowShuttleOnPlay(false);
    // The first rally sets its own wait and leaves SetupNextGame to StateStartEnter. Later rallies
    // set up here and don't start the timer: it is still running from StateEndRallyExit with the
    // cross fade's length, and StateWaitFadeUpdate waits for that.
    if (m_StatusBit.Test(Bit::FirstPlay)) {
        UILayoutActiveOnFirstPlay();
        const bool left = m_Work->gameStatus().isServeFromLeft();
        m_CheckTimer.SetStartTime(left ? m_Parameter->cameraServeLeft.PrepareTime
                                       : m_Parameter->cameraServeRight.PrepareTime);
    } else {
        SetupNextGame();
    }
}

void BadsinPlayPhase::StateWaitFadeUpdate() {
    if (!BadsinDebugMenu::blockGameSequence() && m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::Start);
}

void BadsinPlayPhase::StateStartEnter() {
    const auto& points = m_Work->gameStatus().points();
    // The lessons go by the points of both sides together. At 1-1 the total is 2 and only the
    // first is sent; at 3-1 it is 4 and both are. The events are sent again at each later start,
    // because the totals only grow during a match.
    const int total = points[0] + points[1];
    if (total > 1) SportsUtility::SendTutorialEvent(BadsinConstants::TutorialOnTwoPoints);
    if (total > 3) SportsUtility::SendTutorialEvent(BadsinConstants::TutorialOnFourPoints);
    if (m_Work->gameStatus().isTriggeredDuece()) SportsUtility::SendTutorialEvent(BadsinConstants::TutorialOnDeuce);
    // The rest opens the match and happens once; later rallies pass straight through this state.
    if (!m_StatusBit.Test(Bit::FirstPlay)) return;
    if (m_Work->crowd) m_Work->crowd->AddChangeValueQueue(m_Parameter->crowd.startValue, m_Parameter->crowd.startTimer);
    BadsinUtility::Play(Se::SE_BADSIN_START);
    StartAnnounceUI(Announce::Start);
    SetupNextGame();
}

void BadsinPlayPhase::StateStartUpdate() {
    if (!m_StatusBit.Test(Bit::FirstPlay) || m_AnnounceTimer.IsTimeOut()) m_State.ChangeState(State::PrePlay);
}

void BadsinPlayPhase::StateStartExit() {
    // The bit is still set here on the first pass, because StatePrePlayEnter clears it only
    // afterwards. PlayStart therefore goes out once per match.
    if (m_StatusBit.Test(Bit::FirstPlay)) MessageSender::Broadcast(BadsinMessageId::PlayStart);
}

void BadsinPlayPhase::StatePrePlayEnter() {
    BadsinUtility::Play(Se::SE_BADSIN_WHISTLE);
    m_StatusBit.Reset(Bit::FirstPlay);
    m_CheckTimer.SetStartTime(m_Parameter->sequence.ServeInterval);
}

void BadsinPlayPhase::StatePrePlayUpdate() {
    if (m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::Play);
}

// RallyStart is tied to leaving PrePlay, after the whistle and the serve interval, so nobody is
// told to play before then.
void BadsinPlayPhase::StatePrePlayExit() {
    MessageSender::Broadcast(BadsinMessageId::RallyStart);
}

// Shows the touch hint when the user is to serve. The Impact message of that serve hides it again.
void BadsinPlayPhase::StatePlayEnter() {
    if (!UserServes()) return;
    if (const auto navi = m_Work->uiOrganizer().inputNavi()) {
        navi->SetActive(true);
        navi->SetPos(m_Parameter->uiSettings.TouchNaviPositionOnServe);
        navi->Play(UI::Sports::Parts::InputNaviType::Touch);
    }
}

// Gives the point for the spot where the shuttle lies. It first finds the player whose half it
// landed in: inside the lines the rival of that player scores, outside them that player does, as
// the shot went out. If no player stands on that half, no point is given.
void BadsinPlayPhase::JudgeScore() {
    const Vec3 position = m_Work->shuttle->transform()->position();
    const bool mirrorSide = BadsinCourt::IsMirrorSide(position);
    Ref<BadsinPlayer> owner;
    for (const Ref<BadsinPlayer>& player : m_Work->player) {
        // A player on the positive side owns the half that isn't mirrored. For a landing on the
        // mirror side this picks the player whose isPositiveOnCourt is false.
        if (player && player->isPositiveOnCourt() != mirrorSide) {
            owner = player;
            break;
        }
    }
    if (!owner) return;
    const bool inside = m_Work->court().Inbounds(position, mirrorSide);
    const Ref<BadsinPlayer> winner = inside ? m_Work->GetRival(owner->playerIndex()) : owner;
    // The second argument marks a point caused by an out, which the scoreboard announcement reads
    // back through pointCauseByOut.
    m_Work->gameStatus().Point(winner->playerIndex(), !inside);
}

// Decides the point, tells everyone, and starts the scoreboard announcement that StatePointUpdate
// waits for. Slow motion ends first, since a dash may still be running when the shuttle lands.
void BadsinPlayPhase::StatePointEnter() {
    m_BoostDashActiveCount = 0;
    Fwk::TimeManager::SetScale(1);
    // Read before JudgeScore, because the point can pass the serve on; comparing the two later
    // tells whether to announce a service over.
    const int serverBefore = m_Work->gameStatus().servePlayerIndex();
    JudgeScore();
    BadsinGameStatus& status = m_Work->gameStatus();
    const int winner = status.lastPointPlayerIndex();
    if (winner == 0)
        MessageSender::Broadcast(BadsinRankingScoreData(BadsinRankingScore::Condition::Streak, status.streakCount()));
    if (m_Work->crowd) m_Work->crowd->AddChangeValueQueue(m_Parameter->crowd.pointValue, m_Parameter->crowd.pointTimer);
    // Set before the point is broadcast, so that a player who answers at once with OnPointEnd is
    // counted. After the deciding point it is 0, and EndRally waits only for its announcement.
    m_LeftWaitPlayerCount = status.isGame() ? 0 : 2;
    const Ref<BadsinPlayer> gotPlayer =
        size_t(winner) < m_Work->player.size() ? m_Work->player[size_t(winner)] : nullptr;
    MessageSender::Broadcast(BadsinPointData(gotPlayer));
    m_StatusBit.Set(Bit::NeedShowScoreboard);
    // The deciding point skips the service over announcement, as no further serve follows.
    if (serverBefore != status.servePlayerIndex() && !status.isGame()) m_StatusBit.Set(Bit::NeedShowServiceOver);
    const BadsinOrbitType last = m_Work->shuttle->impact().orbitType;
    BadsinUtility::Play(BadsinConstants::IsSpSmash(last) ? Se::SE_BADSIN_CHEER_POINT_SP : Se::SE_BADSIN_CHEER_POINT);
    const auto layout = m_Work->uiOrganizer().layout();
    const auto& points = status.points();
    if (!layout) {
        // Without a layout no callback would ever clear the bit, and the match would stay in
        // Point.
        m_StatusBit.Reset(Bit::NeedShowScoreboard);
        return;
    }
    // The first callback plays the sound and changes the number at the moment the layout asks for
    // it; the second ends the wait in StatePointUpdate. The winner is captured by value, since
    // this function has returned by then.
    layout->PlayAnnounceScoreboard(points[0], points[1], status.pointCauseByOut(), status.isMatchPoint(),
                                   Bind(this,
                                        [this, winner] {
                                            BadsinUtility::Play(Se::SE_BADSIN_SCORE);
                                            const auto board = m_Work->uiOrganizer().layout()->scoreboard();
                                            if (board)
                                                board->SetScore(winner, m_Work->gameStatus().points()[size_t(winner)]);
                                        }),
                                   Bind(this, [this] { m_StatusBit.Reset(Bit::NeedShowScoreboard); }));
}

void BadsinPlayPhase::StatePointUpdate() {
    if (m_StatusBit.Test(Bit::NeedShowScoreboard)) return;
    m_State.ChangeState(m_StatusBit.Test(Bit::NeedShowServiceOver) ? State::ServiceOver : State::EndRally);
}

void BadsinPlayPhase::StateServiceOverEnter() {
    const auto layout = m_Work->uiOrganizer().layout();
    if (!layout) {
        // Cleared by hand for the same reason as in StatePointEnter: there is no announcement
        // whose end could do it.
        m_StatusBit.Reset(Bit::NeedShowServiceOver);
        return;
    }
    layout->PlayAnnounce(Announce::ServiceOver, Bind(this, [this] { m_StatusBit.Reset(Bit::NeedShowServiceOver); }));
}

void BadsinPlayPhase::StateServiceOverUpdate() {
    if (!m_StatusBit.Test(Bit::NeedShowServiceOver)) m_State.ChangeState(State::EndRally);
}

void BadsinPlayPhase::StateEndRallyEnter() {
    if (!m_Work->gameStatus().isGame()) return;
    StartAnnounceUI(Announce::Finish);
    BadsinUtility::Play(Se::SE_BADSIN_FINISH);
}

// Waits until both players have reported the end of their reaction to the point, then goes on to
// the next rally, or at match end to the result once the finish announcement has had its time.
void BadsinPlayPhase::StateEndRallyUpdate() {
    if (m_LeftWaitPlayerCount >= 1) return;
    if (!m_Work->gameStatus().isGame()) {
        m_State.ChangeState(State::WaitFade);
    } else if (m_AnnounceTimer.IsTimeOut()) {
        m_State.ChangeState(State::PreResultAppeal);
    }
}

// Ends the rally and, unless the match is over, starts the fade to the next camera. The timer set
// here is the one WaitFade waits for.
void BadsinPlayPhase::StateEndRallyExit() {
    MessageSender::Broadcast(BadsinMessageId::RallyEnd);
    if (m_Work->gameStatus().isGame()) return;
    const float time = m_Parameter->cameraEnterRivalEnd.CrossFadeTime;
    m_CheckTimer.SetStartTime(time);
    // The serve cameras are for the user's own serve, chosen by side. When the rival serves, the
    // play camera is used from the beginning. The status is read before SetupNextGame resets it.
    const Camera next = !UserServes()                            ? Camera::Play
                        : m_Work->gameStatus().isServeFromLeft() ? Camera::ServeLeft
                                                                 : Camera::ServeRight;
    CrossFadeCamera(next, time);
}

void BadsinPlayPhase::StatePreResultAppealEnter() {
    MessageSender::Broadcast(BadsinMessageId::PlayEnd);
    m_Work->shuttle->SetVisible(false);
    ChangeCamera(Camera::ResultAppeal);
    m_CheckTimer.SetStartTime(m_Parameter->cameraResultAppeal.PrepareTime);
    UILayoutDeactiveOnFinish();
}

void BadsinPlayPhase::StatePreResultAppealUpdate() {
    if (!BadsinDebugMenu::blockGameSequence() && m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::ResultAppeal);
}

// Adds the end bonuses for a won match, settles win or lose, and starts the user's pose. The
// message that the pose has ended moves the match to PostResultAppeal.
void BadsinPlayPhase::StateResultAppealEnter() {
    const BadsinGameStatus& status = m_Work->gameStatus();
    const bool userWon = status.wonPlayerIndex() == 0;
    if (userWon) {
        using Condition = BadsinRankingScore::Condition;
        const auto& points = status.points();
        // These go out before the challenge is judged below, because they add to the score it
        // compares. A 5-3 win sends a delta of 2, a total of 83.9 for play time goes out as 83,
        // and the love game bonus needs the rival at 0.
        MessageSender::Broadcast(BadsinRankingScoreData(Condition::PointDelta, points[0] - points[1]));
        MessageSender::Broadcast(BadsinRankingScoreData(Condition::PlayTime, int(m_Work->totalPlayTime)));
        if (points[1] == 0) MessageSender::Broadcast(BadsinRankingScoreData(Condition::LoveGame, 0));
    }
    bool won = userWon;
    // In a challenge letter match winning the game isn't enough: the score must also reach the one
    // to beat, and an equal score counts as a win. A lost game stays lost whatever the score.
    if (won && SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter))
        won = m_Work->rankingScore().score() >= m_Work->challengeRankingScore;
    StartAnnounceUI(won ? Announce::Win : Announce::Lose);
    BadsinUtility::Play(won ? Se::SE_BADSIN_WIN : Se::SE_BADSIN_LOSE);
    if (!m_Work->player.empty() && m_Work->player.front())
        MessageSender::Send(m_Work->player.front()->gameObject(),
                            won ? BadsinMessageId::StartWinAppeal : BadsinMessageId::StartLoseAppeal);
    ChangeCamera(Camera::ResultAppeal);
}

void BadsinPlayPhase::StatePostResultAppealEnter() {
    ChangeCamera(Camera::ResultAppeal);
    m_CheckTimer.SetStartTime(m_Parameter->cameraResultAppeal.PostTime);
}

// Waits for both timers, so a short pose doesn't cut off the win or lose announcement.
void BadsinPlayPhase::StatePostResultAppealUpdate() {
    if (m_CheckTimer.IsTimeOut() && m_AnnounceTimer.IsTimeOut()) m_State.ChangeState(State::Finish);
}

void BadsinPlayPhase::StateFinishEnter() {
    PlayPhaseFinish();
}

// Fades the picture toward the dash's saturation. If a fade out is under way, it is turned round
// from about where it stands: a quarter of the way out, r is 0.25, so the fade starts at 0.75 of
// the target and takes a quarter of the full time. With no fade running, r is 1 and it starts from
// 0 over the full time.
void BadsinPlayPhase::PlayInBoostDashEffect() {
    const float r =
        m_SaturationTimer.isStart() ? (m_SaturationTimer.IsTimeOut() ? 1 : m_SaturationTimer.GetAddTimeRate()) : 1;
    const BadsinParameter::Player& tuning = m_Parameter->player;
    m_SaturationTimer.SetStartTime(r * tuning.BoostDashSaturationTime);
    m_SaturationRateOnPlay = (1 - r) * tuning.BoostDashTargetSaturation;
    m_SaturationRateTarget = tuning.BoostDashTargetSaturation;
    AppResultViewCamera::SetSaturation(m_SaturationRateOnPlay);
    if (const auto layout = m_Work->uiOrganizer().layout(); layout && Promised(layout->slowEffect(), this))
        layout->slowEffect()->SetActive(true);
}

// Fades back to 0, mirroring PlayInBoostDashEffect. A dash that ends 0.4 of the way through its
// fade in starts at 0.4 of the target and takes 0.4 of the full time, so short dashes show no
// jump. After a complete fade in it starts from the full target.
void BadsinPlayPhase::PlayOutBoostDashEffect() {
    const float r = m_SaturationTimer.IsTimeOut() ? 1 : m_SaturationTimer.GetAddTimeRate();
    const BadsinParameter::Player& tuning = m_Parameter->player;
    m_SaturationTimer.SetStartTime(r * tuning.BoostDashSaturationTime);
    m_SaturationRateOnPlay = r * tuning.BoostDashTargetSaturation;
    m_SaturationRateTarget = 0;
    AppResultViewCamera::SetSaturation(m_SaturationRateOnPlay);
    if (const auto layout = m_Work->uiOrganizer().layout(); layout && Promised(layout->slowEffect(), this))
        layout->slowEffect()->SetActive(false);
}

void BadsinPlayPhase::UpdateBoostDashEffect() {
    // The moment of the time-out is let through as well, so the last step still lands on the
    // target. After that the saturation is left alone.
    if (!m_SaturationTimer.isUpdate() && !m_SaturationTimer.IsTimeOutMoment()) return;
    m_SaturationTimer.Update();
    const float share = m_SaturationTimer.GetAddTimeRate();
    // Blends from the start value to the target by the share of time passed: from 0.8 to 0 at a
    // share of 0.5 gives 0.4. The clamp keeps the result between 0 and 1 whatever the tuning
    // holds.
    const float rate =
        std::clamp(m_SaturationRateOnPlay + (m_SaturationRateTarget - m_SaturationRateOnPlay) * share, 0.0f, 1.0f);
    AppResultViewCamera::SetSaturation(rate);
}

}  // namespace App::Sports::Badsin

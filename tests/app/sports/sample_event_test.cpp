// The event that docs/sports.md walks through, small but whole, in the place of a closed sport: a tap throws, and the
// later it comes the further the throw. Its content is made in the fixture.

#include "app/data/character_data_utility.h"
#include "app/data/sports/play_result_work.h"
#include "app/data/sports_data_utility.h"
#include "app/sports/common/camera/camera_kinds.h"
#include "app/sports/common/camera/camera_organizer.h"
#include "app/sports/common/effect/sports_effect_organizer_base.h"
#include "app/sports/common/event_ui_organizer.h"
#include "app/sports/common/phase/event_play_phase.h"
#include "app/sports/common/phase/phase_control.h"
#include "app/sports/common/player/player_base.h"
#include "app/sports/common/sports_boot.h"
#include "app/sports/common/sports_parameter_base.h"
#include "app/sports/common/sports_rank_organizer.h"
#include "app/sports/common/sports_sequence.h"
#include "app/sports/common/work_base.h"
#include "app/ui/sports/layout/track_layouts.h"
#include "engine/animation/animator.h"
#include "framework/camera/world_root.h"
#include "framework/core/state_machine.h"
#include "framework/core/time_manager.h"
#include "framework/input/input_organizer.h"
#include "tests/app/game_fixture.h"

namespace App::Sports::Ath3sn {

constexpr EffectTable::ID DUST = EffectTable::ID::LANDING;

namespace Ath3snMessageId {
// Player and phase tell messages apart by id alone, so this one has to differ from the shared ids
// such as Start.
enum : int { Thrown = MessageId::UniqueMessageStart };
}

class Ath3snSequenceInitializer : public SportsSequenceInitializerBase {
    REFLECT(Ath3snSequenceInitializer, SportsSequenceInitializerBase)
};
REGISTER(Ath3snSequenceInitializer);

/// Read from "Parameter/Ath3sn/Ath3snParameter".
class Ath3snParameter : public SportsParameterBase {
    REFLECT(Ath3snParameter, SportsParameterBase, FIELDS(metresPerSecond))

public:
    // Metres gained for each second of wind-up; the fixture's asset replaces this default with 6.
    float metresPerSecond = 1;
};
REGISTER(Ath3snParameter);

class Ath3snEffectOrganizer : public SportsEffectOrganizerBase {
    // Two instances of the dust are kept, so a second can start while the first still plays; with
    // both playing there is no idle one to hand out.
    void OnRegisterEffects() override { Register(DUST, 2); }
};

enum class Ath3snCameraType { Opening, Throw };

class Ath3snCameraThrow : public CameraFollowObject {
    // Reads the first player, so the players must exist before the cameras are created; the
    // phase's start keeps that order.
    void Initialize() override { m_BaseTargetObject = SportsInformation::playerInfo().front().player; }
};

class Ath3snCameraOrganizer : public CameraOrganizer<Ath3snCameraType> {
    Task OnInitialize() override {
        CreateCamera<CameraNormal>(Ath3snCameraType::Opening);
        CreateCamera<Ath3snCameraThrow>(Ath3snCameraType::Throw);
        Change(Ath3snCameraType::Opening);
        co_return;
    }
};

/// What the phase and the player share, new for each play.
class Ath3snWork : public EventWork<Ath3snWork> {
    REFLECT(Ath3snWork, WorkBase)

public:
    SportsRankOrganizer ranks;
    EventLayoutOrganizer<UI::Sports::Layout::UITrackLayout> ui;
    Ath3snEffectOrganizer effects;
    Ref<Ath3snCameraOrganizer> cameras;
    // Grows during the wind-up and is encoded as the user's record at the end. It starts from 0 in
    // each play because the work is made anew.
    float metres = 0;
};
REGISTER(Ath3snWork);

class Ath3snPlayer : public PlayerBase {
    REFLECT(Ath3snPlayer, PlayerBase)

    void OnRecieveMessage(MessageData& data) override {
        // Characters that are not the user ignore the start and so never wind up or throw.
        if (data.id != MessageId::Start || !IsUser()) return;
        m_IsWindingUp = true;
        ActiveItem();
    }

    void OnPlayerUpdate() override {
        if (!m_IsWindingUp) return;
        Ath3snWork& work = Ath3snWork::instance();
        // Time is added before the tap is looked at, so the tick of the tap still lengthens the
        // throw. At 6 metres a second, half a second of wind-up gives 3 metres.
        work.metres += SportsInformation::parameter<Ath3snParameter>()->metresPerSecond * Fwk::TimeManager::delta();
        if (!Fwk::InputOrganizer::instance().Is(Fwk::InputOrganizer::Type::TouchDown)) return;
        // Cleared before the broadcast, so later updates return at the top and a play has only one
        // throw.
        m_IsWindingUp = false;
        DeactiveItem();
        // With one throw in a play and two instances registered, an idle one is at hand here.
        work.effects.GetIdleEffect(DUST)->Play();
        MessageSender::Broadcast(Ath3snMessageId::Thrown);
    }

    bool m_IsWindingUp = false;
};
REGISTER(Ath3snPlayer);

class Ath3snPlayPhase : public EventPlayPhase<Ath3snWork> {
    REFLECT(Ath3snPlayPhase, PlayPhaseBase)

    enum class State { Opening, WindUp, Finish };
    using Announce = UI::Sports::Layout::UITrackLayout::AnnounceType;

    /// What `Create` makes goes as the phase ends, last first, wherever this start was stopped.
    Task OnPhaseStart() override {
        // The ranks are set up before the opponents' scores are entered, and both come before the
        // first wait.
        work().ranks.Initialize();
        work().ranks.ReflectComScore();
        // Has to precede CreatePlayers, which gives each player the ball in the right hand and its
        // animation from this list.
        SportsInformation::SetSetupItemInfo({{CharacterBase::NodeType::RightHandItem, "ball", "ball_animation"}});
        co_await Create(work().ui);
        co_await Create(work().effects);
        co_await CreatePlayers();
        co_await WaitForTips();
        // Created after the players, because the throw camera takes its target from the first of
        // them.
        co_await Create(work().cameras);
        PlayBootBgm();
        // The states must be known before the first change below, which runs StateOpeningEnter.
        ADD_STATES(m_State, (Opening, Enter), (WindUp, Enter), (Finish, Enter));
        m_State.ChangeState(State::Opening);
    }

    void OnPhaseUpdate() override { m_State.Update(); }

    void OnRecieveMessage(MessageData& data) override {
        // The throw leads to Finish whichever state is current; the player sends it only after
        // Start, which WindUp broadcasts.
        if (data.id == Ath3snMessageId::Thrown) m_State.ChangeState(State::Finish);
    }

    void OnSetupResult() override {
        const int record = SportsRecord::GetEncodeRecord(SportsInformation::recordFormat(), work().metres);
        // Entry 0 is the user. The record has to be entered before SetResult, which ranks it among
        // the opponents' scores.
        work().ranks.SetRankData(0, record, true);
        work().ranks.SetResult();
    }

    void StateOpeningEnter() {
        // The wind-up waits for the layout to finish opening, so a tap during the opening throws
        // nothing.
        work().ui.layout()->Open(Bind(this, [this] { m_State.ChangeState(State::WindUp); }));
    }

    void StateWindUpEnter() {
        work().cameras->Change(Ath3snCameraType::Throw);
        // The signal the user's player waits for: it shows the ball and begins adding metres. The
        // camera is changed first, so the wind-up is seen from the throw camera from its
        // beginning.
        MessageSender::Broadcast(MessageId::Start);
    }

    void StateFinishEnter() {
        // The play ends only when the announcement has run its course; finishing is handed over as
        // its callback.
        work().ui.layout()->PlayAnnounce(Announce::Finish, Bind(this, &Ath3snPlayPhase::PlayPhaseFinish));
    }

    Fwk::StateMachine<State> m_State;
};
REGISTER(Ath3snPlayPhase);

namespace {

using Bit = SportsBootStatus::Bit;

/// A long jump, whose opponents reach 4.00, 3.85 and 3.70 metres.
constexpr int STAGE = 201;

class SampleEvent : public GameTest {
protected:
    SampleEvent() {
        // Ath3snStart01 is the mark on which the user is placed; the first test expects the player
        // at exactly this position.
        ProvideTemplate("Prefabs/Stadium/StadiumRoot_ath3sn01", R"({"name": "StadiumRoot",
            "components": [{"type": "StadiumRoot", "m_ObjectRoot": "Objects", "m_ArInfoRoot": "GuideMarks",
                            "m_PosBossEvent": "BossSpot", "m_FlagRoot": "Flags"}],
            "children": [{"name": "Objects"}, {"name": "GuideMarks"}, {"name": "BossSpot"}, {"name": "Flags"},
                         {"name": "Ath3snStart01", "position": [1, 0, 2], "rotation": [0, 90, 0]}]})");
        const auto tuning = std::make_shared<TextAsset>();
        tuning->text = R"({"metresPerSecond": 6})";
        Assets::Provide("Parameter/Ath3sn/Ath3snParameter", tuning);
        // The layout, like the motions below, is borrowed from another sport, since the sample has
        // no assets of its own.
        Assets::Provide("Prefabs/UI/Sports/Layout/UILayoutAth3sn",
                        Assets::Require("Prefabs/UI/Sports/Layout/UILayoutAth10n"));

        const auto motions = Assets::Require("Prefabs/Characters/Animators/Ath10n/ath10n_tav_animation");
        // Each character that can be registered for this sport needs motions, a ball and a ball
        // animation under its own name, whichever of them the boot record picks.
        for (int slot = 0; slot < SportsConstants::RegisterCharacterCountMaxByIgnoreGuardian; ++slot) {
            const auto id = SportsDataUtility::GetSportsPlayerCharacterIdFromIndex(SportsAlias::Id::Ath3sn, slot);
            const std::string stem =
                "Prefabs/Characters/Animators/Ath3sn/ath3sn_" + CharacterDataUtility::GetPrefixName(id);
            Assets::Provide(stem + "_animation", motions);
            Assets::Provide(stem + "_ball_animation", Assets::Require("Prefabs/Cameras/camera_result_qza"));
            ProvideTemplate(fmt::format("Prefabs/Items/itm_{}_ball", CharacterDataUtility::GetFileName(id)),
                            R"({"name": "Ball", "components": [{"type": "Camera", "enabled": false}]})");
        }
    }

    /// With the user alone on the field, as in every sport without AI.
    static void Boot(std::initializer_list<Bit> bits, SportsConstants::BossType opponent = {}) {
        SportsBootParameter boot = SportsBoot::MakeRecord(
            SportsBoot::DebugTitleBootInfo{.sportsId = SportsAlias::Id::Ath3sn, .bossTypeIndex = ToInt(opponent)});
        boot.stageId = STAGE;
        boot.playableCount = 1;
        // Both debug bits are cleared and then only those asked for are set, so that an empty list
        // really boots without them. The closed-sport test depends on this.
        boot.bootStatusBit.Reset(Bit::DebugBoot);
        boot.bootStatusBit.Reset(Bit::DebugTitleBoot);
        for (const Bit bit : bits) boot.bootStatusBit.Set(bit);
        SportsBoot::BootCore(boot);
        WaitFor("SportsSequence");
    }

    // The result screen's object is the sign that the result has been set; before it appears the
    // pointer may not be followed.
    static const PlayResultWork& WaitForResult() {
        EXPECT_TRUE(StepUntil([] { return bool(GameObject::Find("UISportsResult")); }));
        return *SportsInformation::playResultWork();
    }

    static Ref<Ath3snPlayer> user() {
        return SportsInformation::playerInfo().front().player->GetComponent<Ath3snPlayer>();
    }
    // The phase lists a single item, so the ball is the first.
    static Ref<GameObject> ball() { return user()->itemInfo().at(0).gameObject; }
    static Vec3 Eye() { return Fwk::WorldRoot::instance().mainCamera()->transform()->position(); }
};

TEST_F(SampleEvent, IsPlayedAndRankedAmongTheStagesRecords) {
    Boot({Bit::DebugBoot});
    EXPECT_EQ(user()->transform()->position(), Vec3(1, 0, 2));
    EXPECT_EQ(ball()->transform()->parent(),
              user()->GetNodeObject(CharacterBase::NodeType::RightHandItem)->transform());
    EXPECT_TRUE(ball()->GetComponent<Animator>());

    // The ball is shown when the user receives Start, so this marks the first moment of the
    // wind-up.
    ASSERT_TRUE(StepUntil([] { return ball()->activeInHierarchy(); }));
    Step(59);
    // The throw camera has settled 0.55 to the side of the user's mark at (1, 0, 2) and 0.3 above
    // it.
    EXPECT_LT(Distance(Eye(), Vec3(0.45f, 0.3f, 2)), 1e-4f);
    Tap({375, 600});
    EXPECT_FALSE(ball()->activeSelf());
    const Ath3snEffectOrganizer& effects = Ath3snWork::instance().effects;
    // The throw took the first of the two instances, so the second is idle; once that plays as
    // well, none is left.
    EXPECT_EQ(effects.GetIdleEffect(DUST), effects.GetEffect(DUST, 1));
    effects.GetIdleEffect(DUST)->Play();
    EXPECT_FALSE(effects.GetIdleEffect(DUST));

    const PlayResultWork& result = WaitForResult();
    std::vector<std::string> records;
    for (int place = 0; place < result.entryCount(); ++place) {
        records.push_back(SportsRecord::GetRecordString(SportsInformation::recordFormat(),
                                                        result.GetSortedPlayerResult(place).resultRecord));
    }
    // At 6 metres a second, 6.10 metres are a little over one second of wind-up, enough to pass
    // all three opponents. Places are listed best first, and ranks count from 0.
    EXPECT_THAT(records, testing::ElementsAre("6.10 m", "4.00 m", "3.85 m", "3.70 m"));
    EXPECT_EQ(result.GetPlayerResult(0).rank, 0);
    // The effects were created through the phase, so they are gone by the time the result shows,
    // even as inactive objects.
    EXPECT_FALSE(GameObject::Find("EffectRoot", Inactive::Include));
}

TEST_F(SampleEvent, ABossIsIntroducedAndThenOnlyARecordToBeat) {
    Boot({Bit::DebugBoot}, SportsConstants::BossType::Boss);
    // A tap at every poll ends the wind-up almost as soon as it begins, far short of the two
    // thirds of a second that 4.00 metres would take.
    ASSERT_TRUE(StepUntil([] {
        Tap({375, 600});
        return bool(GameObject::Find("UISportsResult"));
    }));
    const PlayResultWork& result = *SportsInformation::playResultWork();
    EXPECT_EQ(result.entryCount(), 2);
    // Records of this format count hundred-thousandths of a metre, so this is the boss's 4.00
    // metres.
    EXPECT_EQ(result.GetSortedPlayerResult(0).resultRecord, 400'000);
    EXPECT_EQ(result.clearType(), PlayResultWork::ClearType::Fail);
}

TEST_F(SampleEvent, AStartThatIsCutShortAnywhereLeavesNothingBehind) {
    Boot({Bit::DebugBoot});
    const auto restart = [](int ticks) {
        SportsInformation::phaseControl()->RequestSportsPhase();
        Step(ticks);
        return GameObject::FindComponents<Transform>(Inactive::Include).size();
    };
    // The baseline comes from a restart, like the final count, so both are taken 60 ticks into a
    // fresh play, with inactive objects included.
    const size_t objects = restart(60);
    // Cuts the start short after 1 to 14 ticks, to stop it at different waits of OnPhaseStart.
    // Anything one of them left behind would add to the final count.
    for (int ticks = 1; ticks < 15; ++ticks) restart(ticks);
    EXPECT_EQ(restart(60), objects);
}

TEST_F(SampleEvent, AClosedSportIsWonUnplayed) {
    Boot({});
    const PlayResultWork& result = WaitForResult();
    for (int slot = 0; slot < result.entryCount(); ++slot) {
        EXPECT_EQ(result.GetPlayerResult(slot).rank, slot);
        // The user, in slot 0, gets the best of the made-up records: 4000, then 3000, 2000 and
        // 1000.
        EXPECT_EQ(result.GetPlayerResult(slot).resultRecord, (4 - slot) * 1000);
    }
    EXPECT_EQ(result.clearType(), PlayResultWork::ClearType::Clear);
}

}  // namespace
}  // namespace App::Sports::Ath3sn

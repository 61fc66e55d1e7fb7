/*
 * Checks the rules of the crane game that need no stage: ids and resource paths, default and
 * loaded settings, the work that picks a level, the referee, the shaker's timer, the camera's turn
 * and the hosts' speech. Content is built from short JSON texts, and time is passed by hand to
 * Update, so no test here waits for frames. The work is the shared state: it takes a variation,
 * clamps its level and serves the rule and layout, and the referee's conditions judge by its play
 * counts.
 */
#include "app/quest/crane_game/camera_controller.h"
#include "app/quest/crane_game/crane_game_cameras.h"
#include "app/quest/crane_game/crane_game_work.h"
#include "app/quest/crane_game/referee.h"
#include "engine/core/codec.h"
#include "tests/support/engine_fixture.h"

namespace App::Sequence::QuestCraneGame {
namespace {

using namespace DataModels;

class CraneGameTest : public Testing::EngineTest {
protected:
    template <class T>
    static std::shared_ptr<T> Read(std::string_view json) {
        auto data = std::make_shared<T>();
        ReadContext context;
        ReadFields(*data, Value::ParseJson(json), context);
        return data;
    }
    /// Three levels whose rules need 1, 2 and 3 genuine prizes in 5, 4 and 3 plays.
    static std::shared_ptr<VariationData> Variation() {
        // The levels differ in what they hold as well as in their rules: one prize, nothing, then
        // two props. A wrong level index therefore shows in at least one of the four numbers
        // compared. The middle level leaves out its layout, which must read as empty lists.
        return Read<VariationData>(R"({"m_UICharacter": 1, "m_InformationTextId": 5400, "m_LevelSettings": [
            {"m_RuleData": {"m_PlayableCount": 5, "m_SuccessfulCount": 1},
             "m_LayoutData": {"m_PrizeSettings": [{"m_Id": 2, "m_Position": [0.1, 0.2, 0.3], "m_Scale": [2, 1, 0.5]}]}},
            {"m_RuleData": {"m_PlayableCount": 4, "m_SuccessfulCount": 2}},
            {"m_RuleData": {"m_PlayableCount": 3, "m_SuccessfulCount": 3},
             "m_LayoutData": {"m_PropSettings": [{"m_Id": 2, "m_Euler": [0, 90, 0]}, {"m_Id": 4}]}}]})");
    }
};

TEST_F(CraneGameTest, EveryIdHasItsTemplateAndOnlyGenuinePrizesCount) {
    struct Case {
        PrizeId id;
        std::string_view path;
        bool genuine;
    };
    for (const Case& c : {Case{PrizeId::Pellow, "Prefabs/Characters/chr_pellow_prize", true},
                          Case{PrizeId::Spudrelle, "Prefabs/Objects/o_quest_cranegame_spudrelle_prize", false},
                          Case{PrizeId::Squonk, "Prefabs/Characters/chr_squonk_l_quest", true},
                          Case{PrizeId::SquonkFake, "Prefabs/Characters/chr_squonk_close_prize", false},
                          Case{PrizeId::Glimbo, "Prefabs/Characters/chr_glimbo_l_quest", true},
                          Case{PrizeId::GlimboFake, "Prefabs/Characters/chr_glimbo_close_prize", false}}) {
        EXPECT_EQ(CustomAttributeExtensions::GetFilePath(c.id), c.path);
        EXPECT_TRUE(CustomAttributeExtensions::GetDisplayName(c.id).has_value());
        EXPECT_EQ(IsGenuine(c.id), c.genuine) << c.path;
    }
    EXPECT_EQ(CustomAttributeExtensions::GetFilePath(PropId::TurnTable), "Prefabs/Objects/o_quest_cranegame_turntable");
    EXPECT_EQ(CustomAttributeExtensions::GetFilePath(PropId::Stand12), "Prefabs/Objects/o_quest_cranegame_stand12");
    // The prize ids run from 0 to 5, so -1 and 6 are the nearest values outside. An unknown id
    // gives no path instead of one that cannot be loaded.
    for (int id : {-1, 6, 99}) EXPECT_FALSE(CustomAttributeExtensions::GetFilePath(PrizeId(id)).has_value()) << id;
    EXPECT_FALSE(CustomAttributeExtensions::GetFilePath(PropId(5)).has_value());
    EXPECT_FALSE(IsGenuine(PrizeId(6)));
}

TEST_F(CraneGameTest, TheVariationNumberIsPaddedToTwoDigits) {
    // Two digits is the least width, not a limit: 123 keeps its three digits.
    for (const auto& [variation, suffix] :
         std::vector<std::pair<int, std::string>>{{0, "_00"}, {1, "_01"}, {12, "_12"}, {123, "_123"}}) {
        EXPECT_EQ(ResourceFiles::VariationDataPath(variation),
                  "ScriptableObjects/Sequence/QuestCraneGame/VariationData/VariationData" + suffix);
    }
}

TEST_F(CraneGameTest, AFreshAssetHoldsTheDefaultsAndContentOverridesThem) {
    const CraneData crane;
    EXPECT_FLOAT_EQ(crane.height(), 0.77f);
    EXPECT_EQ(crane.armPower(), 10);
    EXPECT_EQ(crane.movementRangeSetting().max(), (Vec2{0, 0}));
    const ProduceData produce;
    EXPECT_EQ(produce.cameraSetting().euler(), (Vec3{0, 180, 0}));
    EXPECT_FLOAT_EQ(produce.waitTimeSetting().open(), 1.5f);
    // Nothing was loaded, so the target list is empty; Find has to answer with a default setting
    // for an id beyond the list's end.
    EXPECT_FLOAT_EQ(produce.Find(PrizeId::Glimbo).extent(), 0) << "an unlisted prize has the default pose";

    // Fields left out, such as the height, keep their defaults. A partial text is therefore enough
    // for any test that looks at a few values.
    const auto read = Read<CraneData>(R"({"m_ArmRangeSetting": {"m_Min": -20, "m_Max": 35},
        "m_MovementRangeSetting": {"m_Min": [-0.2, -0.15], "m_Max": [0.2, 0.15]}, "m_ArmPower": 4})");
    EXPECT_FLOAT_EQ(read->armRangeSetting().min(), -20);
    EXPECT_FLOAT_EQ(read->armRangeSetting().max(), 35);
    EXPECT_EQ(read->movementRangeSetting().min(), (Vec2{-0.2f, -0.15f}));
    EXPECT_EQ(read->armPower(), 4);

    const auto prizes = Read<PrizeData>(R"({"m_PrizeSettings": [{"m_Mass": 0.5, "m_NameId": 5410}]})");
    // The mass is the listed one times the product of the scale: 0.5 * (2 * 1 * 0.5) = 0.5.
    EXPECT_FLOAT_EQ(prizes->Find(PrizeId::Pellow).MassAt({2, 1, 0.5f}), 0.5f);
    // Squonk is id 2 and the list has one entry, so this is the default setting again.
    EXPECT_EQ(prizes->Find(PrizeId::Squonk).nameId(), 0) << "an unlisted prize has no name";
}

TEST_F(CraneGameTest, TheWorkReadsTheLevelItWasGivenAndClampsIt) {
    const auto variation = Variation();
    struct Case {
        int level, plays, needed;
        size_t prizes, props;
    };
    // The last two cases are out of range: 7 is clamped to the last level, 2, and -3 to level 0,
    // so they expect the same numbers as those levels.
    for (const Case& c :
         {Case{0, 5, 1, 1, 0}, Case{1, 4, 2, 0, 0}, Case{2, 3, 3, 0, 2}, Case{7, 3, 3, 0, 2}, Case{-3, 5, 1, 1, 0}}) {
        CraneGameWork work(c.level);
        work.SetupVariationData(variation);
        EXPECT_EQ(work.ruleData().playableCount(), c.plays) << c.level;
        EXPECT_EQ(work.ruleData().successfulCount(), c.needed) << c.level;
        EXPECT_EQ(work.prizeSettings().size(), c.prizes) << c.level;
        EXPECT_EQ(work.propSettings().size(), c.props) << c.level;
    }
    CraneGameWork work(0);
    work.SetupVariationData(variation);
    EXPECT_EQ(work.uiCharacter(), UICharacter::SquonkAndGlimbo);
    const auto& prize = work.prizeSettings().at(0);
    EXPECT_EQ(prize.id(), PrizeId::Squonk);
    EXPECT_EQ(prize.position(), (Vec3{0.1f, 0.2f, 0.3f}));
    // The JSON names no angles for this prize, so they stay zero.
    EXPECT_EQ(prize.euler(), (Vec3{0}));
    // The save replaces the layout of the level being played: level 0 goes from one prize to two,
    // while level 1 of the same variation must stay empty.
    work.SaveVariationData({{PrizeId::Glimbo, Vec3{0}, Vec3{0}, Vec3{1}}, {PrizeId::Pellow, Vec3{1}, Vec3{0}, Vec3{1}}},
                           {});
    EXPECT_EQ(work.prizeSettings().size(), 2u);
    EXPECT_EQ(variation->levelSettings()[1].layoutData().prizeSettings().size(), 0u) << "only the current level";
    // Disposing clears the shared instance, but the local object is still alive and may be asked
    // for its rule. It then answers with a default one, whose counts are 0.
    work.Dispose();
    EXPECT_EQ(CraneGameWork::instance(), nullptr);
    EXPECT_EQ(work.ruleData().playableCount(), 0) << "without data the rule is empty, not a crash";
}

TEST_F(CraneGameTest, TheInformationNamesThePrizesNeededAndThePlays) {
    const auto rule = Read<RuleData>(R"({"m_PlayableCount": 12, "m_SuccessfulCount": 3})");
    // The text's <nibbitCount> stands for the wins needed and <clearCount> for the plays allowed.
    // A key may occur more than once, and each occurrence is replaced.
    EXPECT_EQ(CraneGameWork::FormatInformation("Win <nibbitCount> in <clearCount> plays, <nibbitCount>!", *rule),
              "Win 3 in 12 plays, 3!");
    EXPECT_EQ(CraneGameWork::FormatInformation("no keys", *rule), "no keys");
}

TEST_F(CraneGameTest, TheRefereeFindsAWinBeforeALossAndKeepsItsFirstDecision) {
    const auto variation = Variation();
    struct Case {
        int plays, wins;
        Judgement::Result result;
    };
    // Level 1: four plays, two genuine prizes.
    for (const Case& c :
         {Case{0, 0, Judgement::Result::None}, Case{3, 1, Judgement::Result::None}, Case{4, 1, Judgement::Result::Lose},
          Case{2, 2, Judgement::Result::Win}, Case{4, 2, Judgement::Result::Win}, Case{9, 5, Judgement::Result::Win}}) {
        CraneGameWork work(1);
        work.SetupVariationData(variation);
        Judgement::Referee referee;
        // The conditioners are built without a work, so the counts and the rule they judge by come
        // from the current CraneGameWork.
        referee.AddWinConditioner(Judgement::Condition::Sufficient,
                                  std::make_unique<Judgement::Conditions::SuccessfulCount>());
        referee.AddLoseConditioner(Judgement::Condition::Sufficient,
                                   std::make_unique<Judgement::Conditions::PlayableCount>());
        work.playStats = {c.plays, c.wins};
        EXPECT_EQ(referee.Judge(), c.result) << c.plays << " plays, " << c.wins << " won";
        const Judgement::Result first = referee.Judge();
        // Zero plays and wins would judge as None if they were looked at afresh, so a repeated Win
        // or Lose can come just from the kept decision.
        work.playStats = {0, 0};
        if (first != Judgement::Result::None) EXPECT_EQ(referee.Judge(), first) << "a decision is final";
    }

    // Gives a set answer and counts how often it was asked. The count is kept outside through a
    // pointer, because the referee takes ownership of the conditioner.
    struct Fixed : Judgement::IConditioner {
        bool value;
        int* calls;
        Fixed(bool v, int* c) : value(v), calls(c) {}
        bool Judge() override { return ++*calls, value; }
    };
    int calls = 0;
    Judgement::Referee empty;
    // An empty list of necessary conditions counts as fulfilled, and the win is looked at before
    // the loss. A referee without conditions therefore declares a win at its first call.
    EXPECT_EQ(empty.Judge(), Judgement::Result::Win) << "no conditions hold at once";
    Judgement::Referee necessary;
    // The false win condition ends its list after one call, so the true one behind it is not
    // asked. The sufficient loss list goes on past its false entry to the true one, which makes
    // two more calls and three in all.
    necessary.AddWinConditioner(Judgement::Condition::Necessary, std::make_unique<Fixed>(false, &calls));
    necessary.AddWinConditioner(Judgement::Condition::Necessary, std::make_unique<Fixed>(true, &calls));
    necessary.AddLoseConditioner(Judgement::Condition::Sufficient, std::make_unique<Fixed>(false, &calls));
    necessary.AddLoseConditioner(Judgement::Condition::Sufficient, std::make_unique<Fixed>(true, &calls));
    EXPECT_EQ(necessary.Judge(), Judgement::Result::Lose);
    EXPECT_EQ(calls, 3) << "the necessary list stops at its first false";
}

TEST_F(CraneGameTest, TheShakerShakesEveryFourSecondsAndAStopMakesTheNextStartShakeAtOnce) {
    int shakes = 0;
    PrizesShaker shaker([&] { ++shakes; });
    // Time that passes before Start causes no shake, however long it is.
    shaker.Update(10);
    EXPECT_EQ(shakes, 0) << "not playing";
    shaker.Start();
    shaker.Update(0.01f);
    EXPECT_EQ(shakes, 1) << "a new shaker starts due";
    // Three seconds count after the first shake, and the five during the pause do not. The next
    // 0.5 brings the time to 3.5, still short of 4, and the last 0.5 reaches it.
    shaker.Update(3.0f);
    shaker.Pause();
    shaker.Update(5);
    shaker.Start();
    shaker.Update(0.5f);
    EXPECT_EQ(shakes, 1) << "a pause keeps the time";
    shaker.Update(0.5f);
    EXPECT_EQ(shakes, 2);
    // Unlike Pause, Stop gives up the time already counted and leaves the shaker due, so 0.01
    // seconds after the next start are enough.
    shaker.Stop();
    EXPECT_FALSE(shaker.isPlaying());
    shaker.Start();
    shaker.Update(0.01f);
    EXPECT_EQ(shakes, 3);
}

TEST_F(CraneGameTest, TheCameraTurnsInAnEasedHalfSecondAndNeverPastASide) {
    CameraWork::CameraController camera;
    // The second argument makes the angle relative to where the camera stands; with false it is
    // the target itself.
    camera.Play(-90, true);
    camera.Update(0.25f);
    EXPECT_FLOAT_EQ(camera.euler(), -45) << "half way at half time";
    EXPECT_TRUE(camera.isPlaying());
    // That is 0.375 of 0.5 seconds, or three quarters of the time. A steady turn would be at
    // -67.5, while the eased one has already gone further.
    camera.Update(0.125f);
    EXPECT_GT(camera.euler(), -90);
    EXPECT_LT(camera.euler(), -67.5f) << "eased: faster in the middle";
    // The time now adds up to 0.575 seconds, past the end. The turn must not overshoot, and it has
    // to land on -90 itself, which the exact comparison checks.
    camera.Update(0.2f);
    EXPECT_EQ(camera.euler(), -90) << "exactly the target";
    EXPECT_FALSE(camera.isPlaying());

    // A relative turn is limited to the range from -90 to 90: -180 becomes -90, where the camera
    // already is, so no turn starts.
    camera.Play(-90, true);
    EXPECT_FALSE(camera.isPlaying()) << "nothing lies past -90";
    camera.Play(90, false);
    camera.Update(0.1f);
    const float midway = camera.euler();
    // The new turn starts from wherever the first one had come to, and gets its own full half
    // second.
    camera.Play(0, false);
    camera.Update(0.5f);
    EXPECT_EQ(camera.euler(), 0) << "a replaced turn still ends on its own target, from " << midway;

    camera.Play(90, true);
    for (int i = 0; i < 20; ++i) camera.Update(0.05f);
    EXPECT_EQ(camera.euler(), 90);
    camera.Play(90, true);
    EXPECT_FALSE(camera.isPlaying());
    camera.Play(-90, true);
    camera.Update(1);
    EXPECT_EQ(camera.euler(), 0) << "-90 from +90 is the front";

    // An absolute turn of no distance still runs, in contrast to the relative one that was cut to
    // nothing above. Code that waits for isPlaying to end sees the same duration either way.
    camera.Play(0, false);
    camera.Update(0.3f);
    EXPECT_TRUE(camera.isPlaying()) << "a turn to where it stands still takes its half second";
    camera.Update(0.2f);
    EXPECT_FALSE(camera.isPlaying());
}

TEST_F(CraneGameTest, TheLookAtCameraOrbitsTheTargetByTheTurnAngle) {
    const auto data = Read<CameraData>(
        R"({"m_TargetPosition": [0, 0.4, 0], "m_TargetEuler": [20, 0, 0], "m_TargetDistance": 1, "m_Fov": 35})");
    struct Case {
        float euler;
        Vec3 position;
    };
    // At a distance of 1 the pitch of 20 degrees splits into about 0.94 level and 0.34 down, so
    // the camera sits at a height of 0.4 - 0.34 = 0.06. The turn angle then swings the level part
    // round the target: 0 puts it on +z, -90 on -x and 90 on +x.
    const float c = std::cos(glm::radians(20.0f)), s = std::sin(glm::radians(20.0f));
    for (const Case& k : {Case{0, {0, 0.4f - s, c}}, Case{-90, {-c, 0.4f - s, 0}}, Case{90, {c, 0.4f - s, 0}}}) {
        const Vec3 at = CameraWork::LookAtCamera::PositionAt(*data, k.euler);
        EXPECT_NEAR(glm::distance(at, k.position), 0, 1e-5f) << k.euler;
    }
    const auto camera = GameObject::Create("Camera")->AddComponent<CameraWork::LookAtCamera>();
    camera->Apply(*data, 0);
    EXPECT_EQ(camera->at(), (Vec3{0, 0.4f, 0}));
    EXPECT_EQ(camera->fov(), 35);
    // The data gives no near plane, so this is the default value.
    EXPECT_FLOAT_EQ(camera->nearClip(), 0.3f);
}

TEST_F(CraneGameTest, TheHostsSpeakByTheirSetAndTheCatch) {
    using Bubble = std::optional<SpeechBubble>;
    constexpr UICharacter lisse = UICharacter::Lisse, pair = UICharacter::SquonkAndGlimbo;
    // The inner braces make the bubble and the outer ones the optional, so a plain Bubble{} means
    // that nobody speaks. For the pair the second argument picks the speaker: 1 gives bubble 2,
    // and 0 gives bubble 1.
    EXPECT_EQ(SpeechBubbles::Start(lisse, 1), (Bubble{{0, 5430}}));
    EXPECT_EQ(SpeechBubbles::Start(pair, 1), (Bubble{{2, 5460}}));
    EXPECT_EQ(SpeechBubbles::Start(pair, 0), (Bubble{{1, 5470}}));
    EXPECT_EQ(SpeechBubbles::Success(lisse, false, 0), (Bubble{{0, 5440}})) << "Lisse speaks of fakes too";
    EXPECT_EQ(SpeechBubbles::Success(pair, true, 1), (Bubble{{2, 5461}}));
    EXPECT_EQ(SpeechBubbles::Success(pair, true, 0), (Bubble{{1, 5471}}));
    EXPECT_EQ(SpeechBubbles::Success(pair, false, 1), Bubble{}) << "a fake leaves the pair's bubble as it was";
    EXPECT_EQ(SpeechBubbles::Failure(lisse), (Bubble{{0, 5450}}));
    EXPECT_EQ(SpeechBubbles::Failure(pair), Bubble{});
    // A set of hosts that is not defined says nothing, rather than falling back to one of the
    // known sets.
    EXPECT_EQ(SpeechBubbles::Start(UICharacter(7), 0), Bubble{});

    EXPECT_EQ(SpeechBubbles::GetSpeechBubblesIndex(lisse, {PrizeId::Glimbo}), 0);
    // With nothing to draw from, the index is 0 and no draw takes place.
    EXPECT_EQ(SpeechBubbles::GetSpeechBubblesIndex(pair, {}), 0);
    EXPECT_EQ(SpeechBubbles::GetSpeechBubblesIndex(pair, {PrizeId::Pellow, PrizeId::Glimbo}), 1)
        << "only Squonks and Glimbos draw";
    int glimbo = 0;
    // Two of the three entries are Glimbos, so about 400 * 2 / 3 = 267 draws should give 1. The
    // spread of a fair draw is about 9.4, which makes 40 more than four times that and a chance
    // failure rare. A draw by kind instead of by entry would come to about 200 and fail.
    for (int i = 0; i < 400; ++i)
        glimbo += SpeechBubbles::GetSpeechBubblesIndex(pair, {PrizeId::Squonk, PrizeId::Glimbo, PrizeId::Glimbo});
    EXPECT_NEAR(glimbo, 267, 40) << "a fair draw of the three";
}

}  // namespace
}  // namespace App::Sequence::QuestCraneGame

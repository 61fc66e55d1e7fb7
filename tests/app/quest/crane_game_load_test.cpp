/*
 * Boots the crane game quest once for each piece of content that cannot serve its level, then once
 * more with the shipped content. Each round provides a default variation and one bad asset, starts
 * the quest and waits for the title to come back. It then compares the addresses sent to
 * onEssentialLoadFailed and the faults taken from Faults, one of each per round. The shipped
 * assets are fetched before the first replacement and put back after every round, because a
 * provided asset outlives a single boot.
 */
#include "app/quest/common/quest_utilities.h"
#include "app/quest/crane_game/crane_game_work.h"
#include "engine/core/codec.h"
#include "tests/app/game_fixture.h"

namespace App::Sequence::QuestCraneGame {
namespace {

using namespace DataModels;

/// The first row of the campaign, which plays its Normal level (2) at quest level 0.
constexpr int QUEST_ID = 304;
constexpr int VARIATION = 1;

class CraneGameLoadTest : public GameTest {
protected:
    template <class T>
    static std::shared_ptr<T> Read(std::string_view json) {
        // The asset starts with its defaults and ReadFields overwrites what the JSON names, so an
        // empty {} entry is a setting with default values.
        auto data = std::make_shared<T>();
        ReadContext context;
        ReadFields(*data, Value::ParseJson(json), context);
        return data;
    }

    /// Starts the quest over the title, as the map does, and steps until its screen is the current one.
    static bool Boot() {
        Fwk::SequenceParameters parameters;
        Quest::BootstrapParams::AddQuestBootParameter({.questId = QUEST_ID}, &parameters);
        sequences().RequestChange("QuestCraneGame", parameters, true, false);
        return StepUntil([] { return sequences().sequenceName() == "QuestCraneGame"; }, 5);
    }
};

TEST_F(CraneGameLoadTest, DataThatCannotServeTheLevelIsToldOnceAndTheQuestLeavesForTheTitle) {
    const std::string variation = ResourceFiles::VariationDataPath(VARIATION);
    // A level that places a Pellow, as the first row does, and what the content gives the rest.
    constexpr char LEVEL[] = R"({"m_RuleData": {"m_PlayableCount": 3, "m_SuccessfulCount": 1},
                                 "m_LayoutData": {"m_PrizeSettings": [{"m_Id": 0}, {"m_Id": %}]}})";
    // Doubled braces are fmt's way to write a single one; the lone {} takes the argument. It lands
    // at index 2, the level this quest plays, behind two empty levels.
    const auto levels = [&](std::string_view normal) {
        return Read<VariationData>(fmt::format(R"({{"m_LevelSettings": [{{}}, {{}}, {}]}})", normal));
    };
    const auto placing = [&](int prize) {
        std::string level = LEVEL;
        // LEVEL holds JSON braces that fmt would read as its own, so the number goes in by
        // replacing the %: placing(9) ends the list with {"m_Id": 9}.
        level.replace(level.find('%'), 1, std::to_string(prize));
        return levels(level);
    };
    struct Case {
        std::string address;
        std::shared_ptr<Asset> asset;
        std::string fault;
    };
    // The prize and target lists are indexed by prize id: a list of one ends before prize 4, and
    // in the list of six the zero mass sits at index 4. Entries 1 to 3 stay empty there without a
    // fault, since the level places just 0 and 4.
    const Case cases[] = {
        {ResourceFiles::PHYSICS_DATA, std::make_shared<RuleData>(), "RuleData, not a"},
        {ResourceFiles::PHYSICS_DATA, Read<PhysicsData>(R"({"m_BounceThreshold": 0.2, "m_SleepThreshold": -1})"),
         "its m_SleepThreshold is -1, where the simulation needs a number of 0 or more"},
        {ResourceFiles::PRIZE_DATA, Read<PrizeData>(R"({"m_PrizeSettings": [{"m_Mass": 1}]})"),
         "it has no setting for prize 4 (Glimbo)"},
        {ResourceFiles::PRIZE_DATA,
         Read<PrizeData>(R"({"m_PrizeSettings": [{"m_Mass": 1}, {}, {}, {}, {"m_Mass": 0}, {}]})"),
         "prize 4 (Glimbo) has a mass of 0, where it needs more than 0"},
        {ResourceFiles::PRODUCE_DATA, Read<ProduceData>(R"({"m_TargetSettings": [{}, {}]})"),
         "it has no target setting for prize 4 (Glimbo)"},
        {variation, Read<VariationData>(R"({"m_LevelSettings": [{}, {}]})"),
         "it has no level 2 (Normal): it holds 2 levels"},
        {variation, levels(R"({"m_RuleData": null})"), "its level 2 (Normal) has no rule"},
        {variation, placing(9), "its level 2 (Normal) places prize 9, which is none of the game's"},
    };
    std::map<std::string, std::shared_ptr<Asset>> shipped;
    for (const std::string& address :
         {variation, std::string(ResourceFiles::PHYSICS_DATA), std::string(ResourceFiles::PRIZE_DATA),
          std::string(ResourceFiles::PRODUCE_DATA)})
        shipped[address] = Assets::Load(address);
    std::vector<std::string> failed;
    const Ref<GameObject> listener = GameObject::Create("Listener");
    Fwk::ResourceOrganizer::onEssentialLoadFailed() +=
        Bind(listener.get(), [&failed](const std::string& address) { failed.push_back(address); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // The level's prizes are a Pellow and a Glimbo, unless the case is the variation itself.
        Assets::Provide(variation, placing(int(PrizeId::Glimbo)));
        // This must follow the default variation: in a case about the variation itself the address
        // is the same, and the later call has to win.
        Assets::Provide(c.address, c.asset);
        failed.clear();
        ASSERT_TRUE(Boot());
        WaitFor("Title");
        EXPECT_THAT(failed, testing::ElementsAre(c.address));
        EXPECT_THAT(Faults::Take(),
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr(c.address), testing::HasSubstr(c.fault))));
        for (const auto& [address, asset] : shipped) Assets::Provide(address, asset);
    }
    // And the shipped data plays.
    failed.clear();
    ASSERT_TRUE(Boot());
    EXPECT_TRUE(StepUntil([] { return CraneGameWork::instance() && CraneGameWork::instance()->isReady; }, 30));
    EXPECT_TRUE(failed.empty());
}

}  // namespace
}  // namespace App::Sequence::QuestCraneGame

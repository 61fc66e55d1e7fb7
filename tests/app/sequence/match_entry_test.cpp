// The windows on the way into a match that only a server's answer or an account grade brings up.

#include "app/data/save_data/app_save_data_utility.h"
#include "app/sequence/check_resumable_match/check_resumable_match.h"
#include "app/sequence/sports_before/sports_before.h"
#include "app/sequence/stage_boot_parameters.h"
#include "app/sports/common/sports_information.h"
#include "schema/api/Api.pb.h"
#include "tests/app/game_fixture.h"
#include "tests/app/network/loopback_server.h"

namespace App::Sequence {
namespace {

namespace Save = AppSaveDataUtility;

constexpr int RACE = 102;
constexpr int CHAIN = 309;

/// Asks the server, where the game's own screen passes straight on.
class AskingCheck : public CheckResumableMatch {
    REFLECT(AskingCheck, CheckResumableMatch)

    Task Setup() override {
        co_await CreateUI();
        co_await NetworkGetResumableGame();
        // The flag is raised last, after both waits, so the screen does not count as initialized
        // before the server's answer has arrived.
        m_Initialized = true;
    }
    void Opened() override { CheckNextSequence(); }
};
REGISTER(AskingCheck);

// Starts the server loop before any screen exists, so a request sent while a test waits or steps
// is answered without the test doing anything for it.
class UnfinishedMatch : public GameTest, public Trackable {
protected:
    UnfinishedMatch() { StartTask(Serve()); }

    // A template because each call of the API has its own body type, while the meta block is
    // filled alike. The bare mutable calls matter: they mark the empty sub-messages as present, so
    // that they are written into the serialized body.
    template <class Body>
    void Answer(Body body) {
        body.mutable_meta()->set_servertime("1700000000000");
        body.mutable_meta()->mutable_versions();
        body.mutable_meta()->mutable_endpoints();
        m_Server.Answer(200, body.SerializeAsString(), "Content-Type: application/octet-stream\r\n");
    }

    /// Opens the screen, whose server tells of a match that Brugo has begun on that stage.
    void Open(int stageId) {
        Api::GetResumableGame::Response::Body body;
        auto& match = *body.mutable_returns()->mutable_match();
        match.set_stageid(stageId);
        match.set_characterid(ToInt(CharacterAlias::Id::Brugo));
        match.set_matchid("begun-earlier");
        // The answer has to stand before the change of sequence, because the screen asks the
        // server during its own setup.
        Answer(body);
        ProvideTemplate("Prefabs/Sequence/AskingCheck", R"({"components": [{"type": "AskingCheck"}]})");
        Fwk::SequenceManager::instance().RequestChange("AskingCheck");
        WaitFor("AskingCheck");
        StepSeconds(1.5f);
    }

    Task Serve() {
        // Serves once per tick and has no end of its own.
        for (;; co_await NextTick()) m_Server.Serve();
    }

    Network::LoopbackServer m_Server;
};

TEST_F(UnfinishedMatch, IsResumedWithItsAthlete) {
    Open(RACE);
    TapOn("Yes");
    WaitFor("SportsSequence");
    EXPECT_EQ(SportsInformation::bootParameter().stageId, RACE);
    EXPECT_EQ(SportsInformation::GetBootCharacterId(0), CharacterAlias::Id::Brugo);
}

TEST_F(UnfinishedMatch, IsResumedAsAChain) {
    Open(CHAIN);
    TapOn("Yes");
    WaitFor("SportsSequence");
    EXPECT_TRUE(SportsInformation::IsBootStatus(SportsBootStatus::Bit::ConsecutiveBattle));
}

TEST_F(UnfinishedMatch, IsRetired) {
    Open(RACE);
    // Replaces the resumable-match answer before the tap, since the tap is what sends the retire
    // request.
    Answer(Api::RetireMatch::Response::Body());
    TapOn("No");
    WaitFor("HomeSequence");
    // Request 0 was the question about a resumable match, so the retirement is request 1. It must
    // name the match id that the first answer gave.
    EXPECT_THAT(m_Server.requests().at(1),
                testing::AllOf(testing::HasSubstr("/retireMatch"), testing::HasSubstr("begun-earlier")));
}

using AccountGrade = GameTest;

TEST_F(AccountGrade, OneThatIsTooLowLeadsBackToTheMap) {
    auto& sequences = Fwk::SequenceManager::instance();
    sequences.RequestChange("SportsBefore", {{SportsBeforeBootParameter::KEY, SportsBeforeBootParameter{RACE}}});
    WaitFor("SportsBefore");
    // The order matters: grade 0 must raise no window, and -1 then raises the one that the lines
    // after the loop read and tap. In the other order the window from -1 could still be open when
    // 0 is checked.
    for (const int grade : {0, -1}) {
        Save::SetAccountGrade(grade);
        sequences.currentSequence().As<SportsBefore>()->CheckAccountGrade();
        Settle();
        EXPECT_EQ(bool(GameObject::Find("UIWindowCheckAccountGrade")), grade < 0);
    }
    EXPECT_EQ(TextOf("Message"), GetText(5591));
    TapOn("Yes");
    WaitFor("HomeSequence");
}

}  // namespace
}  // namespace App::Sequence

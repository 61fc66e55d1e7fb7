/*
 * Checks the protobuf schemas from two sides. The first two tests run the `protoc` command, which
 * must be on the path, to turn text into bytes and back, for chosen messages and for the cooked
 * tables. The last walks the compiled descriptors of the Api messages instead, turning each
 * message into a string with Shape and comparing that with the expected envelope.
 */
#include <gmock/gmock.h>
#include <google/protobuf/descriptor.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/encoding.h"
#include "engine/platform/files.h"
#include "schema/api/Api.pb.h"

namespace {

namespace Files = Engine::Files;
using google::protobuf::Descriptor;

// Both paths are relative to SOURCE_FOLDER, which the command enters before it calls protoc.
constexpr char API[] = "schema/api/Api.proto";
constexpr char MASTER_DATA[] = "schema/master_data/protoDefineFile.proto";

/// What the stock compiler, given our schema files, makes of an input; nothing if it refuses.
std::optional<std::string> Protoc(const std::string& verb, const std::string& type, const std::string& input) {
    // std::system hands back only a status, so input and output pass through files by shell
    // redirection.
    const Files::TempFolder folder;
    const Files::Path in = folder.path() / "in", out = folder.path() / "out";
    Files::Replace(in, input);
    const std::string command = fmt::format("cd '{}' && protoc --{}={} {} < '{}' > '{}'", SOURCE_FOLDER, verb, type,
                                            type.starts_with("Api.") ? API : MASTER_DATA, in.string(), out.string());
    // A failed cd, an unknown type and input that doesn't parse all end here. The output file may
    // exist by then, but it says nothing of use.
    if (std::system(command.c_str()) != 0) return std::nullopt;
    return Files::Read(out).bytes;
}

TEST(Schema, StockProtocGivesTheBytesThatPeersExpect) {
    // Message type, text form, and the expected bytes in hex. A tag is the field number times 8
    // plus the wire type, so `stageId: 300` in field 1 is 08 followed by the varint AC 02 (44 + 2
    // * 128). A negative int32 takes ten bytes, as -1 shows. Repeated numbers are packed behind
    // one tag and length, while repeated strings each carry their own tag. A field number from 16
    // up needs a tag of two bytes, such as 80 01. A changed number or type in the schema shows up
    // here.
    const std::array<const char*, 3> cases[] = {
        {"masterData.accountGrade", "records {}", "0A00"},
        {"masterData.accountGradeRecord", "grade: -1", "10FFFFFFFFFFFFFFFFFF01"},
        {"masterData.stageRecord", "forcedBossId: 1 code: 'A'", "800101D2010141"},
        {"masterData.stageAndQuestRecord", "accountGradeId: 2 isTpLock: 1 tpNum: 3", "F80102800201880203"},
        {"masterData.bonusGiftRewardRecord", "friendshipMarkNum: 5", "1805"},
        {"masterData.languageCodeRecord", "idAlias: 'A'", "220141"},
        {"masterData.textRecord", "jpn: 'a' nld: 'b'", "1201616A0162"},
        {"Api.SignUp.Request.Body", "meta { platform: 'google' }", "0A080A06676F6F676C65"},
        {"Api.SignUp.Request.Meta", "privacyPolicyVersion: '-1'", "52022D31"},
        {"Api.EndMatch.Request.Meta", "privacyPolicyVersion: '-1'", "62022D31"},
        {"Api.CheckNgWord.Response.Returns", "ng: true", "0801"},
        {"Api.GetDetails.Request.Params", "accountIds: ['A', 'B']", "0A01410A0142"},
        {"Api.SetAccountData.Request.Params", "name: 'abc' languageCodeId: 2", "0A036162632002"},
        {"Api.SetPrivacyPolicyVersion.Request.Params", "agreeVersion: '0'", "0A0130"},
        {"Api.UpdateTutorialStep.Response.Returns", "tutorialSteps { type: 1 step: 10 }", "0A040801100A"},
        {"Api.PreMatch.Response.Returns", "playableCharacterIds: [1, 2, 3]", "3203010203"},
        {"Api.StartMatch.Request.Params", "stageId: 1 characterId: 1", "08011001"},
        {"Api.EndMatch.Request.Params", "characterId: 1 clearStatus: 1 medal: 1", "080118012001"},
        {"Api.UnlockStage.Response.Returns", "unlockedStageIds: [3, 4]", "0A020304"},
        {"Api.GetDailyChallengeStage.Response.Returns", "stageId: 300", "08AC02"},
        {"Api.GetAccountState.Response.AccountState", "allHaveBgmIds: [3, 300] age: 20", "2A0303AC023814"},
        {"Api.GetAccountState.Response.Distribution", "count: 2 receiverIds: ['a', '']", "08021201611200"},
        {"Api.GetHomeComponents.Response.Returns",
         "unlockedCharactersData { characters { id: 3 isNew: 1 } } notificationVersion: 5", "2A060A04080310014005"},
        {"Api.GetHomeComponents.Response.AccountStateData", "accountState { banStatus: 2 }", "0A023002"},
        {"Api.GetCollectionComponents.Request.Params",
         "friendList { getType: 'all' } challengeLetters { listCount: 3 }", "0A050A03616C6C12020803"},
        {"Api.GetCollectionComponents.Response.InteractionMarks", "zorCodeId: 12 fromName: 'abc'", "080C1203616263"},
        {"Api.GetAliases.Response.Body", "returns { aliases { id: 1010 isNew: 1 } }", "12070A0508F2071001"},
        {"Api.DropIsNew.Request.Params", "premiumPass: 1 characterIds: 2", "10014A0102"},
        {"Api.BuySpAction.Request.Params", "spActionId: 150 characterSpActionHaveNum: 2", "0896011002"},
        {"Api.SendPremiumPass.Response.AccountState", "allHaveBgmIds: [1, 300]", "2A0301AC02"},
        {"Api.GetFriendList.Response.Returns", "friendData { accountId: 'abc' friendStatus: 1 } friendData {}",
         "0A070A0361626310010A00"},
        {"Api.SendFriendRequest.Response.Returns", "becameFriend: true acquireInteractionMarkZorCodeId: 7", "10011807"},
        {"Api.AcceptFriendRequest.Response.Returns", "acquireInteractionMarkZorCodeId: 7", "0807"},
        {"Api.SubmitChallengeLetter.Response.Returns", "token: 300 sentCount: 3", "08AC021003"},
        {"Api.RejectChallengeLetter.Request.Params", "rejectMatchId: 'abc' listCount: 3", "0A036162631003"},
        {"Api.GetChallengeLetters.Response.Returns",
         "challengeLetters { matchId: 'm1' stageId: 101 isNew: 1 } playCount: 2", "0A080A026D31186540011002"},
        {"Api.EndChallengeLetterMatch.Request.Params", "matchId: 'abc' characterId: 5 stageId: 1203 result: 4",
         "0A03616263100518B3092004"},
        {"Api.EndChallengeLetterMatch.Response.Returns", "materials { id: 1 num: 10 } token: 1500 playCount: 2",
         "0A040801100A10DC0B1802"},
        {"Api.GetStageChampions.Request.Params", "areaIds: [1, 2, 300]", "0A040102AC02"},
    };
    for (const auto& [type, text, hex] : cases) {
        SCOPED_TRACE(type);
        // A refusal becomes an empty string, which matches no case, as none expects empty bytes.
        EXPECT_EQ(Engine::EncodeHex(Protoc("encode", type, text).value_or("")), hex);
        const std::string bytes = Engine::DecodeHex(hex).value();
        // The way back: the bytes must decode to text that encodes to the same bytes again.
        EXPECT_EQ(Protoc("encode", type, Protoc("decode", type, bytes).value_or("")), bytes);
    }
}

TEST(Schema, StockProtocDecodesEveryCookedTable) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(Files::ProgramFolder() / "../content/MasterData")) {
        // The name of each file, without its extension, has to be the name of its message.
        const std::string type = "masterData." + file.path().stem().string();
        // If decoding is refused, "?" stands in for the text. It is no valid text form, so
        // encoding fails too and the comparison with it; an empty string would encode to no bytes
        // and let an empty file pass.
        const std::string bytes = Files::Read(file.path()).bytes;
        // An unknown field would decode, as a number, but not encode again.
        EXPECT_TRUE(Protoc("encode", type, Protoc("decode", type, bytes).value_or("?")) == bytes) << type;
        ++count;
    }
    // Without the count, an empty or incomplete folder would pass, as the loop would have less to
    // check. A new table changes this number.
    EXPECT_EQ(count, 41);
}

/// "1 string a; 2 Versions versions; ", the same for the copies of a message in two endpoints.
std::string Shape(const Descriptor* message) {
    std::string shape;
    // A null message gives an empty string, so a missing nested type appears as a failed
    // comparison and not as a crash. Fields come in the order of their declaration, so moving one
    // changes the shape even if its number stays.
    for (int i = 0; message && i < message->field_count(); ++i) {
        const auto* field = message->field(i);
        shape += fmt::format("{} {}{} {}; ", field->number(), field->is_repeated() ? "repeated " : "",
                             field->message_type() ? field->message_type()->name() : field->type_name(), field->name());
    }
    return shape;
}

// The payload is optional: an endpoint side without one must have a Body with nothing but its
// meta.
void ExpectBody(const Descriptor& side, const std::string& payload, const std::string& field) {
    const bool hasPayload = side.FindNestedTypeByName(payload) != nullptr;
    // Body has to be declared last in its side, and the side must have at least one nested message
    // for this index to be valid.
    const Descriptor* body = side.nested_type(side.nested_type_count() - 1);
    EXPECT_EQ(body->name(), "Body");
    EXPECT_EQ(Shape(body), "1 Meta meta; " + (hasPayload ? fmt::format("2 {} {}; ", payload, field) : ""));
    // The shape holds only the short name Meta, which the Meta of another endpoint would match as
    // well; this ties the field to the one in the same side.
    EXPECT_EQ(body->field(0)->message_type()->containing_type(), &side);
}

TEST(Schema, EveryEndpointHasTheCommonEnvelope) {
    const std::string device =
        "1 string platform; 2 string applicationId; 3 string osType; 4 string osVersion; "
        "5 string deviceId; 6 string appVersion; 7 string masterDataVersion; "
        "8 int32 assetBundleVersion; 9 int32 soundVersion; ";
    const std::string reduced = device + "10 string privacyPolicyVersion; 11 string termsOfServiceVersion; ";
    // Both forms share fields 1 to 9 and then part: the uuid and session key take 10 and 11 here,
    // which moves the two policy versions to 12 and 13. So privacyPolicyVersion has the tag 52 in
    // SignUp but 62 in EndMatch, as the byte cases above show.
    const std::string full = device +
                             "10 string uuid; 11 string sessionKey; 12 string privacyPolicyVersion; "
                             "13 string termsOfServiceVersion; ";
    // Requests of these endpoints carry no uuid or session key. An endpoint that isn't listed is
    // held to the full form.
    const std::set<std::string> sessionless = {"CheckNgWord",   "DefaultPath",    "DeviceMigration", "GetMeta",
                                               "GetSessionKey", "RegisterDevice", "SignUp"};

    // Any message of the schema would do here; it only leads to the descriptor of the whole file.
    const auto* file = Api::DefaultPath::descriptor()->file();
    ASSERT_EQ(file->message_type_count(), 65);
    for (int i = 0; i < file->message_type_count(); ++i) {
        const Descriptor& endpoint = *file->message_type(i);
        SCOPED_TRACE(endpoint.name());
        const Descriptor& request = *endpoint.FindNestedTypeByName("Request");
        const Descriptor& response = *endpoint.FindNestedTypeByName("Response");
        EXPECT_EQ(Shape(request.FindNestedTypeByName("Meta")), sessionless.contains(endpoint.name()) ? reduced : full);
        EXPECT_EQ(Shape(response.FindNestedTypeByName("Meta")),
                  "1 int32 errorCode; 2 string errorMessage; 3 string friendlyErrorMessage; 4 string serverTime; "
                  "5 Versions versions; 6 Endpoints endpoints; ");
        EXPECT_EQ(Shape(response.FindNestedTypeByName("Versions")),
                  "1 string masterData; 2 string app; 3 int32 sound; 4 string privacyPolicy; "
                  "5 string termsOfService; 6 int32 assetBundle; ");
        EXPECT_EQ(Shape(response.FindNestedTypeByName("Endpoints")),
                  "1 string masterData; 2 string sound; 3 string assetBundle; ");
        ExpectBody(request, "Params", "params");
        ExpectBody(response, "Returns", "returns");
    }
}

}  // namespace

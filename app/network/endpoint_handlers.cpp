/*
 * Keeps what the client must remember from server answers, and fills in the request body that
 * draws its parameters from the save data. StoreAnswer gets a body as a plain Message, tries the
 * listed endpoint types on it and hands a match to its Store overload. Where an overload checks
 * its answer, the checks come before the first write, so that a refused answer is not half saved.
 * Values saved from one answer feed later requests: what RegisterDevice stores is what
 * CreateEncryptedValue needs for GetSessionKey.
 */
#include "app/network/endpoint_handlers.h"

#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/alias_organizer.h"
#include "app/network/api_client.h"
#include "app/network/response_meta.h"
#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "schema/api/Api.pb.h"

namespace App::Network {
namespace {

using google::protobuf::Message;

// Protobuf reads an unset submessage as one full of defaults, so without this check blank values
// could overwrite saved ones. The reference points into `body` and is valid only as long as that
// is.
template <class Body>
const auto& ReturnsOf(const Body& body) {
    Require(body.has_returns(), "returns");
    return body.returns();
}

// A template because the state sits in different messages: directly in the returns of some
// answers, one level deeper in those of GetHomeComponents.
template <class Owner>
const auto& AccountStateOf(const Owner& owner) {
    Require(owner.has_accountstate(), "the account state");
    return owner.accountstate();
}

/// The last check of an answer, and the first of its stores.
template <class Rows>
void StoreMaterials(const Rows& materials) {
    // A loop of its own, so that one bad id stops the whole list: with ids 1 and 0, the count for
    // 1 is not saved either. Valid ids run from 1 to MATERIAL_TYPES inclusive.
    for (const auto& material : materials) {
        Require(material.id() >= 1 && material.id() <= SaveRecords::MATERIAL_TYPES, "a known material");
    }
    for (const auto& material : materials) AppSaveDataUtility::SetMaterialCount(material.id(), material.num());
}

// Hands over the whole list in server order, repeats included; an answer without marks passes on
// an empty one.
template <class Rows>
void StoreInteractionMarks(const Rows& marks) {
    std::vector<int> countries;
    for (const auto& mark : marks) countries.push_back(mark.zorcodeid());
    AppSaveDataUtility::SetinteractionMarksZorCode(countries);
}

// These three values belong together: CreateEncryptedValue encrypts the UUID with this key and
// initialization vector.
void Store(const Api::RegisterDevice::Response::Body& body) {
    const auto& returns = ReturnsOf(body);
    AppSaveDataUtility::SetUUID(returns.uuid());
    AppSaveDataUtility::SetEncryptionKey(returns.encryptionkey());
    AppSaveDataUtility::SetInitializationVector(returns.initializationvector());
}

void Store(const Api::SignUp::Response::Body& body) {
    const auto& returns = ReturnsOf(body);
    const auto& detail = returns.detail();
    // Both dates must parse before the session key, the friend id or the detail is saved.
    Require(ParseServerTime(detail.lastplaydate()) && ParseServerTime(detail.createdatdate()), "the account's dates");
    AppSaveDataUtility::SetSessionKey(returns.sessionkey());
    AppSaveDataUtility::SetFriendId(returns.friendid());
    AppSaveDataUtility::SetAccountDetail(detail);
}

// CreateMeta reads this key back from the save data, so requests built from now on carry the new
// session.
void Store(const Api::GetSessionKey::Response::Body& body) {
    AppSaveDataUtility::SetSessionKey(ReturnsOf(body).sessionkey());
}

// The version comes from the answer's meta, not from its returns, so ReturnsOf is not needed here.
// CreateMeta sends the saved value back.
void Store(const Api::SetPrivacyPolicyVersion::Response::Body& body) {
    AppSaveDataUtility::SetPrivacyPolicy(body.meta().versions().privacypolicy());
}

void Store(const Api::SetTermsOfServiceVersion::Response::Body& body) {
    AppSaveDataUtility::SetTermOfService(body.meta().versions().termsofservice());
}

// Collects the steps first and passes them on in one call, as type and step in server order.
void Store(const Api::UpdateTutorialStep::Response::Body& body) {
    std::vector<SaveRecords::ProgressStep> steps;
    for (const auto& step : ReturnsOf(body).tutorialsteps()) steps.push_back({step.type(), step.step()});
    AppSaveDataUtility::SetProgress(steps);
}

void Store(const Api::GetAccountState::Response::Body& body) {
    const auto& state = AccountStateOf(ReturnsOf(body));
    AppSaveDataUtility::SetBgmList(std::vector<int>(state.allhavebgmids().begin(), state.allhavebgmids().end()));
    AppSaveDataUtility::SetBanStatus(state.banstatus());
    AppSaveDataUtility::SetInputAge(state.age());
}

void Store(const Api::SetAccountData::Response::Body& body) {
    // An unset detail would read as an empty name and zero ids, and those would replace the
    // player's saved profile.
    Require(ReturnsOf(body).has_detail(), "the account's detail");
    const auto& detail = body.returns().detail();
    AppSaveDataUtility::SetToken(detail.token());
    AppSaveDataUtility::SetAliasId(detail.aliasid());
    AppSaveDataUtility::SetUserName(detail.name());
    AppSaveDataUtility::SetProfileIconId(detail.profileiconid());
}

void Store(const Api::StartMatch::Response::Body& body) {
    const auto& returns = ReturnsOf(body);
    AppSaveDataUtility::SetToken(returns.token());
    AppSaveDataUtility::SetMatchId(returns.matchid());
}

void Store(const Api::EndMatch::Response::Body& body) {
    const auto& returns = ReturnsOf(body);
    // Goes first because it can still refuse the answer; the token and the progress must not be
    // saved from one with an unknown material.
    StoreMaterials(returns.materials());
    AppSaveDataUtility::SetToken(returns.token());
    AppSaveDataUtility::SetCurrentProgressStage(returns.currentprogressstageid());
    AppSaveDataUtility::SetMatchState(returns.matchstate());
}

void Store(const Api::TokenClearMatch::Response::Body& body) {
    const auto& returns = ReturnsOf(body);
    AppSaveDataUtility::SetToken(returns.token());
    AppSaveDataUtility::SetCurrentProgressStage(returns.currentprogressstageid());
}

void Store(const Api::UnlockStage::Response::Body& body) {
    AppSaveDataUtility::SetToken(ReturnsOf(body).token());
}

void Store(const Api::BuySpAction::Response::Body& body) {
    const auto& returns = ReturnsOf(body);
    StoreMaterials(returns.updatedmaterials());
    AppSaveDataUtility::SetToken(returns.token());
}

void Store(const Api::EndChallengeLetterMatch::Response::Body& body) {
    const auto& returns = ReturnsOf(body);
    StoreMaterials(returns.materials());
    AppSaveDataUtility::SetToken(returns.token());
}

void Store(const Api::SubmitChallengeLetter::Response::Body& body) {
    AppSaveDataUtility::SetToken(ReturnsOf(body).token());
}

// Reads nothing from the answer: its arrival alone is the sign that the new aliases can be
// cleared.
void Store(const Api::AcquireAliases::Response::Body&) {
    AppSaveDataUtility::ClearNewAliasIds();
}

void Store(const Api::GetAliasAchievement::Response::Body& body) {
    std::map<int, int> progress;
    for (const auto& row : ReturnsOf(body).aliasachievements()) {
        // emplace reports false for a key that is already there, so rows of type 3 with progress
        // 10 and 12 are refused rather than one being chosen. The organizer gets the map once the
        // rows have passed.
        Require(progress.emplace(row.conditionstype(), row.progress()).second, "one row for each condition");
    }
    AliasOrganizer::instance().SetAliasAchievement(progress);
}

void Store(const Api::SetAliasAchievement::Response::Body&) {
    AliasOrganizer::instance().ReflectLoginServerTime();
}

void Store(const Api::GetCollectionComponents::Response::Body& body) {
    Require(ReturnsOf(body).has_interactionmarksdata(), "the interchange marks");
    StoreInteractionMarks(body.returns().interactionmarksdata().interactionmarks());
}

void Store(const Api::GetInteractionMarks::Response::Body& body) {
    StoreInteractionMarks(ReturnsOf(body).interactionmarks());
}

// accountstatedata needs no check of its own: left unset, it reads as a default message without an
// account state, which AccountStateOf refuses.
void Store(const Api::GetHomeComponents::Response::Body& body) {
    AppSaveDataUtility::SetBanStatus(AccountStateOf(ReturnsOf(body).accountstatedata()).banstatus());
}

void Store(const Api::SendPremiumPass::Response::Body& body) {
    AppSaveDataUtility::SetBanStatus(AccountStateOf(ReturnsOf(body)).banstatus());
}

// The cast gives null for another type, and nothing happens then. Store overloads must be declared
// above this template, because the later lookup by argument type searches the namespace of the
// messages, not this one.
template <class Body>
void StoreIfOfType(const Message& body) {
    if (const auto* typed = dynamic_cast<const Body*>(&body)) Store(*typed);
}

// Tries the types one after another. A body has one concrete type, so at most one Store runs, and
// a body of an unlisted type passes without effect.
template <class... Endpoints>
void StoreIfOneOf(const Message& body) {
    (StoreIfOfType<typename Endpoints::Response::Body>(body), ...);
}

}  // namespace

// Bodies of other types are left untouched. The device must have been registered before, as the
// UUID and the encrypted value both come from the save data.
void FillOwnParams(Message& requestBody) {
    if (auto* body = dynamic_cast<Api::GetSessionKey::Request::Body*>(&requestBody)) {
        body->mutable_params()->set_uuid(AppSaveDataUtility::GetUUID());
        body->mutable_params()->set_encryptedvalue(CreateEncryptedValue());
    }
}

void StoreAnswer(const Message& responseBody) {
    using namespace Api;
    // A new Store overload takes effect only once its endpoint is listed here; without the entry
    // its answers are passed over silently.
    StoreIfOneOf<RegisterDevice, SignUp, GetSessionKey, SetPrivacyPolicyVersion, SetTermsOfServiceVersion,
                 UpdateTutorialStep, GetAccountState, SetAccountData, StartMatch, EndMatch, TokenClearMatch,
                 UnlockStage, BuySpAction, EndChallengeLetterMatch, SubmitChallengeLetter, AcquireAliases,
                 GetAliasAchievement, SetAliasAchievement, GetCollectionComponents, GetInteractionMarks,
                 GetHomeComponents, SendPremiumPass>(responseBody);
}

// Encrypts the saved UUID and turns the raw cipher bytes into Base64 text. When the encryption
// fails the result is an empty string, which FillOwnParams puts into the request as it is.
std::string CreateEncryptedValue() {
    const std::optional<std::string> cipher =
        EncryptAes(AppSaveDataUtility::GetUUID(), AppSaveDataUtility::GetEncryptionKey(),
                   AppSaveDataUtility::GetInitializationVector());
    return cipher ? EncodeBase64(*cipher) : "";
}

}  // namespace App::Network

/*
 * Hooks the game's screen rules into the sequence manager and then asks it for the first screen.
 * The hooks are static functions that turn a screen's name into its prefab path and type name,
 * start the request it waits for, decide whether it fades, and set touch and the shared UI. They
 * hold no state, so an answer depends on the names passed in and the two lists of names. OnDestroy
 * removes what OnStart added, so a hook added to one must be added to the other.
 */
#include "app/sequence/bootstrap.h"

#include "app/general/app_fade.h"
#include "app/network/api_clients.h"
#include "app/ui/common/common_ui_organizer.h"
#include "engine/platform/input.h"
#include "framework/sequence/sequence_manager.h"
#include "schema/api/Api.pb.h"

namespace App {
namespace {

constexpr int CHALLENGE_LETTER_LIST_COUNT = 3;

// clang-format off
constexpr std::string_view ENTERED_WITHOUT_FADE[] = {
    "Boot", "Reset", "DravikLogo", "CheckAppVersion", "CautionForMinors", "PrivacyPolicyAndTermsOfService",
    "CheckAccount", "StartupStory", "StartupSportsBoot", "CheckVersion", "AssetDownload", "CheckResumableMatch",
    "HomeSequence", "Comic", "ConsecutiveBattle", "StageSkip",
};
// Screens besides home for which OpenSequence passes true as the first flag of SetActiveCommonUI.
constexpr std::string_view WITH_HEADER_ONLY[] = {
    "Collection", "CollectionTitle", "CollectionBadge", "CollectionInterchangeMark", "CollectionItem",
    "CollectionStory", "CollectionSpAction", "CollectionBGM", "FriendList", "ChallengeLetterBox", "RankingList",
};
// clang-format on

bool IsListed(std::span<const std::string_view> names, std::string_view name) {
    // The match is exact and case-sensitive, so a renamed screen silently drops out of its list.
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

REGISTER(Bootstrap);

void Bootstrap::OnStart() {
    auto& manager = Fwk::SequenceManager::instance();
    manager.SetDebugNoCommunication(false);
    manager.AddGetSequencePrefabPathEvent(&GetSequencePrefabPath);
    manager.AddGetSequenceNamespaceEvent(&GetSequenceNamespace);
    manager.AddGetConnectionInformationEvent(&GetConnectionInformation);
    manager.AddFadeInEvent(&FadeIn);
    manager.AddFadeOutEvent(&FadeOut);
    manager.AddIsFadePlayingEvent(&IsFadePlaying);
    manager.AddIsFadeEvent(&IsFade);
    manager.AddPreCreateEvent(&PreCreate);
    manager.AddCloseEvent(&CloseSequenece);
    manager.AddOpenEvent(&OpenSequence);
    manager.AddOpenedEvent(&OpenedSequence);
    // Comes last, so that the hooks are in place before the manager handles the first change.
    manager.RequestChange(m_FirstSequenceName);
}

void Bootstrap::OnDestroy() {
    // At shutdown the manager may be destroyed first, and then there is nothing to unhook from.
    if (!Fwk::SequenceManager::isExistInstance()) return;
    auto& manager = Fwk::SequenceManager::instance();
    manager.RemoveGetSequencePrefabPathEvent(&GetSequencePrefabPath);
    manager.RemoveGetSequenceNamespaceEvent(&GetSequenceNamespace);
    manager.RemoveGetConnectionInformationEvent(&GetConnectionInformation);
    manager.RemoveFadeInEvent(&FadeIn);
    manager.RemoveFadeOutEvent(&FadeOut);
    manager.RemoveIsFadePlayingEvent(&IsFadePlaying);
    manager.RemoveIsFadeEvent(&IsFade);
    manager.RemovePreCreateEvent(&PreCreate);
    manager.RemoveCloseEvent(&CloseSequenece);
    manager.RemoveOpenEvent(&OpenSequence);
    manager.RemoveOpenedEvent(&OpenedSequence);
}

std::string Bootstrap::GetSequencePrefabPath(const std::string& sequenceName) {
    return "Prefabs/Sequence/" + sequenceName;
}

std::string Bootstrap::GetSequenceNamespace(const std::string& sequenceName) {
    if (sequenceName == "SportsSequence") return "App.Sports.Common.SportsSequence";
    // The name fills both places: "Comic" gives "App.Sequence.Comic.Comic".
    return fmt::format("App.Sequence.{0}.{0}", sequenceName);
}

bool Bootstrap::GetConnectionInformation(const std::string& sequenceName, bool, Callback<std::any> onSuccess,
                                         Callback<> onFailure) {
    // False means that no request was started, so neither callback will run.
    if (sequenceName != "ChallengeLetterBox") return false;
    using Letters = Api::GetChallengeLetters::Response::Returns;
    const auto deliver = [onSuccess](const Letters* letters) { onSuccess(Network::Require(letters)); };
    Api::GetChallengeLetters::Request::Params params;
    params.set_listcount(CHALLENGE_LETTER_LIST_COUNT);
    Network::ApiGetChallengeLetters::Create()->Request(params, Unowned(deliver), onFailure);
    // The request is dropped unsent, so nothing else would end the wait.
    deliver(&Letters::default_instance());
    return true;
}

bool Bootstrap::IsFade(const std::string& prevSequenceName, const std::string& nextSequenceName) {
    // Needs its own test, since "TestAutoSports" is not in the list and would otherwise fade.
    if (prevSequenceName == "SportsSequence" && nextSequenceName == "TestAutoSports") return false;
    return !IsListed(ENTERED_WITHOUT_FADE, nextSequenceName);
}

void Bootstrap::FadeIn() {
    AppFade::In();
}

bool Bootstrap::IsFadePlaying() {
    return AppFade::IsPlaying();
}

void Bootstrap::PreCreate(const std::string&) {
    Input::SetMultiTouchEnabled(false);
}

void Bootstrap::OpenSequence(const std::string& sequenceName) {
    if (!CommonUIOrganizer::isExistInstance()) return;
    const bool isHome = sequenceName == "HomeSequence";
    // "HomeSequence" passes true, true, false; "FriendList" passes true, false, true; a screen in
    // neither group, such as "Comic", passes false, false, true.
    CommonUIOrganizer::instance().SetActiveCommonUI(isHome || IsListed(WITH_HEADER_ONLY, sequenceName), isHome,
                                                    !isHome);
}

}  // namespace App

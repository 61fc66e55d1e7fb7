/*
 * Hosts the ranking screen and leaves the layers and paging to its controller. Bootstrap stores
 * the requested ranking and stage, Setup turns them into a start page for the controller, and the
 * controller's callback marks the screen as initialized. Bootstrap therefore has to run before
 * Setup for the request to count.
 */
#include "app/sequence/ranking_list/ranking_list.h"

#include "app/data/alias/bgm_alias.h"
#include "app/general/app_fade.h"
#include "app/sequence/ranking_list/ranking_list_controller.h"
#include "app/sequence/sequence_utility.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/common/common_ui_organizer.h"
#include "app/ui/common/ui_common_tips.h"

namespace App::Sequence {
namespace {

RankingListController::IParameter StartParameter(Objective objective, int stageId) {
    using PageParam = RankingListController::PageParam;
    // A player ranking needs a stage. FriendRanking with stage 12 opens that stage's friends,
    // while with stage 0 it falls through to the country ranking.
    if (objective == Objective::FriendRanking && stageId != 0) return PageParam::FriendRanking(stageId);
    if (objective == Objective::WorldRanking && stageId != 0) return PageParam::WorldRanking(stageId);
    return PageParam::CountryRanking();
}

}  // namespace

REGISTER(RankingList);

RankingList::RankingList() : m_Controller(std::make_unique<RankingListController>()) {}

// Defined here because the header only declares the controller's class, and unique_ptr needs the
// full type to delete it.
RankingList::~RankingList() = default;

void RankingList::Bootstrap(const Fwk::SequenceParameters& parameters, bool) {
    RankingListBootParameter parameter;
    BootStrapUtl::TryGetParameter(RankingListBootParameter::KEY, parameters, parameter);
    m_Objective = parameter.objective;
    m_StageId = parameter.stageId;
}

bool RankingList::IsInitialized() {
    const auto tips = UI::Common::CommonUIOrganizer::instance().tips();
    // The screen counts as ready only when the first page is open and the tips have used up their
    // time limit; without tips the first condition is enough.
    return m_Initialized && (!tips || tips->IsTimeoutLimitTimer());
}

Task RankingList::Setup() {
    if (const auto tips = UI::Common::CommonUIOrganizer::instance().tips()) tips->SetActive(true);
    CRISoundManager::instance().PlayBGM(BgmAlias::Id::BGM_MENU_COMMON, false);
    m_Controller->onBackSequence = Bind(this, &RankingList::Back);
    // The coroutine ends without waiting for the controller, so its end does not mean that the
    // screen is ready.
    m_Controller->Initialize(StartParameter(m_Objective, m_StageId), Bind(this, [this] { m_Initialized = true; }));
    co_return;
}

void RankingList::Back() {
    // Only the first request leaves; repeated ones are dropped.
    if (std::exchange(m_Decided, true)) return;
    if (sequences().GetOldSequenceName() == "SportsBefore")
        GoBack();
    else
        GoBackWithBgmFade();
}

void RankingList::OnDestroy() {
    if (m_Controller) m_Controller->Release();
    ScreenBase::OnDestroy();
}

}  // namespace App::Sequence

#include "app/data/campaign/home_constants.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/sports/common/phase/result_ranking_service.h"
#include "app/sports/global/sports_debug_menu.h"
#include "tools/playtest/script.h"

namespace Playtest {
namespace {

using namespace App;
using Sports::ResultRankingService;

/// `result_ranking(on, answers)`: whether the result's Next opens its ranking step. Without `answers` the step asks
/// the game's own, which has no server; with them a stand-in answers. `answers` holds the answers as JSON text, by
/// name: world, friends, details, randomUsers, friendList, submit, and failUpload.
void ResultRanking(const Arguments& arguments) {
    Sports::SportsDebugMenu::SetResultRanking(arguments[0].AsBool());
    const Value& table = arguments[1];
    if (table.IsNull()) return ResultRankingService::UseAnswers(std::nullopt);
    ResultRankingService::Answers answers;
    const std::pair<const char*, std::string*> texts[] = {
        {"world", &answers.world},           {"friends", &answers.friends},
        {"details", &answers.details},       {"randomUsers", &answers.randomUsers},
        {"friendList", &answers.friendList}, {"submit", &answers.submit}};
    for (const std::string& key : table.keys()) {
        const auto known = std::ranges::find(texts, key, [](const auto& text) { return std::string_view(text.first); });
        if (key == "failUpload") {
            answers.failUpload = table[key].AsBool();
        } else if (known != std::end(texts)) {
            *known->second = table[key].AsString();
        } else {
            throw std::runtime_error(fmt::format("the result's ranking has no answer \"{}\"", key));
        }
    }
    // A bad answer is told here, not when the step opens.
    ResultRankingService::CreateStandIn(answers);
    ResultRankingService::UseAnswers(std::move(answers));
}

/// `made_up_ranking(stage_id)`: the result's Next opens its ranking step, answered by made-up players whose records
/// fit the stage, spread round the player's own on it.
void MadeUpRanking(const Arguments& arguments) {
    Sports::SportsDebugMenu::SetResultRanking(true);
    ResultRankingService::UseAnswers(ResultRankingService::MadeUpAnswers(arguments[0].AsInt()));
}

/// `ghost_size_limit(on)`: whether every recording counts as too large to be sent.
void GhostSizeLimit(const Arguments& arguments) {
    Sports::SportsDebugMenu::SetIsDataSizeLimit(arguments[0].AsBool());
}

/// `store_event_guide(name, status)`: the status of a one-time guide or event, by its name in the code.
void StoreEventGuide(const Arguments& arguments) {
    const auto guide = Engine::ParseEnum<EventGuideId>(arguments[0].AsString());
    if (!guide) throw std::runtime_error(fmt::format("there is no event guide \"{}\"", arguments[0].AsString()));
    AppSaveDataUtility::SetEventGuideId(*guide, arguments[1].AsInt());
    AppSaveDataUtility::SaveHome();
    AppSaveData::FlushToDisk();
}

const bool DEFINED = Define({{"result_ranking", ResultRanking},
                             {"made_up_ranking", MadeUpRanking},
                             {"ghost_size_limit", GhostSizeLimit},
                             {"store_event_guide", StoreEventGuide}});

}  // namespace
}  // namespace Playtest

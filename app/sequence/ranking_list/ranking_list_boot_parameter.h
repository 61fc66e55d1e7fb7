#pragma once

namespace App::Sequence {

/// The ranking that the screen opens on.
enum class Objective { None, CountryRanking, WorldRanking, FriendRanking };

struct RankingListBootParameter {
    static constexpr const char* KEY = "BootParameterRankingList";

    int stageId = 0;
    Objective objective = Objective::None;
};

}  // namespace App::Sequence

#pragma once

#include <string>

#include "app/data/alias/record_type_alias.h"

namespace App::UI::Sports::Results {

/// The layout of the result screen: four entrants, or two.
enum class Type { None = -1, Normal, Boss, Ghost, VS };
enum class Result { None = -1, Win, Lose };

/// One row of the result table.
struct PlayerParam {
    /// 0 is first.
    int m_Rank = 0;
    int m_CharacterId = 0;
    std::string m_CharacterName;
    RecordTypeAlias::Id m_RecordType = RecordTypeAlias::Id::TimeType_XX_XXX;
    RecordTypeAlias::Id m_RecordRankingType = RecordTypeAlias::Id::PointType_XX_XXX;
    int m_Record = 0;
    /// The row is the user's.
    bool m_IsPlayer = false;
    Type m_Type = Type::None;
    /// The sport is always head to head; this match was.
    bool m_IsVersus = false;
    bool m_IsPvP = false;
    int m_RankingRecord = 0;
    /// The flag that stands in the rank icon's place; 0 for none.
    int zorCodeId = 0;
};

}  // namespace App::UI::Sports::Results

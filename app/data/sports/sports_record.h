#pragma once

#include <string>

#include "app/data/alias/record_type_alias.h"

namespace Engine {
class Label;
}

/// A time, a score or a distance as one integer, in the steps of its record type, and as text.
namespace App::Sports::SportsRecord {

inline constexpr int RecordFoul = -1;
/// Not played, or not finished.
inline constexpr int RecordInvalid = -2;

constexpr bool IsFoul(int record) {
    return record == RecordFoul;
}
constexpr bool IsRecordInvalid(int record) {
    return record == RecordInvalid;
}

/// From seconds, points or metres; 0 for a type that is none of them.
int GetEncodeRecord(RecordTypeAlias::Id format, float value);
/// Each gives 0 for a type of another family.
int TimeEncode(RecordTypeAlias::Id format, float seconds);
int PointEncode(RecordTypeAlias::Id format, float points);
int DistanceEncode(RecordTypeAlias::Id format, float metres);

/// With its unit: "9.580", "8.95 m". A foul or no record is dashes, and an unknown type "ERROR".
std::string GetRecordString(RecordTypeAlias::Id format, int record);
/// The form of running counters, whose width stays the same: "09.580". False, writing nothing, for an unknown type.
bool GetRecordString(RecordTypeAlias::Id format, int record, Engine::Label& text);

}  // namespace App::Sports::SportsRecord

namespace App {
namespace SportsRecord = Sports::SportsRecord;
}

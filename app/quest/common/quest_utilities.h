#pragma once

#include "framework/sequence/sequence_base.h"

namespace App::Quest {

/// What the home map hands to a quest screen: the quest's row, which is also its slot in the save data.
struct QuestBootParameter {
    static constexpr const char* KEY = "BootParameterQuest";

    int questId = 0;
};

/// The outcome of a quest, when one screen passes it to another.
struct Result {
    bool isSuccess = false;
};

/// The quest keys of a screen's parameters. The level runs from 0 to 2, and a higher level is easier.
namespace BootstrapParams {

inline constexpr const char* KEY_LEVEL = "QUEST_LEVEL";
inline constexpr const char* KEY_RESULT = "QUEST_RESULT";
inline constexpr int DEFAULT_LEVEL = 0;
inline constexpr int MAX_LEVEL = 2;

/// False, and nothing added, without parameters or when the key is there already.
template <class T>
bool Add(const std::string& key, T value, Fwk::SequenceParameters* parameters) {
    if (!parameters || parameters->Contains(key)) return false;
    parameters->Set(key, std::move(value));
    return true;
}

/// False, and `value` the default of T, unless the parameters hold the key with a T.
template <class T>
bool TryGet(const std::string& key, T& value, const Fwk::SequenceParameters* parameters) {
    const T* found = parameters ? parameters->Find<T>(key) : nullptr;
    value = found ? *found : T{};
    return found != nullptr;
}

inline bool AddQuestBootParameter(QuestBootParameter boot, Fwk::SequenceParameters* parameters) {
    return Add(QuestBootParameter::KEY, boot, parameters);
}
inline bool AddLevel(int level, Fwk::SequenceParameters* parameters) {
    return Add(KEY_LEVEL, level, parameters);
}
inline bool AddResult(Result result, Fwk::SequenceParameters* parameters) {
    return Add(KEY_RESULT, result, parameters);
}
inline bool GetQuestBootParameter(QuestBootParameter& boot, const Fwk::SequenceParameters* parameters) {
    return TryGet(QuestBootParameter::KEY, boot, parameters);
}
inline bool GetLevel(int& level, const Fwk::SequenceParameters* parameters) {
    return TryGet(KEY_LEVEL, level, parameters);
}
inline bool GetResult(Result& result, const Fwk::SequenceParameters* parameters) {
    return TryGet(KEY_RESULT, result, parameters);
}

}  // namespace BootstrapParams

namespace Utilities {

/// The screen of a quest row's `type`. An unknown type is a game of pairs.
const char* GetSequenceName(int questType);

}  // namespace Utilities
}  // namespace App::Quest

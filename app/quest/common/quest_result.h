#pragma once

#include "framework/sequence/sequence_base.h"

namespace App::Quest {

/// How a quest ended, as its sequence needs it: whether it was won, and whether and at which level to play again.
struct ResultWork {
    bool isSuccess = false;
    bool retry = false;
    int retryLevel = 0;
    /// Values that the quest adds for whoever reads the result.
    Fwk::SequenceParameters m_ResultDictionary;

    /// False, and `value` the default of T, unless the dictionary holds the key with a T.
    template <class T>
    bool GetResult(const std::string& key, T& value) const {
        const T* found = m_ResultDictionary.Find<T>(key);
        value = found ? *found : T{};
        return found != nullptr;
    }
};

/// What a quest's rule check answers: a `Success` or a `Failure`.
class IResult {
public:
    virtual ~IResult() = default;
};
class Success final : public IResult {};
class Failure final : public IResult {};

using ResultPtr = std::shared_ptr<const IResult>;

/// Both are false for no result.
inline bool IsSuccess(const ResultPtr& result) {
    return dynamic_cast<const Success*>(result.get()) != nullptr;
}
inline bool IsFailure(const ResultPtr& result) {
    return dynamic_cast<const Failure*>(result.get()) != nullptr;
}
inline ResultPtr MakeSuccess() {
    return std::make_shared<Success>();
}
inline ResultPtr MakeFailure() {
    return std::make_shared<Failure>();
}

}  // namespace App::Quest

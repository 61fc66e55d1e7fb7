#include "framework/sequence/sequence_manager.h"
#include "tools/playtest/script.h"

namespace Playtest {
namespace {

using Fwk::SequenceManager;

std::vector<Value> Sequence(const Arguments&) {
    if (!SequenceManager::isExistInstance()) return {"", false};
    return {SequenceManager::instance().sequenceName(), SequenceManager::instance().isPlaying()};
}

void Open(const Arguments& arguments) {
    SequenceManager::instance().RequestChange(arguments[0].AsString());
}

const bool DEFINED = Define({{"sequence", Sequence}, {"open", Open}});

}  // namespace
}  // namespace Playtest

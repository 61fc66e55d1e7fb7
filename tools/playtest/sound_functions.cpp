#include "engine/audio/audio.h"
#include "tools/playtest/script.h"

namespace Playtest {
namespace {

Value Sounds(const Arguments&) {
    return Engine::ToValue(Engine::Audio::TakeStartedCues());
}

const bool DEFINED = Define({{"sounds", Sounds}});

}  // namespace
}  // namespace Playtest

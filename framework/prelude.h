#pragma once

#include "engine/prelude.h"

// The framework and the game use the engine's names unqualified.
namespace Fwk {
using namespace Engine;
}

namespace App {
using namespace Engine;
}

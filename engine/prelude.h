#pragma once

// What nearly every file uses. It is precompiled.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/callback.h"
#include "engine/core/codec.h"
#include "engine/core/curve.h"
#include "engine/core/enum.h"
#include "engine/core/fault.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/core/tick.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

#pragma once

#include <fmt/format.h>
#include <vector>
#include "engine/core/math.h"

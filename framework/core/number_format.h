#pragma once

#include <string>
#include <string_view>

namespace Fwk {

/// Writes a number by a pattern, the same in every language. In "#,0", "00" or "0.0#" a zero is a digit that is always
/// shown, '#' one that is shown when needed, and a comma groups thousands. "D3" pads to three digits, "F2" has two
/// decimals, and "N2" groups as well. An empty pattern gives the whole number. Halves round away from zero.
std::string FormatNumber(double value, std::string_view format);

}  // namespace Fwk

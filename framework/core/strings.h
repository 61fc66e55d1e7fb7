#pragma once

#include <string>
#include <string_view>

namespace Fwk {

/// `text` with every `placeholder` replaced by `value`.
std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value);

}  // namespace Fwk

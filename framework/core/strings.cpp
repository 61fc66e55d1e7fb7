/*
 * Replaces from left to right and resumes after each inserted value, which is therefore not
 * searched again.
 */
#include "framework/core/strings.h"

namespace Fwk {

std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value) {
    // An empty placeholder matches everywhere, so the loop would not end.
    if (placeholder.empty()) return text;
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

}  // namespace Fwk

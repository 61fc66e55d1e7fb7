#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What the tags around a character ask for.
struct TextStyle {
    std::optional<uint32_t> rgba;
    float size = 0;  ///< 0: the label's own.
    bool bold = false;
    bool italic = false;

    bool operator==(const TextStyle&) const = default;
};

/// A text without its tags, and the style of each character.
struct StyledText {
    std::u32string characters;
    std::vector<TextStyle> styles;

    /// An unclosed tag lasts to the end, a stray closing tag is dropped, and an unknown tag is text.
    static StyledText Parse(std::string_view text, bool readTags);
};

}  // namespace Engine

/*
 * Splits marked-up text into characters and a style for each, kept in two arrays of equal length.
 * Parse walks the bytes from one '<' to the next and offers each possible tag to OpenTags, which
 * keeps a stack of open values for each kind of tag. A tag that is accepted leaves no characters
 * behind; anything else becomes text in the style open at that point.
 */
#include "engine/canvas/text/styled_text.h"

#include <charconv>
#include <map>

#include "engine/core/encoding.h"

namespace Engine {

namespace {

// In bytes, with both brackets: a '<' whose '>' comes later than this is text.
constexpr size_t LONGEST_TAG = 32;
constexpr uint32_t LARGEST_SIZE = 1000;

// The whole of `digits` must be a number: an empty string, a sign, trailing characters or a value
// beyond 32 bits gives none.
std::optional<uint32_t> ParseNumber(std::string_view digits, int base) {
    uint32_t value = 0;
    const char* const end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value, base);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

std::optional<uint32_t> ParseColor(std::string_view value) {
    static const std::map<std::string_view, uint32_t> NAMES = {
        {"black", 0x000000FF},  {"blue", 0x0000FFFF}, {"green", 0x008000FF}, {"grey", 0x808080FF},
        {"orange", 0xFFA500FF}, {"red", 0xFF0000FF},  {"white", 0xFFFFFFFF}, {"yellow", 0xFFFF00FF},
    };
    if (const auto named = NAMES.find(value); named != NAMES.end()) return named->second;
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    const std::optional<uint32_t> number = ParseNumber(value.substr(1), 16);
    // Six digits get full opacity: "#FF8000" becomes 0xFF8000FF.
    return number && value.size() == 7 ? *number << 8 | 0xFF : number;
}

/// The tags that are open at one point of a text.
class OpenTags {
public:
    /// Opens or closes the tag with this body; false when it is none of ours.
    bool Apply(std::string_view tag) {
        if (tag.starts_with('/')) {
            std::vector<uint32_t>* const stack = StackOf(tag.substr(1));
            // Each kind has its own stack, so tags may overlap: after "<b><i></b>" italic is still
            // open.
            if (stack && !stack->empty()) stack->pop_back();
            return stack != nullptr;
        }

        const std::string_view name = tag.substr(0, tag.find('='));
        // Without a '=' the name is the whole tag, and the min keeps substr from starting past its
        // end, which would throw.
        const std::optional<uint32_t> value = ValueOf(name, tag.substr(std::min(name.size() + 1, tag.size())));
        if (value) StackOf(name)->push_back(*value);
        return value.has_value();
    }

    TextStyle style() const {
        return {m_Colors.empty() ? std::nullopt : std::optional(m_Colors.back()),
                m_Sizes.empty() ? 0 : static_cast<float>(m_Sizes.back()), !m_Bold.empty(), !m_Italic.empty()};
    }

private:
    static std::optional<uint32_t> ValueOf(std::string_view name, std::string_view argument) {
        if (argument.size() >= 2 && argument.starts_with('"') && argument.ends_with('"'))
            argument = argument.substr(1, argument.size() - 2);
        if (name == "color") return ParseColor(argument);
        if (name == "size") {
            const std::optional<uint32_t> size = ParseNumber(argument, 10);
            // An empty optional compares less than any number, so a failed parse passes the test
            // and is returned as none.
            return size <= LARGEST_SIZE ? size : std::nullopt;
        }
        // For these two only the depth of the stack counts, not the value: in "<b><b>x</b>y" the y
        // is still bold.
        return name == "b" || name == "i" ? std::optional(1u) : std::nullopt;
    }

    std::vector<uint32_t>* StackOf(std::string_view name) {
        if (name == "color") return &m_Colors;
        if (name == "size") return &m_Sizes;
        return name == "b" ? &m_Bold : name == "i" ? &m_Italic : nullptr;
    }

    std::vector<uint32_t> m_Colors;
    std::vector<uint32_t> m_Sizes;
    std::vector<uint32_t> m_Bold;
    std::vector<uint32_t> m_Italic;
};

}  // namespace

StyledText StyledText::Parse(std::string_view text, bool readTags) {
    StyledText result;
    if (!readTags || text.find('<') == std::string_view::npos) {
        // Plain text, as counters are, needs no tags looked for.
        result.characters = ToUtf32(text);
        result.styles.assign(result.characters.size(), TextStyle{});
        return result;
    }
    OpenTags tags;
    for (size_t offset = 0; offset < text.size();) {
        if (readTags && text[offset] == '<') {
            const size_t close = text.substr(offset, LONGEST_TAG).find('>');
            if (close != std::string_view::npos && tags.Apply(text.substr(offset + 1, close - 1))) {
                offset += close + 1;
                continue;
            }
        }
        // The search starts one past `offset`, so a '<' that opened no tag is taken as text and
        // the loop moves on. Cutting at '<' cannot split a character, as UTF-8 uses that byte for
        // nothing else.
        const std::string_view run = text.substr(offset, text.find('<', offset + 1) - offset);
        result.characters += ToUtf32(run);
        // Only the characters just added get this style; resize leaves the earlier ones alone.
        result.styles.resize(result.characters.size(), tags.style());
        offset += run.size();
    }
    return result;
}

}  // namespace Engine

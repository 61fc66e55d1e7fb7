#pragma once

#include <string>

#include "framework/prelude.h"

namespace App {

/// One `<name:argument>` of a text.
struct TextTagData {
    /// Reads the tag between these two brackets of `source`.
    TextTagData(std::string_view source, int start, int end);

    int startIndex = 0;
    int endIndex = 0;
    /// Without brackets and line feeds.
    std::string text;
    std::string name;
    std::string argument;
    /// The name began with '/'.
    bool isEnd = false;
};

/// The tags that the game expands, unlike those that labels read. `<text:ID>` is another master text, and
/// `<alias_cond_num:ID>` the count that a title asks for.
namespace ApplicationTag {

inline constexpr int LIMIT_REPLACE_NESTED_TAG_COUNT = 10;

/// Answers the replacement, or nothing to leave the tag as it is.
using tagReplacer = Delegate<std::optional<std::string>(const TextTagData& tag)>;

void Register(const std::string& tagName, tagReplacer replacer);
void Unregigster(const std::string& tagName);
/// Inner tags first; what is inserted is expanded in turn, up to the limit.
std::string SearchAndReplaceTags(std::string text, int depth);

}  // namespace ApplicationTag

namespace TextTag {

inline std::string Replace(std::string text) {
    return ApplicationTag::SearchAndReplaceTags(std::move(text), 0);
}
inline void RegisterApplicationTag(const std::string& tagName, ApplicationTag::tagReplacer replacer) {
    ApplicationTag::Register(tagName, std::move(replacer));
}
inline void UnregigsterApplicationTag(const std::string& tagName) {
    ApplicationTag::Unregigster(tagName);
}

}  // namespace TextTag

namespace TextTagExtentions {

constexpr bool IsStartBacket(char character) {
    return character == '<';
}
constexpr bool IsEndBacket(char character) {
    return character == '>';
}

}  // namespace TextTagExtentions

}  // namespace App

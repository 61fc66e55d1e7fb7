/*
 * Expands tags in a text by looking up each tag's name in one table of replacers, which Register
 * and Unregigster change for the whole program. SearchAndReplaceTags pairs brackets with a stack,
 * builds a TextTagData for each pair, and calls itself on what the replacer returns.
 */
#include "app/data/text_tag.h"

#include <charconv>
#include <map>

#include "app/data/master_data_manager.h"
#include "schema/master_data/account.pb.h"

namespace App {

namespace {

// The whole argument must be a number: "12" gives 12, while "12a", an empty argument or a number
// too large for int gives nothing.
std::optional<int> ParseId(std::string_view digits) {
    int id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(id) : std::nullopt;
}

// Fetches the stored text without expanding it, so that its own tags are expanded under the
// running depth count and not from depth 0 again. An unknown id leaves the tag as it is.
std::optional<std::string> ReplaceText(const TextTagData& tag) {
    const std::optional<int> id = ParseId(tag.argument);
    std::string text;
    return id && MasterDataManager::instance().text().TryGetText(*id, text) ? std::optional(text) : std::nullopt;
}

std::optional<std::string> ReplaceAliasConditionsNum(const TextTagData& tag) {
    const std::optional<int> id = ParseId(tag.argument);
    const auto* title = id ? MasterDataManager::instance().alias()[*id] : nullptr;
    return title ? std::optional(std::to_string(title->conditionsnum())) : std::nullopt;
}

// The table is built on first use, so it is ready even for a Register call made during static
// initialisation.
std::map<std::string, ApplicationTag::tagReplacer>& ApplicationTextTags() {
    static std::map<std::string, ApplicationTag::tagReplacer> s_Tags{{"text", ReplaceText},
                                                                     {"alias_cond_num", ReplaceAliasConditionsNum}};
    return s_Tags;
}

}  // namespace

// start and end are the positions of the brackets. "<text:12:x>" gives the name "text" and the
// argument "12"; what follows a second colon stays in text only. "</b>" gives the name "b" with
// isEnd set.
TextTagData::TextTagData(std::string_view source, int start, int end)
    : startIndex(start), endIndex(end), text(source.substr(start + 1, end - start - 1)) {
    std::erase(text, '\n');
    isEnd = text.starts_with('/');
    const size_t colon = text.find(':');
    name = text.substr(0, colon).substr(isEnd ? 1 : 0);
    if (colon != std::string::npos) argument = text.substr(colon + 1, text.find(':', colon + 1) - colon - 1);
}

void ApplicationTag::Register(const std::string& tagName, tagReplacer replacer) {
    ApplicationTextTags()[tagName] = std::move(replacer);
}

void ApplicationTag::Unregigster(const std::string& tagName) {
    ApplicationTextTags().erase(tagName);
}

std::string ApplicationTag::SearchAndReplaceTags(std::string text, int depth) {
    // Stops a text that includes itself: at the limit the remaining tags are returned unexpanded.
    if (depth >= LIMIT_REPLACE_NESTED_TAG_COUNT) return text;

    std::vector<int> open;
    for (int at = 0; at < std::ssize(text); ++at) {
        if (TextTagExtentions::IsStartBacket(text[at])) open.push_back(at);
        if (!TextTagExtentions::IsEndBacket(text[at]) || open.empty()) continue;

        const TextTagData tag(text, open.back(), at);
        // The bracket is popped even if the tag is then left alone, so that an enclosing tag still
        // pairs with its own opening bracket.
        open.pop_back();
        const auto replacer = ApplicationTextTags().find(tag.name);
        std::optional<std::string> replaced =
            replacer != ApplicationTextTags().end() ? replacer->second(tag) : std::nullopt;
        if (!replaced) continue;

        const std::string expanded = SearchAndReplaceTags(std::move(*replaced), depth + 1);
        text.replace(tag.startIndex, tag.endIndex - tag.startIndex + 1, expanded);
        // Resumes behind the inserted text, which is already expanded. With a tag at 3 to 9 and 4
        // characters inserted, at becomes 6 and the loop goes on at 7. Positions left in open lie
        // before the tag, so they stay valid.
        at = tag.startIndex + static_cast<int>(expanded.size()) - 1;
    }
    return text;
}

}  // namespace App

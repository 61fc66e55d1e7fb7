/*
 * Stateless helpers that interpret match results and ids, clean up user names, and answer
 * questions about the app and its network.
 */
#include "app/general/utility.h"

#include <regex>

#include "app/general/app_info.h"
#include "debug/kit/sub_debug_menu.h"
#include "engine/core/encoding.h"
#include "engine/platform/device.h"

namespace App::Utility {
namespace {

constexpr int NO_MEDAL = 3;

}  // namespace

bool IsRankClear(bool vsMode, int rank) {
    return vsMode ? rank == 0 : rank != NO_MEDAL;
}

int ConvertServerMedalToMedalId(int serverMedal, int clearStatus) {
    // Server medals are one above the ids: 1 becomes 0 (gold) and 3 becomes 2 (bronze). Without a
    // medal, clear status 0 means not played. Status 2 gives no medal, whatever the server medal
    // says.
    if (serverMedal == 0) {
        return clearStatus == 0 ? -1 : NO_MEDAL;
    }
    return clearStatus == 2 ? NO_MEDAL : serverMedal - 1;
}

std::string GetCompanyName() {
    const std::pair<std::string, const char*> companies[] = {
        {Kavrenta, Kavrenta}, {AppInfo::japanIdentifierPart, DravikJapan}, {AppInfo::usaIdentifierPart, DravikUSA}};
    // The first part found anywhere in the identifier decides, so the order of the table matters
    // if two parts match.
    for (const auto& [part, company] : companies) {
        if (AppInfo::identifier.find(part) != std::string::npos) {
            return company;
        }
    }
    return "";
}

bool IsConnectedToNetwork() {
    return !SubDebugMenu::disconnectedToNetworkForcibly() && Device::isNetworkReachable();
}

std::string LocalFileToWebviewPath(const std::string& fileName) {
    return "file:///android_asset/" + fileName;
}

bool IsIssuedFriendId(std::string_view id) {
    return !id.empty() && id != OFFLINE_FRIEND_ID;
}

char32_t ValidateNameCharacter(char32_t character) {
    // Surrogate values are not characters on their own, so they are refused along with those above
    // 0xFFFF, such as most emoji.
    const bool needsSurrogates = character > 0xFFFF || (character >= 0xD800 && character <= 0xDFFF);
    return needsSurrogates || character == U'\r' || character == U'\n' ? 0 : character;
}

std::string FormatText(const std::string& inputText) {
    // Tags go first, so they do not use up the limit. The cut is made in UTF-32, where it cannot
    // split a character's bytes.
    return ToUtf8(ToUtf32(RemoveRichTextTag(inputText)).substr(0, NameCharacterLimit));
}

std::string RemoveRichTextTag(const std::string& input) {
    static const std::regex TAG(RICH_TEXT_TAG_PATTERN);
    std::string text = input;
    // Taking one tag out can put another together.
    while (std::regex_search(text, TAG)) {
        // For example, "<<b>b>" becomes "<b>" in the first pass and empty in the second. Each pass
        // shortens the text, so the loop ends.
        text = std::regex_replace(text, TAG, "");
    }
    return text;
}

}  // namespace App::Utility

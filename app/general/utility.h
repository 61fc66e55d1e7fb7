#pragma once

#include "framework/prelude.h"

namespace App::Utility {

/// The company values of a server request.
inline constexpr const char* Kavrenta = "kavrenta";
inline constexpr const char* DravikJapan = "dravik";
inline constexpr const char* DravikUSA = "dravikUsa";
/// The longest user name, in characters.
inline constexpr int NameCharacterLimit = 15;
inline constexpr const char* RICH_TEXT_TAG_PATTERN = "<color.*?>|<b>|<i>|<size.*?>|</color>|</b>|</i>|</size>";

/// Only a win clears a versus match; any medal clears the others.
bool IsRankClear(bool vsMode, int rank);
/// 0 gold, 1 silver, 2 bronze, 3 none, -1 not played.
int ConvertServerMedalToMedalId(int serverMedal, int clearStatus);

/// The company that the package identifier belongs to, or "".
std::string GetCompanyName();
bool IsConnectedToNetwork();
std::string LocalFileToWebviewPath(const std::string& fileName);

/// The friend id that a player keeps while no server has issued one.
inline constexpr std::string_view OFFLINE_FRIEND_ID = "--------------";
/// Whether a server gave this id: it is neither empty nor the offline stand-in.
bool IsIssuedFriendId(std::string_view id);

/// The filter of name fields: 0 for a line break or a character beyond the basic plane, else the character.
char32_t ValidateNameCharacter(char32_t character);
/// A name without its rich-text tags, cut to the longest allowed.
std::string FormatText(const std::string& inputText);
std::string RemoveRichTextTag(const std::string& input);

}  // namespace App::Utility

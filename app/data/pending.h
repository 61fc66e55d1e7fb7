#pragma once

#include <string>

// The saved values and the tag expansion that the tables rest on, held in memory until the save data is linked in.
namespace App::Data {
namespace AppSaveDataUtility {
inline std::string s_Version;
inline int GetLanguageId() {
    return 2;
}
inline int GetNextStageAndQuestId(int) {
    return 0;
}
inline std::string GetMasterDataVersionLocal() {
    return s_Version;
}
inline std::string GetMasterDataVersionServer() {
    return {};
}
inline void SetMasterDataVersionLocal(std::string version) {
    s_Version = version;
}
}  // namespace AppSaveDataUtility
namespace TextTag {
inline std::string Replace(std::string text) {
    return text;
}
}  // namespace TextTag
}  // namespace App::Data

#pragma once

#include <string>

/// What was built. The identifiers are CMake settings.
namespace App::AppInfo {

/// When the build was configured, as "yyyyMMdd_HHmmss".
extern const std::string timestamp;
extern const std::string identifier;
extern const std::string google_identifier;
/// What the identifiers of the two regional publishers contain.
extern const std::string japanIdentifierPart;
extern const std::string usaIdentifierPart;

inline constexpr const char* version = "1.0.0";
inline constexpr const char* fullVersion = "1.0.0-0+1";
inline constexpr const char* internalVersion = "1";

}  // namespace App::AppInfo

#pragma once

#include "app/network/error_info.h"

namespace App::Network {

/// Copies the meta of any endpoint's answer into the record: the code and messages if there is a meta, and the server's
/// time, versions and end points if it has all three.
void ReadResponseMeta(const std::string& answer, ErrorInfo& record);
/// Sets the server clock and saves the versions and end points of the record; false if it has none.
bool StoreResponseMeta(const ErrorInfo& record);
/// The `meta.errorCode` of an answer in JSON.
std::optional<int> ReadJsonErrorCode(const std::string& answer);

/// A time as the server writes it: Unix milliseconds in decimal.
std::optional<int64_t> ParseServerTime(std::string_view text);

}  // namespace App::Network

#pragma once

#include <set>

#include "app/network/network_error_code.h"

/// Which button the error window offers for a server's code. A code in none of the sets gets "retry".
namespace App::Network::ErrorCodeConfig {

using CodeSet = std::set<NetworkErrorCode::Code>;

extern const CodeSet WindowCloseList;
extern const CodeSet ReturnTitleList;
/// Back to the name entry.
extern const CodeSet ReturnInputNameList;
/// Back to the previous screen.
extern const CodeSet BackSequence;
/// To the store page.
extern const CodeSet AppUpdateList;

}  // namespace App::Network::ErrorCodeConfig

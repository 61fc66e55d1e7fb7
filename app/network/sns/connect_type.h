#pragma once

namespace App::Sequence {

/// The services whose accounts a game account can be linked to.
enum class ConnectType { None = 0, Facebook = 1, Twitter = 2 };

}  // namespace App::Sequence

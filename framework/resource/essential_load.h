#pragma once

#include <string>
#include <string_view>

namespace Fwk {

/// For an asset that loaded and cannot serve, as a template without the component that it must have: reports
/// `problem` as a fault and raises `ResourceOrganizer::onEssentialLoadFailed`, so that nothing waits on it for ever.
void FailEssentialLoad(const std::string& address, std::string_view problem);

}  // namespace Fwk

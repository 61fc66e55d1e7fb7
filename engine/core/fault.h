#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

/// A document, template or cooked file that does not fit what reads it.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Faults are mistakes in code or content that the game survives. Each is printed on standard error, and any of
/// them fails a playtest.
namespace Faults {

void Report(std::string message);
/// The faults reported since the last call.
std::vector<std::string> Take();
bool Any();

}  // namespace Faults

template <class... Args>
void ReportFault(fmt::format_string<Args...> format, Args&&... args) {
    Faults::Report(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Engine

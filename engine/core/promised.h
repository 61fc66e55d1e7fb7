#pragma once

#include <source_location>
#include <string>

namespace Engine {

class Trackable;

/// A place in the code as `file:line`, the file from the project's root however the compiler was given it.
std::string CodePlace(const std::source_location& where);

namespace Faults {

/// Reports, once for each place in the code that asks, that an object which the content promised is missing.
void ReportBroken(const Trackable* owner, const std::source_location& where);

}  // namespace Faults

/// Whether `object` is there, for an object that the content promised: a template's reference, a node of a scene, a
/// component on a loaded template. A missing one is a fault, reported once for each place that asks, naming that
/// place and `owner`; the caller then goes on as without it. An object that may be absent (optional, or destroyed by
/// a screen change) is tested plainly instead.
template <class T>
bool Promised(const T& object, const Trackable* owner = nullptr,
              std::source_location where = std::source_location::current()) {
    if (object) return true;
    Faults::ReportBroken(owner, where);
    return false;
}

}  // namespace Engine

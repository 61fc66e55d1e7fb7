#include "engine/core/fault.h"

#include <cstdio>
#include <utility>

#include "engine/core/fault_listening.h"
#include "engine/core/fault_printing.h"

namespace Engine::Faults {
namespace {

/// A hook that fails on every tick must not fill the memory of a game that nobody asks for its faults.
constexpr size_t MAX_KEPT = 1000;

bool s_Printed = true;

std::vector<std::string>& Kept() {
    static auto& kept = *new std::vector<std::string>;
    return kept;
}

}  // namespace

void Report(std::string message) {
    if (!Kept().empty() && Kept().back() == message) return;
    if (s_Printed) std::fprintf(stderr, "fault: %s\n", message.c_str());
    if (Kept().size() == MAX_KEPT) Kept().pop_back();
    Kept().push_back(message);
    onReported()(message);
}

Event<const std::string&>& onReported() {
    static auto& event = *new Event<const std::string&>;
    return event;
}

std::vector<std::string> Take() {
    return std::exchange(Kept(), {});
}

void SetPrinted(bool printed) {
    s_Printed = printed;
}

bool Any() {
    return !Kept().empty();
}

}  // namespace Engine::Faults

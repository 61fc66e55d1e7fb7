/*
 * Keeps the table of generations by which a Lifetime tells whether its object still lives. Begin
 * hands out a slot with its current generation, and End raises that generation, so older copies no
 * longer match, and frees the slot for reuse.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

/// Slot 0 is the default lifetime's, and never matches it.
constinit uint32_t s_NothingAlive = 1;

struct Slots {
    std::vector<uint32_t> generations{s_NothingAlive};
    std::vector<uint32_t> free;
};

/// Never destroyed: objects with static storage end their lifetimes in any order.
Slots& AllSlots() {
    static auto& slots = *new Slots;
    return slots;
}

}  // namespace

// Points at a constant-initialized value, so a default Lifetime can be tested before the table
// exists: its generation 0 never equals 1.
constinit uint32_t* Lifetime::s_Generations = &s_NothingAlive;

Lifetime Lifetime::Begin() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growing the vector may have moved its numbers, and alive() reads through this pointer.
        s_Generations = slots.generations.data();
    }
    Lifetime lifetime;
    lifetime.m_Slot = slots.free.back();
    lifetime.m_Generation = s_Generations[lifetime.m_Slot];
    slots.free.pop_back();
    return lifetime;
}

void Lifetime::End() {
    // The destructor calls this again after an early EndLifetime. By then the slot may be another
    // object's, whose lifetime must not be ended.
    if (!alive()) return;
    ++s_Generations[m_Slot];
    AllSlots().free.push_back(m_Slot);
}

Trackable::~Trackable() {
    EndLifetime();
}

std::string Trackable::DebugName() const {
    return TypeName(typeid(*this));
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, so it is released with free.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // The type is a pointer, so its name ends in `*`, which is dropped.
    name.pop_back();
    throw std::logic_error("followed an empty reference to " + name);
}

}  // namespace Engine

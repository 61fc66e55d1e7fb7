/*
 * Counts the users of a shared Callable with a plain int, and compares callbacks by identity or by
 * function and owner.
 */
#include "engine/core/callback.h"

namespace Engine::Detail {

CallablePtr::CallablePtr(const CallablePtr& other) : m_Callable(other.m_Callable) {
    if (m_Callable) ++m_Callable->users;
}

CallablePtr& CallablePtr::operator=(CallablePtr other) noexcept {
    std::swap(m_Callable, other.m_Callable);
    return *this;
}

CallablePtr::~CallablePtr() {
    if (m_Callable && --m_Callable->users == 0) delete m_Callable;
}

bool CallablePtr::operator==(const CallablePtr& other) const {
    if (m_Callable == other.m_Callable) return true;
    // A zero id marks a lambda, so two separately bound lambdas never match.
    if (!m_Callable || !other.m_Callable || m_Callable->id == FunctionId{}) return false;
    return m_Callable->id == other.m_Callable->id && m_Callable->owner == other.m_Callable->owner;
}

}  // namespace Engine::Detail

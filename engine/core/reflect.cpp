/*
 * Keeps a registry of reflected classes and searches the member lists that objects describe. Each
 * ClassInfo enters itself into the registry when constructed, and Find, Get and Create work from
 * there. ListMembers has an object's Describe fill a fresh Members, whose addresses point into
 * that object, and Invoke looks a method up in such a list. Failures to find or make a class
 * surface as DataError.
 */
#include "engine/core/reflect.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/fault.h"

namespace Engine {
namespace {

/// By the last part of their names.
std::unordered_multimap<std::string_view, const ClassInfo*>& Classes() {
    // Created on first use, so a ClassInfo constructed during static initialization can register
    // from any source file, and never destroyed, so lookups still work during shutdown.
    static auto& classes = *new std::unordered_multimap<std::string_view, const ClassInfo*>;
    return classes;
}

std::string_view Unqualified(std::string_view name) {
    // Without a colon, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

/// A derived class's member hides a base's of the same name.
template <class Member>
const Member* FindLast(const std::vector<Member>& members, std::string_view name) {
    // Bases are listed first, so searching from the back meets the most derived member first.
    const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &Member::name);
    return found == members.rend() ? nullptr : &*found;
}

}  // namespace

const Field* Members::FindField(std::string_view name) const {
    return FindLast(fields, name);
}
const Method* Members::FindMethod(std::string_view name) const {
    return FindLast(methods, name);
}

void Members::Append(std::string_view names, const Field* added, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        // For "m_Glow, m_DimSeconds" the first pass takes the 6 characters before the comma. The
        // second starts with a space, which the search for the last space or ">" drops.
        const size_t end = std::min(names.find(','), names.size());
        const std::string_view expression = names.substr(0, end);
        // "this->m_Model" in a class template is the field "m_Model".
        fields.push_back({expression.substr(expression.find_last_of(" >") + 1), added[i].address, added[i].type});
        names.remove_prefix(std::min(end + 1, names.size()));
    }
}

ClassInfo::ClassInfo(std::string_view name, const std::type_info& type, Factory factory)
    : m_Name(Unqualified(name)), m_Type(type), m_Factory(factory) {
    // Both the key and m_Name are views into the caller's text, which must outlive the registry;
    // REGISTER passes a literal.
    Classes().emplace(m_Name, this);
}

const ClassInfo* ClassInfo::Find(std::string_view name) {
    const std::string_view bare = Unqualified(name);
    const ClassInfo* match = nullptr;
    for (auto [each, end] = Classes().equal_range(bare); each != end; ++each) {
        const ClassInfo& candidate = *each->second;
        // The leading "::" on both sides makes the match start at a whole name part:
        // "Athhun::Hurdle" fits, "thhun::Hurdle" does not.
        if (bare != name && !("::" + TypeName(candidate.m_Type)).ends_with(fmt::format("::{}", name))) continue;
        if (match) {
            throw DataError(
                fmt::format("\"{}\" may be {} or {}", name, TypeName(match->m_Type), TypeName(candidate.m_Type)));
        }
        match = &candidate;
    }
    return match;
}

const ClassInfo& ClassInfo::Get(std::string_view name) {
    const ClassInfo* found = Find(name);
    if (!found) throw DataError(fmt::format("unknown class \"{}\"", name));
    return *found;
}

std::unique_ptr<Reflected> ClassInfo::CreateAny() const {
    // FactoryOf yields null for a class that `new T()` cannot make, such as an abstract one.
    if (!m_Factory) throw DataError(fmt::format("class {} cannot be made by name", m_Name));
    return std::unique_ptr<Reflected>(m_Factory());
}

void ClassInfo::ThrowIsNot(const std::type_info& expected) const {
    throw DataError(fmt::format("a {} is not a {}", m_Name, TypeName(expected)));
}

Reflected::~Reflected() = default;

Members Reflected::ListMembers() {
    Members members;
    Describe(members);
    return members;
}

bool Reflected::Invoke(std::string_view method, const Value& argument) {
    const Members members = ListMembers();
    const Method* found = members.FindMethod(method);
    if (found) found->call(*this, argument);
    return found != nullptr;
}

}  // namespace Engine

/*
 * Holds the kinds and converters that other files register during static initialisation. The lists
 * are statics inside functions, so they exist by the first registration, whatever order the files
 * are initialised in.
 */
#include "tools/cook/kind.h"

#include <map>

namespace Cook {
namespace {

std::vector<Kind>& KindList() {
    static std::vector<Kind> kinds;
    return kinds;
}

std::map<std::string, Converter>& Converters() {
    static std::map<std::string, Converter> converters;
    return converters;
}

}  // namespace

bool Register(Kind kind) {
    KindList().push_back(std::move(kind));
    return true;
}

bool Register(Converter converter) {
    const std::string type = converter.type;
    // The first converter of a type stays; another gets false.
    return Converters().emplace(type, std::move(converter)).second;
}

const std::vector<Kind>& Kinds() {
    return KindList();
}

const Converter* FindConverter(const std::string& type) {
    const auto found = Converters().find(type);
    return found == Converters().end() ? nullptr : &found->second;
}

}  // namespace Cook

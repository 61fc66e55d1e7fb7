#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/cook/job.h"

namespace Cook {

/// A kind of source file. Each kind lives in a file of its own and registers itself:
/// `const bool REGISTERED = Register(Kind{...});`
struct Kind {
    std::string name;
    /// Whether a file, named relative to the content folder, starts a job of this kind.
    std::function<bool(const std::string& path)> claims;
    std::function<void(Job&)> cook;
    /// When set, all claimed files make one job of this name, which finds them in `Job::files()`.
    std::string group = {};
};

/// Makes real assets of a Lua table whose `type` is a recipe (generated SVG, a sound) and not an asset class.
/// Conversions run in parallel, also those of one source.
struct Converter {
    std::string type;
    std::function<void(Job&, const std::string& address, const Json& recipe)> convert;
};

bool Register(Kind kind);
bool Register(Converter converter);

const std::vector<Kind>& Kinds();
const Converter* FindConverter(const std::string& type);

}  // namespace Cook

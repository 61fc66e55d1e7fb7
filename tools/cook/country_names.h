#pragma once

#include <map>
#include <string>

#include "tools/cook/job.h"

namespace Cook {

/// The everyday names of the countries by two-letter ISO code, from the iso-codes package. `locale` is "en" or the
/// name of one of its translations ("fr", "zh_TW"); countries which that does not translate are left out.
std::map<std::string, std::string> CountryNames(Job& job, const std::string& locale);

}  // namespace Cook

#pragma once

#include <string>

#include "app/general/save_data/app_save_data_utility.h"

// The saved values and the tag expansion that the tables rest on, held in memory until the save data is linked in.
namespace App::Data {
namespace TextTag {
inline std::string Replace(std::string text) {
    return text;
}
}  // namespace TextTag
}  // namespace App::Data

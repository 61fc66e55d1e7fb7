#pragma once

namespace App {

/// What the screen "Comic" is started with.
struct ComicBootParameter {
    static constexpr const char* KEY = "BootParameterComic";
    bool fromHome = false;
};

}  // namespace App

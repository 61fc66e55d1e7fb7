#pragma once

#include "engine/platform/platform.h"

namespace App {

/// The whole of `kelvaro` and of `kelvaro-dev`, which differ in their flavour and in what is linked with them.
int Main(int argc, char** argv, Engine::Platform::Flavor flavor);

}  // namespace App

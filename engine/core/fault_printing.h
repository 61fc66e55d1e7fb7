#pragma once

namespace Engine::Faults {

/// For a tool that prints the faults that it takes in its own way.
void SetPrinted(bool printed);

}  // namespace Engine::Faults

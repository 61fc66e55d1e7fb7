#pragma once

#include "framework/prelude.h"

namespace Engine {
class Material;
class Sprite;
}  // namespace Engine

namespace App::Sports::Athdin {

/// One hammer of the Extra mode: its look, its weight, its bonus rate and the taps it adds to the charge.
struct AthdinHammerParam {
    REFLECT_RECORD(FIELDS(image, material, ponds, pointRate, addTapCount))

    bool isUse() const { return m_IsUse; }
    void SetIsUse(bool use) { m_IsUse = use; }

    std::shared_ptr<Sprite> image;
    std::shared_ptr<Material> material;
    /// The weight shown on the choice panel, in pounds.
    int ponds = 0;
    /// The panel bonus is multiplied by `pointRate` / 100.
    int pointRate = 100;
    int addTapCount = 0;

private:
    /// Chosen already in this match.
    bool m_IsUse = false;
};

}  // namespace App::Sports::Athdin

/*
 * Turns the scene's two outside markers into an ordered x range, whichever of them lies further
 * along the axis.
 */
#include "app/sports/karinn/object/karinn_stadium_root.h"

namespace App::Sports::Karinn {

REGISTER(KarinnStadiumRoot);

std::pair<float, float> KarinnStadiumRoot::GetMatLimitsX() const {
    const float left = m_OutsidePositionL->position().x;
    const float right = m_OutsidePositionR->position().x;
    return {std::min(left, right), std::max(left, right)};
}

}  // namespace App::Sports::Karinn

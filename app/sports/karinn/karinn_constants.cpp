/*
 * Turns a box kind and a player index into a collision layer, and sets which layers meet. Named
 * resolves the layer names to numbers, and the object then answers from its arrays.
 * ApplyCollisions needs no object, but takes its names from the same arrays, so a renamed layer
 * stays consistent between the two.
 */
#include "app/sports/karinn/karinn_constants.h"

#include "engine/scene/layer.h"

namespace App::Sports::Karinn {

using ActionData::BoxType;

KarinnLayers::KarinnLayers(std::array<int, 2> hitBoxLayers, std::array<int, 2> hurtBoxLayers)
    : m_HitBoxLayers(hitBoxLayers), m_HurtBoxLayers(hurtBoxLayers) {
    // A layer number becomes a single bit: layer 9 gives 1 << 9, which is 512.
    for (size_t index = 0; index < 2; ++index) m_HurtBoxLayerMasks[index] = 1 << m_HurtBoxLayers[index];
}

KarinnLayers KarinnLayers::Named() {
    return KarinnLayers({Layers::Index(HitBoxLayerNames[0]), Layers::Index(HitBoxLayerNames[1])},
                        {Layers::Index(HurtBoxLayerNames[0]), Layers::Index(HurtBoxLayerNames[1])});
}

void KarinnLayers::ApplyCollisions(SportsPhysicsSetup& physics) {
    // Every hit and hurt pairing is listed from both sides, so a change to one row needs its
    // mirror row changed too.
    physics.SetCollisionMatrix({
        {HitBoxLayerNames[0], {HurtBoxLayerNames[1]}},
        {HitBoxLayerNames[1], {HurtBoxLayerNames[0]}},
        {HurtBoxLayerNames[0], {HitBoxLayerNames[1]}},
        {HurtBoxLayerNames[1], {HitBoxLayerNames[0]}},
        {"PlayerSpace", {"PlayerSpace"}},
    });
}

int KarinnLayers::GetLayer(BoxType boxType, int playerIndex) const {
    // Tested before the index is used, so -1 or 2 yields layer 0, the same answer as for a box
    // that neither hits nor is hit.
    if (playerIndex < 0 || playerIndex > 1) return 0;
    if (IsHitBox(boxType)) return m_HitBoxLayers[size_t(playerIndex)];
    if (IsHurtBox(boxType)) return m_HurtBoxLayers[size_t(playerIndex)];
    return 0;
}

bool KarinnLayers::IsHitBox(BoxType boxType) {
    return boxType == BoxType::Hit || boxType == BoxType::ThrowHit;
}

bool KarinnLayers::IsHurtBox(BoxType boxType) {
    return boxType == BoxType::Hunt || boxType == BoxType::ThrowHunt;
}

bool KarinnLayers::IsBreakAttack(BoxType boxType) {
    return boxType == BoxType::ThrowHit || boxType == BoxType::ThrowHunt;
}

Physics::ColliderType KarinnLayers::GetColliderType(ActionData::ColliderType colliderType) {
    return colliderType == ActionData::ColliderType::Capsule ? Physics::ColliderType::Capsule
                                                             : Physics::ColliderType::Sphere;
}

}  // namespace App::Sports::Karinn

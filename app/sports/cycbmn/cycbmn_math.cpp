/*
 * Holds the race's geometry and easing helpers, the layer masks for its physics queries and the
 * list of its effect ids. The geometry functions keep no state of their own between calls, apart
 * from a quarter turn cached in `CoursePathForward`. The masks and the effect table are built on
 * first use and then handed out unchanged.
 */
#include "app/sports/cycbmn/cycbmn_math.h"

#include "app/sports/common/effect/effect_parameter.h"
#include "app/sports/cycbmn/cycbmn_constants.h"

namespace App::Sports::Cycbmn {

Vec2 CycbmnMath::GetRandom2D() {
    const float x = Random::Range(-1.0f, 1.0f);
    return {x, Random::Range(-1.0f, 1.0f)};
}

Vec2 CycbmnMath::Clamp2D(Vec2 point, float min, float max) {
    return {std::clamp(point.x, min, max), std::clamp(point.y, min, max)};
}

bool CycbmnMath::ContainSphere(Vec3 center, float radius, Vec3 point) {
    // Comparing squares spares a square root, and a point exactly on the surface counts as inside.
    return LengthSquared(point - center) <= radius * radius;
}

bool CycbmnMath::ContainCircle(Vec3 center, float radius, Vec3 point) {
    return LengthSquared(ToXZ2D(point) - ToXZ2D(center)) <= radius * radius;
}

bool CycbmnMath::ContainCylinder(Vec3 center, float radius, float minHeight, float maxHeight, Vec3 point) {
    return ContainCircle(center, radius, point) && minHeight <= point.y && point.y <= maxHeight;
}

float CycbmnMath::EaseOutQuad(float time, float startValue, float deltaValue, float duration) {
    const float t = time / duration;
    // With a start of 0, a change of 10 and half the duration gone, this gives -10 * 0.5 * -1.5 =
    // 7.5. Time is not clamped, so past the duration the value turns back towards the start; the
    // duration must not be 0.
    return startValue - deltaValue * t * (t - 2);
}

Quat CycbmnMath::CoursePathForward(Quat pathRotation) {
    // Asked for many times a tick by every rider: the quarter turn is worked out once.
    static const Quat QUARTER_TURN = AngleAxis(-90, VEC3_UP);
    // The turn stands on the right, so it happens in the path's own frame and brings forward onto
    // local -X.
    return pathRotation * QUARTER_TURN;
}

float CycbmnMath::SignedYaw(Vec3 from, Vec3 to) {
    const Vec2 a = Normalized(ToXZ2D(from));
    const Vec2 b = Normalized(ToXZ2D(to));
    if (LengthSquared(a) == 0 || LengthSquared(b) == 0) return 0;
    // Left-handed with y up: a positive yaw turns +z towards +x.
    const float cross = a.y * b.x - a.x * b.y;
    // From +z to +x, a is (0, 1) and b is (1, 0): the cross term is 1, the dot product 0 and the
    // result 90 degrees.
    return std::atan2(cross, Dot(a, b)) * RAD_TO_DEG;
}

LayerMask CycbmnConstants::IgnoreEventLayerMask() {
    static const LayerMask mask = ~LayerMask::Of({"Event"});
    return mask;
}

LayerMask CycbmnConstants::ObjectLayerMask() {
    static const LayerMask mask = LayerMask::Of({"Object"});
    return mask;
}

LayerMask CycbmnConstants::GroundLayerMask() {
    static const LayerMask mask = LayerMask::Of({"Default", "JumpRamp"});
    return mask;
}

const std::vector<EffectTable::ID>& CycbmnEffectCache::Table() {
    using Id = EffectTable::ID;
    using Effect::EffectParameter::GetAuraEffectId;
    static const std::vector<Id> table = [] {
        std::vector<Id> ids{Id::SHINE,
                            Id::SUPER_SHINE,
                            Id::CHARGE_LOOP,
                            Id::LANDING_S_DASH,
                            Id::LANDING_M_DASH,
                            Id::FOCUSING_LINE,
                            Id::BICYCLE_DUST_S_LOOP,
                            Id::BICYCLE_DUST_M_LOOP,
                            Id::CYCBMN_RUN_VAPOUR_TRAIL,
                            Id::SPARK_LOOP,
                            Id::CLASH,
                            Id::MUD_SPLASH,
                            Id::LANDING};
        // The aura ids follow the thirteen fixed ones, at indices 13 to 17, and the last five ids
        // come after them.
        for (const CharacterAlias::Id character :
             {CharacterAlias::Id::Tavrin, CharacterAlias::Id::Gravon, CharacterAlias::Id::Dastro,
              CharacterAlias::Id::Korrin, CharacterAlias::Id::Stelvix}) {
            ids.push_back(GetAuraEffectId(character));
        }
        for (const Id id :
             {Id::SHOTRN_CLAY_HIT_NG, Id::JUMP_SUCCESS, Id::LOST_RING, Id::CYCBMN_RINGDASH, Id::CYCBMN_SP_TRICK}) {
            ids.push_back(id);
        }
        return ids;
    }();
    return table;
}

}  // namespace App::Sports::Cycbmn

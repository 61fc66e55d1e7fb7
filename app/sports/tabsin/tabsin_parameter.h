/*
 * Describes the tuning of a table-tennis match as nested records that are filled through
 * reflection, with defaults that stand where nothing is loaded. TabsinParameter is the root: it
 * holds the camera, stage, flight and shared records directly, and the character and AI records in
 * lists searched by name. Most records are plain values read at a rate, where 0 picks the first
 * value of a pair and 1 the second. Some also carry derived tables or weighted draws that are not
 * reflected and have to be rebuilt when their sources change or, for a character's tables, when
 * the object is copied.
 */
#pragma once

#include "app/data/alias/character_alias.h"
#include "app/sports/common/camera/camera_record.h"
#include "app/sports/common/random/min_max_value.h"
#include "app/sports/common/random/random_weight_choicer.h"
#include "app/sports/common/sports_parameter_base.h"
#include "app/sports/tabsin/tabsin_meta_data.h"

namespace App::Sports::Tabsin {

/// The aim of a shot across the other half; `None` lands like `RightSide`.
enum class TabsinShotDirection { None, LeftSide, RightSide };
/// The timing grades as bits, for the weighted draws, which cannot draw a key of 0.
enum class EvaluationBit : uint32_t { Perfect = 1, Great = 2, Good = 4, Miss = 8 };

/// The common part of every tuning section: its key in the per-character lists.
struct TabsinParameterBase {
    // Derived records list this one as their BASE, so the name is reflected along with their own
    // fields. TabsinParameter compares it with the lower-cased id to find a character's entry.
    REFLECT_RECORD(FIELDS(name))
    std::string name;
};

/// A ball's trail for one kind of shot.
struct TabsinTrailParameter {
    REFLECT_RECORD(FIELDS(enableShake, fadeOutDuration, vertexDistance, shakeWidth, shakeAngularSpeed,
                          shakeRandomRadius, shakeRandomNumberScale, widthCurve))
    bool enableShake = false;
    float fadeOutDuration = 0.4f;
    float vertexDistance = 0.0001f;
    float shakeWidth = 0.4f;
    float shakeAngularSpeed = 30;
    int shakeRandomRadius = 5;
    float shakeRandomNumberScale = 0.03f;
    Curve widthCurve = Curve::Linear(0, 0.1f, 1, 0.1f);
};

/// Where a flight lands on the other half, as an across rate and a depth rate, and the toss's timing windows.
struct TabsinOrbitParameterBase : TabsinParameterBase {
    REFLECT_RECORD(BASE(TabsinParameterBase),
                   FIELDS(isVisibleGizmo, isEnemySide, isVisibleLeftSide, isVisibleRightSide, dropPoint1MinRate,
                          dropPoint1MaxRate, dropPointFluctuationRate, dropPoint2Rate, distanceOnLanding,
                          minGoodThreshouldTimeRatio, maxGoodThreshouldTimeRatio, minGreatThreshouldTimeRatio,
                          maxGreatThreshouldTimeRatio, minPerfectThreshouldTimeRatio, maxPerfectThreshouldTimeRatio))

    enum class DropRule { Centre, Side, Cut };

    /// The landing point's rates (across, depth): the side rule aims by the direction and the power, the cut's
    /// power sets its depth on a fixed across line, and the others land in the middle.
    Vec2 GetDropPosOnTable(float powerRate, TabsinShotDirection shotDirection) const;
    // Despite its name, the argument is compared directly with the ratio windows below, so it has
    // to be a ratio and not seconds.
    EvaluationType GetReceiveSignEvaluation(float time) const;
    /// From 0 at the Good window's start to 1 at the Perfect window's end; 1 outside them.
    float CalcRecieveSignRatio(float timeRatio) const;

    bool isVisibleGizmo = false;
    bool isEnemySide = true;
    bool isVisibleLeftSide = false;
    bool isVisibleRightSide = true;
    // The pair that the power blends between. It is the across rate under the side rule and the
    // depth rate under the cut rule; the centre rule ignores it.
    float dropPoint1MinRate = 0.5f;
    float dropPoint1MaxRate = 1;
    // The largest random offset to either side of dropPoint2Rate. With the defaults that
    // coordinate falls between 0.49 and 0.51. A value of 0 makes it fixed.
    float dropPointFluctuationRate = 0.01f;
    // The coordinate that does not depend on the power: the depth under the side rule, the across
    // rate under the cut rule.
    float dropPoint2Rate = 0.5f;
    float distanceOnLanding = 0.2f;
    // The six limits should rise in this order. The defaults touch, so there is no gap between the
    // grades, and a shared border goes to the earlier grade. A gap would be graded as Miss.
    float minGoodThreshouldTimeRatio = 0.3f;
    float maxGoodThreshouldTimeRatio = 0.4f;
    float minGreatThreshouldTimeRatio = 0.4f;
    float maxGreatThreshouldTimeRatio = 0.5f;
    float minPerfectThreshouldTimeRatio = 0.5f;
    // The end of the last window is itself excluded: a ratio of exactly 0.7 is graded Miss,
    // although the sign ratio there is 1.
    float maxPerfectThreshouldTimeRatio = 0.7f;
    // Not among the reflected fields. The constructors of the derived types set it, so the kind of
    // flight decides the rule and the tuning cannot change it.
    DropRule dropRule = DropRule::Centre;
};

// One arc of a longer flight. It inherits landing rates and windows of its own, which are separate
// from those of the record that holds it.
struct TabsinObliqueProjectionOrbitParameter : TabsinOrbitParameterBase {
    REFLECT_RECORD(BASE(TabsinOrbitParameterBase), FIELDS(VerticalAngle))
    /// Degrees above the horizontal.
    float VerticalAngle = 45;
};

// Keeps the centre rule, so GetDropPosOnTable returns (0.5, 0.5) for a toss whatever the power and
// the direction.
struct TabsinServeTossOrbitParameter : TabsinOrbitParameterBase {
    REFLECT_RECORD(BASE(TabsinOrbitParameterBase), FIELDS(height, gravity))
    float height = 0.5f;
    float gravity = 0.5f;
};

// The serve is made of three arcs under one common gravity, whereas a return has two arcs and a
// gravity range.
struct TabsinServeOrbitParameter : TabsinOrbitParameterBase {
    REFLECT_RECORD(BASE(TabsinOrbitParameterBase), FIELDS(gravity, orbit1Parameter, orbit2Parameter, orbit3Parameter))
    TabsinServeOrbitParameter() { dropRule = DropRule::Side; }
    // The arcs in flight order. The pointers lead into this record, so they are valid only while
    // it lives and stays in place.
    std::array<const TabsinObliqueProjectionOrbitParameter*, 3> GetParameters() const {
        return {&orbit1Parameter, &orbit2Parameter, &orbit3Parameter};
    }
    float gravity = 0.1f;
    TabsinObliqueProjectionOrbitParameter orbit1Parameter, orbit2Parameter, orbit3Parameter;
};

/// One kind of return: its speed by power, its two arcs, its curve and its trail.
struct TabsinRecieveOrbitParameter : TabsinOrbitParameterBase {
    // The drop rule set by the constructor below is a default for derived types, which may replace
    // it in their own constructors.
    REFLECT_RECORD(BASE(TabsinOrbitParameterBase),
                   FIELDS(enableCurve, curveAmounts, curveAnimationCruves, minGravity, maxGravity, minGravityOnSP,
                          maxGravityOnSP, orbit1Parameter, orbit2Parameter, trailParameter, trailParameterOnSP))
    TabsinRecieveOrbitParameter() { dropRule = DropRule::Side; }
    // The gravity pair doubles as the speed range. With the defaults, a ratio of 0.5 gives 0.55.
    float GetSpeed(float ratio) const { return MinMaxValue(minGravity, maxGravity).Lerp(ratio); }
    // The same blend over the OnSP pair, which is tuned separately but starts with equal values.
    float GetSpeedOnSP(float ratio) const { return MinMaxValue(minGravityOnSP, maxGravityOnSP).Lerp(ratio); }
    // Two arcs here against the serve's three, so code that handles both has to go by the array's
    // size.
    std::array<const TabsinObliqueProjectionOrbitParameter*, 2> GetParameters() const {
        return {&orbit1Parameter, &orbit2Parameter};
    }

    bool enableCurve = false;
    // Both lists start with two entries, as many as there are arcs. They are reflected vectors and
    // may be loaded with another length, so check the size before indexing.
    std::vector<float> curveAmounts{0.1f, 0.05f};
    std::vector<Curve> curveAnimationCruves{Curve::Linear(0, 0, 1, 0), Curve::Linear(0, 0, 1, 0)};
    // Also read by GetEachShotTypeMaxSpeedDiff, which takes the miss shot's minimum and the
    // smash's maximum.
    float minGravity = 0.1f;
    float maxGravity = 1;
    float minGravityOnSP = 0.1f;
    float maxGravityOnSP = 1;
    TabsinObliqueProjectionOrbitParameter orbit1Parameter, orbit2Parameter;
    TabsinTrailParameter trailParameter, trailParameterOnSP;
};

// GetReceiveParameter returns the common return type, so `curve` has to be read from
// spinShotOrbitParameter itself.
struct TabsinSpinShotOrbitParameter : TabsinRecieveOrbitParameter {
    REFLECT_RECORD(BASE(TabsinRecieveOrbitParameter), FIELDS(curve))
    /// Degrees by which a flick turns the path after the bounce.
    float curve = 5;
};

// Adds no field. It is a type of its own because its constructor, which runs after the base's,
// replaces the side rule with the cut rule.
struct TabsinCutShotOrbitParameter : TabsinRecieveOrbitParameter {
    REFLECT_RECORD(BASE(TabsinRecieveOrbitParameter))
    TabsinCutShotOrbitParameter() { dropRule = DropRule::Cut; }
};

/// Every flight of the ball.
struct TabsinOrbitParameter {
    // Each flight is a separate member, and the two getters map a shot type to one of them. A new
    // shot type needs a case in both, or it flies like a power shot.
    REFLECT_RECORD(FIELDS(serveTossOrbitParameter, serveOrbitParameter, powerShotOrbitParameter, spinShotOrbitParameter,
                          cutShotOrbitParameter, smashShotOrbitParameter, missShotOrbitParameter))

    const TabsinRecieveOrbitParameter& GetReceiveParameter(TabsinShotType shotType) const;
    // Covers the toss and the serve as well, for callers that need just the landing point and the
    // timing windows.
    const TabsinOrbitParameterBase& GetBaseParameter(TabsinShotType type) const;
    static std::string_view GetTrailName(TabsinShotType shotType);
    // The span from the slowest miss shot to the fastest smash, 1 - 0.1 = 0.9 with the defaults.
    // The other shots are not consulted, and equal tuning gives 0, so a caller that divides by it
    // needs a guard.
    float GetEachShotTypeMaxSpeedDiff() const {
        return smashShotOrbitParameter.maxGravity - missShotOrbitParameter.minGravity;
    }

    TabsinServeTossOrbitParameter serveTossOrbitParameter;
    TabsinServeOrbitParameter serveOrbitParameter;
    // Also the fallback of both getters for types that have no case of their own.
    TabsinRecieveOrbitParameter powerShotOrbitParameter;
    TabsinSpinShotOrbitParameter spinShotOrbitParameter;
    TabsinCutShotOrbitParameter cutShotOrbitParameter;
    TabsinRecieveOrbitParameter smashShotOrbitParameter;
    TabsinRecieveOrbitParameter missShotOrbitParameter;
};

/// What a return made with one motion costs and gives: the knock-back it deals, the special it earns, the stun.
struct ShotMethodSetting {
    // The records are tuned per motion, so fore and back hand of the same shot can differ.
    // TabsinCharacterParameter finds them by motion hash.
    REFLECT_RECORD(FIELDS(enableHitBack, hitBackDurationMin, hitBackDurationMax, hitBackDistanceMin, hitBackDistanceMax,
                          hitBackDurationOnSpMin, hitBackDurationOnSpMax, hitBackDistanceOnSPMin,
                          hitBackDistanceOnSPMax, minIncrementSpecialAmount, maxIncrementSpecialAmount, stunDuration))
    float GetHitBackDistance(float rate, bool isSp) const;
    // Uses the same rate and the same isSp choice as the distance; pass equal arguments to both to
    // get a matching knock-back.
    float GetHitBackDuration(float rate, bool isSp) const;
    float GetIncrementSpecialAmount(float rate) const;

    // The getters return a distance and a duration even when this is off, so it has to be tested
    // before they are used.
    bool enableHitBack = false;
    // Both ends are equal by default, here and in the next three pairs, so the rate makes no
    // difference until the tuning separates them.
    float hitBackDurationMin = 0.5f, hitBackDurationMax = 0.5f;
    float hitBackDistanceMin = 0.2f, hitBackDistanceMax = 0.2f;
    float hitBackDurationOnSpMin = 0.5f, hitBackDurationOnSpMax = 0.5f;
    float hitBackDistanceOnSPMin = 0.2f, hitBackDistanceOnSPMax = 0.2f;
    // Whole numbers in the tuning, but GetIncrementSpecialAmount returns fractions between them: a
    // rate of 0.25 gives 6.25.
    int minIncrementSpecialAmount = 5, maxIncrementSpecialAmount = 10;
    float stunDuration = 0.5f;
};

// A record around a single number, so that the speed table can point at it and the tuning can name
// it.
struct MotionSetting {
    REFLECT_RECORD(FIELDS(motionSpeed))
    float motionSpeed = 1;
};

/// A rectangle on the ground, `offsetZ` ahead of its player.
struct ColliderSetting {
    // The character record initializes these by position, as drawGizmo, scaleX, scaleZ, offsetZ.
    // Keep that order when adding a field, because the three floats would swap without a compile
    // error.
    REFLECT_RECORD(FIELDS(drawGizmo, scaleX, scaleZ, offsetZ))
    bool drawGizmo = false;
    float scaleX = 1, scaleZ = 1, offsetZ = 0.1f;
};

/// One character's body, gauges, strokes and timing areas.
struct TabsinCharacterParameter : TabsinParameterBase {
    // The stroke and motion settings are separate members for the tuning's sake; at run time they
    // are reached through the two hash tables, which Initialize has to build first.
    REFLECT_RECORD(BASE(TabsinParameterBase),
                   FIELDS(stunDurationOnReverseSide, specialGaugeDecrementAmount, moveScale, specialCoolDuration,
                          specialAmountMulitiWhenSuccessSPShot, serveSetting, forPowerShotSetting, backPowerShotSetting,
                          forSpinShotSetting, backSpinShotSetting, forCutShotSetting, backCutShotSetting,
                          forSmashSetting, backSmashSetting, forMissShotSetting, backMissShotSetting,
                          staminaMinMoveSpeed, staminaMaxMoveSpeed, staminaDecrementSpeed, staminaIncrementSpeed,
                          incrementStaminaAfterAddPoint, serveMotionMotionSetting, forPowerMotionMotionSetting,
                          backPowerMotionMotionSetting, forSpinMotionMotionSetting, backSpinMotionMotionSetting,
                          forCutMotionMotionSetting, backCutMotionMotionSetting, forSmashMotionMotionSetting,
                          backSmashMotionMotionSetting, forMissShotMotionSetting, backMissShotMotionSetting,
                          moveMotionMotionSetting, missColliderSetting, goodColliderSetting, greatColliderSetting,
                          perfectColliderSetting, smashColliderSetting, hitColliderOffset, hitColliderRadius,
                          hitColliderHeight, staminaUIOffsetY))

    void Initialize();
    // A rate of 0 gives the minimum speed and 1 the maximum: 0.1 and 0.5 by default, so 0.3
    // halfway.
    float GetMoveSpeed(float rate) const { return MinMaxValue(staminaMinMoveSpeed, staminaMaxMoveSpeed).Lerp(rate); }
    /// The power serve's setting for a motion that has none of its own.
    const ShotMethodSetting& GetShotMethodSetting(int motionHash) const;
    // Gives 1, the normal speed, for a motion without an entry and before Initialize.
    float TryGetMotionSpeed(int motionHash) const;
    // Does not return smashColliderSetting for any grade; that one has to be read directly. Values
    // beyond the three good grades get the miss rectangle.
    const ColliderSetting& GetColliderSetting(EvaluationType evaluationType) const;
    /// With the setting's `drawGizmo`, a flat box of the setting's size in the colour, `offsetZ` ahead of the player.
    static void DrawCollider(Color color, const Transform& player, const ColliderSetting& setting);

    float stunDurationOnReverseSide = 2.5f;
    float specialGaugeDecrementAmount = 20;
    float moveScale = 2;
    float specialCoolDuration = 5;
    float specialAmountMulitiWhenSuccessSPShot = 5;
    // One setting per stroke. A new stroke also needs an entry in m_ShotTable, or
    // GetShotMethodSetting gives it the fore-hand power setting.
    ShotMethodSetting serveSetting, forPowerShotSetting, backPowerShotSetting, forSpinShotSetting, backSpinShotSetting,
        forCutShotSetting, backCutShotSetting, forSmashSetting, backSmashSetting, forMissShotSetting,
        backMissShotSetting;
    float staminaMinMoveSpeed = 0.1f;
    float staminaMaxMoveSpeed = 0.5f;
    float staminaDecrementSpeed = 30;
    float staminaIncrementSpeed = 15;
    float incrementStaminaAfterAddPoint = 15;
    // The strokes above and the movement blend, which has a speed but no stroke setting.
    MotionSetting serveMotionMotionSetting, forPowerMotionMotionSetting, backPowerMotionMotionSetting,
        forSpinMotionMotionSetting, backSpinMotionMotionSetting, forCutMotionMotionSetting, backCutMotionMotionSetting,
        forSmashMotionMotionSetting, backSmashMotionMotionSetting, forMissShotMotionSetting, backMissShotMotionSetting,
        moveMotionMotionSetting;
    // The default rectangles shrink as the grade improves: 0.3 for Miss, 0.2 for Good, 0.15 for
    // Great and 0.1 for Perfect.
    ColliderSetting missColliderSetting{false, 0.3f, 0.3f, 0.1f};
    ColliderSetting goodColliderSetting{false, 0.2f, 0.2f, 0.1f};
    ColliderSetting greatColliderSetting{false, 0.15f, 0.15f, 0.1f};
    ColliderSetting perfectColliderSetting{false, 0.1f, 0.1f, 0.1f};
    ColliderSetting smashColliderSetting{false, 0.1f, 0.1f, 0.1f};
    Vec3 hitColliderOffset{0};
    float hitColliderRadius = 0.01f;
    float hitColliderHeight = 0.1f;
    float staminaUIOffsetY = 0.2f;

private:
    // Both tables point at members of this same object and are not reflected. A copied record's
    // tables still point into the source, so run Initialize on the copy before using it.
    std::unordered_map<int, const MotionSetting*> m_MotionSpeedTable;
    std::unordered_map<int, const ShotMethodSetting*> m_ShotTable;
    bool m_Initialized = false;
};

/// What every character shares: moods, the rally's speed-up and the movement areas.
struct TabsinCharacterGeneralParameter : TabsinParameterBase {
    // The last fields are the source of areaShape, which hands them to the movement areas; the
    // rally fields feed GetRallyBonusSpeed.
    REFLECT_RECORD(BASE(TabsinParameterBase),
                   FIELDS(isVisibleGizmo, isVisibleMoveableAreaGizmo, isVisibleLeftAreaGizmo, isVisibleRightAreaGizmo,
                          isVisibleCenterAreaGizmo, isVisibleBackAreaGizmo, staminaThreshouldOnSad,
                          staminaThreshouldOnTired, baseRallySpeed, rallySpeedMax, fireRallyBonusNumber,
                          rallySpeedBonus, xDistance, zDistance, zOffsetDistance, warpDistanceThreshould,
                          LRAreaScaleXRate, backAreaScaleZRate))
    /// The rally's speed factor after `recieveCount` returns.
    float GetRallyBonusSpeed(int recieveCount) const;
    /// With `isVisibleGizmo`, outlines both players' movement areas and position blocks, as the flags below choose,
    /// once the match's table is known.
    void DrawGizmos() const;
    void DrawGizmos(const TabsinMetaDataManager& manager) const;
    void DrawMoveableAreaGizmos(const TabsinMetaDataManager& manager, int playerIndex) const;
    void DrawPositionAreaGizmos(const TabsinMetaDataManager& manager, int playerIndex) const;
    /// The closed outline pos1, pos2, pos4, pos3, lifted by `yOffset`.
    static void DrawRect(Vec3 pos1, Vec3 pos2, Vec3 pos3, Vec3 pos4, Color color, float yOffset);
    // The values are matched by position with TabsinMoveableAreaShape, and since all of them are
    // floats a wrong order would still compile. The result is a snapshot: after a change to the
    // tuning the areas have to be updated with a new one.
    TabsinMoveableAreaShape areaShape() const {
        return {xDistance, zDistance, zOffsetDistance, LRAreaScaleXRate, backAreaScaleZRate};
    }

    bool isVisibleGizmo = false, isVisibleMoveableAreaGizmo = false, isVisibleLeftAreaGizmo = false,
         isVisibleRightAreaGizmo = false, isVisibleCenterAreaGizmo = false, isVisibleBackAreaGizmo = false;
    // The tired limit lies below the sad one by default, so stamina at or under 10 is within both.
    float staminaThreshouldOnSad = 25;
    float staminaThreshouldOnTired = 10;
    float baseRallySpeed = 1;
    // The cap on the factor. With the defaults it is reached after 10 steps of 0.1, which takes 80
    // returns.
    float rallySpeedMax = 2;
    // Counted in pairs of returns, so 4 means a step every 8 returns. A value of 0 switches the
    // bonus off.
    int fireRallyBonusNumber = 4;
    float rallySpeedBonus = 0.1f;
    float xDistance = 0.33f;
    // Together with the 0.05 gap below, the default area spans from 0.05 to 0.5 behind the end
    // line.
    float zDistance = 0.45f;
    float zOffsetDistance = 0.05f;
    float warpDistanceThreshould = 0.5f;
    float LRAreaScaleXRate = 0.2f;
    // At the default depth of 0.45 the back block is 0.225 deep.
    float backAreaScaleZRate = 0.5f;
};

/// The ball, the physics of the match and the timing sign.
struct TabsinStageParameter : TabsinParameterBase {
    // The sign has two sets of values: the scale range and the grade colours for ordinary returns,
    // and a single scale and colour for a smash.
    REFLECT_RECORD(BASE(TabsinParameterBase),
                   FIELDS(ballScale, ballColliderRadius, sceneGravity, sceneBounceThreshold, receiveSignScaleOnSmash,
                          receiveSignSmashColor, receiveSignMinScale, receiveSignMaxScale, receiveSignPerfectColor,
                          receiveSignGreatColor, receiveSignGoodColor, receiveSignMissColor, baseFinalBonusTime))
    float CalcReceiveSignScale(float ratio) const { return Lerp(receiveSignMinScale, receiveSignMaxScale, 1 - ratio); }
    // Anything other than Perfect, Great or Good gets the miss colour. The smash colour does not
    // come from here.
    Color GetColor(EvaluationType evaluationType) const;

    float ballScale = 1.5f;
    float ballColliderRadius = 0.007f;
    // Negative, unlike the flights' own gravity values, which are positive by default. The two are
    // not interchangeable.
    float sceneGravity = -2.5f;
    float sceneBounceThreshold = 0.01f;
    // A fixed size that CalcReceiveSignScale does not use.
    float receiveSignScaleOnSmash = 1;
    Color receiveSignSmashColor{0, 0, 0, 1};
    // The sign shrinks as its ratio grows: it has the maximum size at 0 and the minimum at 1. With
    // the defaults, 0.5 gives 0.875. The ratio of 1 that CalcRecieveSignRatio returns outside the
    // windows therefore means the smallest sign.
    float receiveSignMinScale = 0.25f;
    float receiveSignMaxScale = 1.5f;
    Color receiveSignPerfectColor{1, 0, 0, 1};
    Color receiveSignGreatColor{1, 0.92156863f, 0.015686275f, 1};
    Color receiveSignGoodColor{0, 1, 1, 1};
    Color receiveSignMissColor{0, 0, 0, 1};
    int baseFinalBonusTime = 1500;
};

/// How one camera frames the user.
struct TabsinCameraParameterBase : TabsinParameterBase, CameraPlacementRecord {
    // Two bases are reflected, the name and the camera placement. The values set in the
    // constructor below are the common starting point of the cameras derived from this record.
    REFLECT_RECORD(BASE(TabsinParameterBase), BASE(CameraPlacementRecord))
    TabsinCameraParameterBase() {
        // Assigned in the constructor's body because these fields belong to the placement base and
        // cannot get a default initializer here.
        targetRotation = Euler(0, 180, 0);
        frontDistance = backDistance = 1;
        positionOffset = {0, 0.1f, 0};
        fovy = 50;
        nearClip = 0.1f;
    }
};

// Adds how long this camera is held, in seconds.
struct TabsinCameraPreparation1Parameter : TabsinCameraParameterBase {
    REFLECT_RECORD(BASE(TabsinCameraParameterBase), FIELDS(preparationPeformTime))
    float preparationPeformTime = 3;
};
// Adds no field; as a type and member of its own it can be placed independently of the first
// preparation camera.
struct TabsinCameraPreparation2Parameter : TabsinCameraParameterBase {
    REFLECT_RECORD(BASE(TabsinCameraParameterBase))
};
// Has the common placement values only, tuned apart from the camera used during play.
struct TabsinCameraServeParameter : TabsinCameraParameterBase {
    REFLECT_RECORD(BASE(TabsinCameraParameterBase))
};
struct TabsinCameraPlayParameter : TabsinCameraParameterBase {
    // The play camera has a rotation and an offset for either side. The default angles mirror each
    // other, 30 degrees each way about the vertical axis, and the offsets are zero.
    REFLECT_RECORD(BASE(TabsinCameraParameterBase),
                   FIELDS(eulerAtLeft, eulerAtRight, offsetPosAtLeft, offsetPosAtRight, rotateSpeed))
    Vec3 eulerAtLeft{0, -30, 0};
    Vec3 eulerAtRight{0, 30, 0};
    Vec3 offsetPosAtLeft{0};
    Vec3 offsetPosAtRight{0};
    float rotateSpeed = 0.1f;
};
// Its curve has no default here; the other fields do.
struct TabsinCameraSpecialProductionParameter : TabsinCameraParameterBase {
    REFLECT_RECORD(BASE(TabsinCameraParameterBase), FIELDS(coolDuration, duration, maxZoomDistance, blurRate, curve))
    float coolDuration = 0.5f;
    float duration = 5;
    float maxZoomDistance = -0.25f;
    float blurRate = 0.8f;
    // Filled with three keys by TabsinParameter's constructor. A record created on its own starts
    // with whatever an empty Curve holds.
    Curve curve;
};
// The waits are separate for the different announcements after a point, so one can be lengthened
// without delaying the others. All are in seconds.
struct TabsinCameraAddPointParameter : TabsinCameraParameterBase {
    REFLECT_RECORD(BASE(TabsinCameraParameterBase),
                   FIELDS(waitDurationAfterScoreBoardAnnounce, waitDurationAfterGameEndAnnounce,
                          waitDurationAfterServiceOverAnnounce, waitDurationAfterServeAndScoreBoardAnnounce,
                          cameraCrossfadeDuration))
    float waitDurationAfterScoreBoardAnnounce = 0.5f;
    float waitDurationAfterGameEndAnnounce = 0.5f;
    float waitDurationAfterServiceOverAnnounce = 0.5f;
    float waitDurationAfterServeAndScoreBoardAnnounce = 0.5f;
    float cameraCrossfadeDuration = 1;
};
// Adds the pause after the result's announcement, in seconds.
struct TabsinCameraResultParameter : TabsinCameraParameterBase {
    REFLECT_RECORD(BASE(TabsinCameraParameterBase), FIELDS(waitDurationAfterAnnounce))
    float waitDurationAfterAnnounce = 2.5f;
};

/// A computer's grade weights by level: each pair is (level 0, level 99).
struct EvaluationProbabilitySetting {
    // The pairs are blended by GetProbability and cut to whole weights.
    REFLECT_RECORD(FIELDS(perfectProbabilityMin, perfectProbabilityMax, greatProbabilityMin, greatProbabilityMax,
                          goodProbabilityMin, goodProbabilityMax, missProbabilityMin, missProbabilityMax))
    int GetProbability(EvaluationType grade, float rate) const;
    // By default Good alone has a weight, at both ends of the level range, so the level has no
    // influence until the tuning spreads the weights.
    int perfectProbabilityMin = 0, perfectProbabilityMax = 0, greatProbabilityMin = 0, greatProbabilityMax = 0,
        goodProbabilityMin = 100, goodProbabilityMax = 100, missProbabilityMin = 0, missProbabilityMax = 0;
};

/// The computer's aim by the block its opponent stands in; prepared, but the aim stays uniform.
struct DirectionSelectCondition {
    // The two pairs and the block are tuning; the chooser is built from the pairs by Initialize
    // and is left out of the reflected fields.
    REFLECT_RECORD(FIELDS(blockType, leftDirectionProbability, rightDirectionProbability))
    void Initialize(float rate);
    // Needs Initialize first, since the chooser starts without weights.
    TabsinShotDirection RandomDirection() const;
    TabsinMoveableAreaBlockType blockType = TabsinMoveableAreaBlockType::Left;
    MinMaxValue leftDirectionProbability{50, 50}, rightDirectionProbability{50, 50};
    // Keeps the weights of the last Initialize. A changed pair or another level has no effect
    // until that runs again.
    RandomWeightChoicer<TabsinShotDirection> randomWeightChoicer;
};

/// The computer's weights of the three returns in one situation.
struct ShotTypeSelectConditionBase {
    // Toss, Serve, Smash and Miss have no weight here, so the draw decides among the three
    // ordinary returns.
    REFLECT_RECORD(FIELDS(powerProbabillity, spinProbabillity, cutProbabillity))
    void Initialize(float rate);
    // Needs Initialize first. A result of None is turned into Power.
    TabsinShotType RandomShotType() const;
    // Equal weights at both ends by default, so the three returns are equally likely at any level.
    MinMaxValue powerProbabillity{50, 50}, spinProbabillity{50, 50}, cutProbabillity{50, 50};
    RandomWeightChoicer<TabsinShotType> randomWeightChoicer;
};
// Adds no field; GetShotTypeSelectCondition picks it when the incoming shot is a miss shot,
// whatever the position and the stamina.
struct ShotTypeSelectConditionByMissShot : ShotTypeSelectConditionBase {
    REFLECT_RECORD(BASE(ShotTypeSelectConditionBase))
};
// The extra fields describe the situation a condition is meant for. TabsinAIParameter's
// constructor sets them, and the selection itself does not read them.
struct ShotTypeSelectConditionByPositionAndStamina : ShotTypeSelectConditionBase {
    REFLECT_RECORD(BASE(ShotTypeSelectConditionBase), FIELDS(isStaminaHigh, blockType1, blockType2))
    bool isStaminaHigh = true;
    // Two blocks, because the side conditions cover both left and right. The centre and back
    // conditions hold the same block twice.
    TabsinMoveableAreaBlockType blockType1 = TabsinMoveableAreaBlockType::Left;
    TabsinMoveableAreaBlockType blockType2 = TabsinMoveableAreaBlockType::Right;
};

/// One character's play as the computer. Pairs are read at the level's rate, level / 99.
struct TabsinAIParameter : TabsinParameterBase {
    // Two steps prepare the record: Setup builds the power table, and InitializeConditions fills
    // the draws for a level. Neither result is reflected.
    REFLECT_RECORD(BASE(TabsinParameterBase),
                   FIELDS(speedMultiMinMaxValue, speedMultiMinMaxValueOnSP, staminaMultiMinMaxValue,
                          spIncrementMultiMinMaxValue, swingProbabilityOnReverseSide, serveTossStartDelay,
                          serveProbabilitySetting, shotStunDuration, recieveProbabilitySetting, perfectPowerMinMaxValue,
                          greatPowerMinMaxValue, goodPowerMinMaxValue, missPowerMinMaxValue, threshouldOnMyStamina,
                          threshouldOnOpponentStamina, threshouldOnDiffPoint, threshouldOnTime,
                          probabilityOnMyStaminaCondition, probabilityOnOpponentStaminaCondition,
                          probabilityOnPointDiffCondition, probabilityOnTimeCondition, selectConditionByLeft,
                          selectConditionByRight, selectConditionByCenter, selectConditionByBack, swingProbabilityMin,
                          swingProbabilityMax, swingRallyThresholdCount, swingProbabilitiyOnEnemySmash,
                          staminaThreshouldOnChoiceShotType, selectConditionOnSideAndStaminaHigh,
                          selectConditionOnSideAndStaminaLow, selectConditionOnCenterAndStaminaHigh,
                          selectConditionOnCenterAndStaminaLow, selectConditionOnBackAndStaminaHigh,
                          selectConditionOnBackAndStaminaLow, selectConditionByMissShot))
    TabsinAIParameter();
    void Setup();
    // Depends on Setup; without it every grade gets a range of 0 to 0.
    MinMaxValue GetPowerRange(EvaluationType grade) const;
    /// The shot-type weights for the opponent's block and stamina and the incoming shot.
    const ShotTypeSelectConditionBase& GetShotTypeSelectCondition(TabsinMoveableAreaBlockType blockType,
                                                                  float targetStaminaAmount,
                                                                  TabsinShotType enemyShotType) const;
    // Has to run before a direction or a shot type is drawn, and again when the level changes. The
    // rate is the level's, from 0 to 1.
    void InitializeConditions(float rate);

    // The second value belongs to the highest level and may be the smaller one: the stamina factor
    // falls from 1 at level 0 to 0.5 at level 99, while the speed factor rises from 1 to 1.5.
    MinMaxValue speedMultiMinMaxValue{1, 1.5f}, speedMultiMinMaxValueOnSP{1, 1.5f}, staminaMultiMinMaxValue{1, 0.5f},
        spIncrementMultiMinMaxValue{1, 1.5f};
    int swingProbabilityOnReverseSide = 5;
    MinMaxValue serveTossStartDelay{2, 2};
    // Serving and receiving have separate grade weights, so a character can be strong in one and
    // weak in the other.
    EvaluationProbabilitySetting serveProbabilitySetting;
    MinMaxValue shotStunDuration{0.2f, 0.2f};
    EvaluationProbabilitySetting recieveProbabilitySetting;
    // The default ranges join end to end and divide 0 to 100 among the four grades, with the
    // better grade on top. Setup copies them, so call it again after a change.
    MinMaxValue perfectPowerMinMaxValue{80, 100}, greatPowerMinMaxValue{60, 80}, goodPowerMinMaxValue{40, 60},
        missPowerMinMaxValue{0, 40};
    int threshouldOnMyStamina = 50, threshouldOnOpponentStamina = 50, threshouldOnDiffPoint = 2;
    float threshouldOnTime = 5;
    // Of the four conditions, the time condition is the one with a chance other than 0 by default.
    int probabilityOnMyStaminaCondition = 0, probabilityOnOpponentStaminaCondition = 0,
        probabilityOnPointDiffCondition = 0, probabilityOnTimeCondition = 100;
    DirectionSelectCondition selectConditionByLeft, selectConditionByRight, selectConditionByCenter,
        selectConditionByBack;
    // Two pairs that are both read by level, so Min and Max do not stand for the lowest and
    // highest level. By default they give 50 and 100 at level 0, and 0 and 50 at level 99.
    MinMaxValue swingProbabilityMin{50, 0}, swingProbabilityMax{100, 50};
    int swingRallyThresholdCount = 5;
    // Falls with the level, from 75 at level 0 to 0 at level 99.
    MinMaxValue swingProbabilitiyOnEnemySmash{75, 0};
    // Compared with the opponent's stamina, and the limit itself counts as low: exactly 50 is
    // treated like 20.
    float staminaThreshouldOnChoiceShotType = 50;
    // Three positions times two stamina states. Left and right share the side pair.
    ShotTypeSelectConditionByPositionAndStamina selectConditionOnSideAndStaminaHigh, selectConditionOnSideAndStaminaLow,
        selectConditionOnCenterAndStaminaHigh, selectConditionOnCenterAndStaminaLow,
        selectConditionOnBackAndStaminaHigh, selectConditionOnBackAndStaminaLow;
    ShotTypeSelectConditionByMissShot selectConditionByMissShot;

private:
    // Holds copies of the ranges instead of pointers, so a copied AI record keeps a working table,
    // unlike a copied character record.
    std::map<EvaluationType, MinMaxValue> m_PowerTable;
};

/// The table-tennis tuning, "Parameter/Tabsin/TabsinParameter". Lengths are world units, times seconds. A
/// character is found by the lower-case name of its id; one without an entry plays on the defaults.
class TabsinParameter : public SportsParameterBase {
    // The two default records are not listed, so loaded tuning does not reach them and they keep
    // the values written in this header.
    REFLECT(TabsinParameter, SportsParameterBase,
            FIELDS(cameraPreparation1Parameter, cameraPreparation2Parameter, cameraServeParameter, cameraPlayParameter,
                   cameraSpecialProductionParameter, cameraAddPointParameter, cameraResultParameter, stageParameter,
                   orbitParameter, characterGeneralParameter, characterParameters, aiParameters))

public:
    // Also used for the asset request that is declared during static initialization, which is why
    // it is a compile-time constant.
    static constexpr std::string_view PATH = "Parameter/Tabsin/TabsinParameter";

    // Creates named entries for five characters in both lists and the special camera's curve, so
    // those are present before tuning is applied.
    TabsinParameter();
    // Builds the characters' tables. Call it after the lists are filled and before a stroke or
    // motion is looked up; until then the listed characters get the fallback setting and a speed
    // of 1.
    void Initialize();
    // The result is a reference into characterParameters or to the default. It carries usable
    // tables only after Initialize, except for the default, whose tables the constructor builds.
    const TabsinCharacterParameter& GetCharacterParameter(CharacterAlias::Id characterId) const;
    // The returned record has its power table but not necessarily its weighted draws.
    // InitializeConditions is not const, so a caller needs a copy or access to the list to prepare
    // them.
    const TabsinAIParameter& GetAIParameter(CharacterAlias::Id characterId) const;

    TabsinCameraPreparation1Parameter cameraPreparation1Parameter;
    TabsinCameraPreparation2Parameter cameraPreparation2Parameter;
    TabsinCameraServeParameter cameraServeParameter;
    TabsinCameraPlayParameter cameraPlayParameter;
    TabsinCameraSpecialProductionParameter cameraSpecialProductionParameter;
    TabsinCameraAddPointParameter cameraAddPointParameter;
    TabsinCameraResultParameter cameraResultParameter;
    TabsinStageParameter stageParameter;
    TabsinOrbitParameter orbitParameter;
    TabsinCharacterGeneralParameter characterGeneralParameter;
    // Adding or removing entries can move the others, which breaks the pointers in their tables
    // and any reference a getter has returned. Run Initialize again after such a change.
    std::vector<TabsinCharacterParameter> characterParameters;
    std::vector<TabsinAIParameter> aiParameters;

protected:
    // Prepares the AI entries only. The character entries wait for Initialize, which has to be
    // called separately.
    void OnCreate() override;

private:
    // Used for ids without an entry. Its name stays empty, because it is returned directly and not
    // found by a search.
    TabsinCharacterParameter m_DefaultCharacter;
    TabsinAIParameter m_DefaultAI;
};

}  // namespace App::Sports::Tabsin

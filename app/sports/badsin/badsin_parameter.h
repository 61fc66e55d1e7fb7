/*
 * Gathers the numbers that shape a badminton match into one reflected object, grouped in nested
 * records, with queries that turn them into speeds, times, ranges and random choices. OnCreate
 * sets the object up from a single path, and OnCheck pads the tables before anything indexes them.
 * Per-character rows are found through the roster, flights through the orbit kind, and the
 * computer's values through its AI level. The queries are const and change nothing, so the match's
 * systems can share one instance. The stored units differ from those the queries return, so a
 * field read directly has to be converted by its reader.
 */
#pragma once

#include "app/sports/badsin/badsin_constants.h"
#include "app/sports/common/camera/camera_record.h"
#include "app/sports/common/shuttle/badsin_math.h"
#include "app/sports/common/sports_parameter_base.h"

namespace Fwk {
class InputOrganizer;
}

namespace App::Sports::Badsin {

/// The badminton tuning, "Parameter/Badsin/BadsinParameter". Lengths marked "tenths" are tenths of a world unit and
/// are used times 0.1; times are seconds, angles degrees, rates in % where so marked.
class BadsinParameter : public SportsParameterBase {
public:
    // Pacing of a rally and the cheering that accompanies it.
    struct Sequence {
        // Reflection goes by this list, here and in the records below: a member added without
        // being named in FIELDS is not part of the reflected record.
        REFLECT_RECORD(FIELDS(ServeInterval, CheerSeVolumeOnPlaying, CheerSeVolumeFadingTime))

        /// The wait before a serve is allowed.
        float ServeInterval = 1;
        float CheerSeVolumeOnPlaying = 0.3f;
        float CheerSeVolumeFadingTime = 0.5f;
    };

    // Thresholds of the touch gestures, and the limits by which a flick is turned into a shot
    // direction. ApplyGestures passes on what the touch input needs; the others are read from
    // here.
    struct Input {
        REFLECT_RECORD(FIELDS(SwipeMinLength, SwipeMaxLength, FlickMinLength0, FlickMinLength1, FlickTime0, FlickTime1,
                              DirectionalShotEnableNormalizedThresholdX, LimitAngleOnOutReceive, LimitFlickAngle,
                              FlickShotLRAdjustRate))

        /// Pixels.
        float SwipeMinLength = 30;
        float SwipeMaxLength = 50;
        // The digit at the end is the flick level: FlickMinLength0 belongs with FlickTime0, and
        // FlickMinLength1 with FlickTime1.
        float FlickMinLength0 = 30;
        float FlickMinLength1 = 30;
        float FlickTime0 = 0.2f;
        float FlickTime1 = 0.2f;
        /// The sideways share of a flick above which a shot goes left or right.
        float DirectionalShotEnableNormalizedThresholdX = 0.3f;
        /// Full width of the cone of a computer's shot out of the court from a side strip.
        float LimitAngleOnOutReceive = 30;
        /// The flick angle from straight at which the user's shot reaches the side target.
        float LimitFlickAngle = 45;
        float FlickShotLRAdjustRate = 0.1f;

        /// Hands the flick and swipe thresholds to the touch input: two flick levels, near and far.
        void ApplyGestures(Fwk::InputOrganizer& input) const;
    };

    /// Nine aim points in the order direction + 3 × distance; offsets and radii in tenths.
    struct ReceivePoint {
        // The two lists are parallel: entry 5 of Radiuses belongs to entry 5 of Offsets.
        REFLECT_RECORD(FIELDS(Offsets, Radiuses))

        static constexpr size_t Count = 9;

        // Starts at full length, so even an object that was never loaded can be indexed from 0 to
        // 8.
        std::vector<Vec3> Offsets = std::vector<Vec3>(Count);
        std::vector<float> Radiuses = std::vector<float>(Count);
    };

    // Shares that divide up the court, and one aim grid for each situation in which a target is
    // chosen. The four grids have the same layout, so an index from GetReceivePointIndex fits each
    // of them.
    struct Court {
        REFLECT_RECORD(FIELDS(MissShotAreaRate, OutShotAreaRate, OutShotLandingXRate, SmashAreaRate,
                              LeftServeReceiveSettings, CourtReceiveSettings, MissReceiveSettings,
                              SmashReceiveSettings))

        float MissShotAreaRate = 0.3f;
        float OutShotAreaRate = 0.4f;
        float OutShotLandingXRate = 0.98f;
        float SmashAreaRate = 0.3f;
        ReceivePoint LeftServeReceiveSettings;
        ReceivePoint CourtReceiveSettings;
        ReceivePoint MissReceiveSettings;
        ReceivePoint SmashReceiveSettings;
    };

    // The target and the cap belong together: OnCheck wants the target above 0 and not above the
    // cap. With 11 and 30, a game tied at 10 goes on until someone leads by two or reaches 30.
    struct Rule {
        REFLECT_RECORD(FIELDS(PointForWin, PointForEnd))

        int PointForWin = 11;
        /// The cap: the score that ends a game whatever the lead.
        int PointForEnd = 30;
    };

    /// The ranking score's amounts.
    struct Score {
        // These mirror BadsinRankingScore::Amounts field by field, so an amount added to one needs
        // a counterpart in the other. With the defaults of 0, no condition adds to the score.
        REFLECT_RECORD(FIELDS(PointDelta, Shot, ShotJust, Smash, SmashJust, SpSmash, ReceivedSmash, ReceivedSpSmash,
                              Streak, LoveGame, PlayTimeMax, SubPlayTimePerSecond))

        int PointDelta = 0;
        int Shot = 0;
        // Replaces Shot when the shot was a just one and is not added to it; SmashJust does the
        // same for Smash.
        int ShotJust = 0;
        int Smash = 0;
        int SmashJust = 0;
        int SpSmash = 0;
        int ReceivedSmash = 0;
        int ReceivedSpSmash = 0;
        // Multiplied by the condition's argument, so the bonus grows with the streak: an amount of
        // 10 and an argument of 3 give 30.
        int Streak = 0;
        int LoveGame = 0;
        // The bonus for a match of 0 seconds. SubPlayTimePerSecond is taken off for each second,
        // and the result stops at 0, so a long match costs nothing beyond the bonus.
        int PlayTimeMax = 0;
        int SubPlayTimePerSecond = 0;
    };

    /// A receive zone in tenths: a cylinder at the player, or for the smash a disc above the jump's racket point.
    struct ReceiveRangeSettings {
        REFLECT_RECORD(FIELDS(radius, height, offset))

        float radius = 1;
        float height = 2;
        Vec3 offset{0};
    };
    using ReceiveRanges = std::vector<ReceiveRangeSettings>;

    // What applies to whoever holds the racket: movement, stun, jumps, gauges and receive zones.
    // Fields ending in Base are the value at ability 0, and those ending in CollectionScale are
    // the change for each ability point. The few differences between characters sit in fields with
    // a suffix, or in CharacterUniqueParameter.
    struct Player {
        REFLECT_RECORD(FIELDS(MoveForwardSpeedBase, MoveForwardSpeedCollectionScale, MoveBackSpeedBase,
                              MoveBackSpeedCollectionScale, MoveSideSpeedBase, MoveSideSpeedCollectionScale,
                              MoveFinalScaleCurve, ShotStunSecondBase, ShotStunCollectionScale, JumpTimeOnMaxHeight,
                              JumpTimeOnMaxHeightVor, ForceJumpTimeOnMaxHeight, ForceJumpTimeOnMaxHeightVor,
                              SmashReceivableInterval, SpGaugeMaxAmount, NeckSpeed, MoveAnimationChatteringThreshold,
                              NearReceiveContinuousPressTime, MiddleReceiveContinuousPressTime, MoveSpeedScaleOnExhaust,
                              AddBoostDashGaugeAmount, SpendBoostDashGaugeAmount, TimeScaleOnBoostDash,
                              BoostDashBlurRatio, BoostDashTargetSaturation, BoostDashSaturationTime,
                              ReceiveRangeSettingsForTav, ReceiveRangeSettingsForLisse, ReceiveRangeSettingsForJex,
                              ReceiveRangeSettingsForKrn, ReceiveRangeSettingsForVor, ChargeTimerMax, MoveStopDistance,
                              PromptDistance, PromptEffectNpcScale))

        /// Units a second at ability 0, and added for each point of `Speed`.
        float MoveForwardSpeedBase = 0.2f;
        // With the defaults, Speed 1 moves at 0.205 units a second and Speed 100 at 0.7.
        float MoveForwardSpeedCollectionScale = 0.005f;
        float MoveBackSpeedBase = 0.2f;
        float MoveBackSpeedCollectionScale = 0.005f;
        // The sideways speed has no left and right variants; CalculateMoveVelocity takes the sign
        // from the pad.
        float MoveSideSpeedBase = 0.2f;
        float MoveSideSpeedCollectionScale = 0.005f;
        /// Speed factor by the pad's deflection.
        Curve MoveFinalScaleCurve = Curve::Linear(0, 0, 1, 1);
        // The pause after a shot. Unlike the speeds, its scale is subtracted, so a higher Dash
        // shortens it.
        float ShotStunSecondBase = 0.1f;
        float ShotStunCollectionScale = 0.01f;
        float JumpTimeOnMaxHeight = 1;
        // Applies to Vorlune in place of the field above. OnCheck wants all four jump times above
        // 0, since they are used as divisors.
        float JumpTimeOnMaxHeightVor = 0.5f;
        float ForceJumpTimeOnMaxHeight = 0.3f;
        float ForceJumpTimeOnMaxHeightVor = 0.3f;
        /// The largest slack before the latest start of a smash jump.
        float SmashReceivableInterval = 0.5f;
        // The special gauge is counted in points, whereas the boost gauge works in shares. At the
        // default gain of about 1 a shot, filling it takes on the order of a hundred shots.
        float SpGaugeMaxAmount = 100;
        float NeckSpeed = 3;
        float MoveAnimationChatteringThreshold = 0.1f;
        float NearReceiveContinuousPressTime = 0.1f;
        float MiddleReceiveContinuousPressTime = 0.4f;
        float MoveSpeedScaleOnExhaust = 0.5f;
        /// Shares of the gauge a second.
        float AddBoostDashGaugeAmount = 0.01f;
        // With the defaults a full gauge lasts about 33 seconds of dashing and takes 100 seconds
        // to refill, before the character's own amounts are added.
        float SpendBoostDashGaugeAmount = 0.03f;
        // A factor on time, so 0.2 means a fifth of normal speed; OnCheck wants it above 0.
        float TimeScaleOnBoostDash = 0.2f;
        float BoostDashBlurRatio = 0.6f;
        float BoostDashTargetSaturation = 0.5f;
        float BoostDashSaturationTime = 0.5f;
        /// Five zones each, indexed by `BadsinReceiveRange`.
        ReceiveRanges ReceiveRangeSettingsForTav = ReceiveRanges(RECEIVE_RANGE_COUNT);
        // RangesOf picks the list by character, and whoever has no list of his own uses Tav's. The
        // five lists must stay equally long, because GetReceiveRangeSettings refuses a range that
        // one of them lacks.
        ReceiveRanges ReceiveRangeSettingsForLisse = ReceiveRanges(RECEIVE_RANGE_COUNT);
        ReceiveRanges ReceiveRangeSettingsForJex = ReceiveRanges(RECEIVE_RANGE_COUNT);
        ReceiveRanges ReceiveRangeSettingsForKrn = ReceiveRanges(RECEIVE_RANGE_COUNT);
        ReceiveRanges ReceiveRangeSettingsForVor = ReceiveRanges(RECEIVE_RANGE_COUNT);
        float ChargeTimerMax = 0.1f;
        /// Tenths.
        float MoveStopDistance = 0.5f;
        float PromptDistance = 1;
        float PromptEffectNpcScale = 0.5f;
    };

    /// The computer's tuning: each quantity at AI level 0 (`Min`), at 99 (`Max`), and the curve between. Delays in
    /// seconds, radii in tenths, rates in per cent, angles in degrees, path points as shares, the boost threshold as
    /// a share of the gauge.
    struct Npc {
        // The last part of a name gives the AI level, not the size: FollowMaxDelayTimeMin is the
        // upper delay of a level 0 computer. The macro in the source file builds the names from
        // this pattern, so renaming a field breaks the accessor.
        REFLECT_RECORD(FIELDS(
            FollowMinDelayTimeMin, FollowMinDelayTimeMax, FollowMinDelayTimeCurve, FollowMaxDelayTimeMin,
            FollowMaxDelayTimeMax, FollowMaxDelayTimeCurve, HomeOutRadiusMin, HomeOutRadiusMax, HomeOutRadiusCurve,
            HomeInRadiusMin, HomeInRadiusMax, HomeInRadiusCurve, ReceiveMinRadiusFromAimPointMin,
            ReceiveMinRadiusFromAimPointMax, ReceiveMinRadiusFromAimPointCurve, ReceiveMaxRadiusFromAimPointMin,
            ReceiveMaxRadiusFromAimPointMax, ReceiveMaxRadiusFromAimPointCurve, BestReceiveRateMin, BestReceiveRateMax,
            BestReceiveRateCurve, MissReceiveRateMin, MissReceiveRateMax, MissReceiveRateCurve, SmashRateMin,
            SmashRateMax, SmashRateCurve, ReceiveToOutRateMin, ReceiveToOutRateMax, ReceiveToOutRateCurve,
            ReceiveHonestyRateMin, ReceiveHonestyRateMax, ReceiveHonestyRateCurve, MoveSwingMinAngleMin,
            MoveSwingMinAngleMax, MoveSwingMinAngleCurve, MoveSwingMaxAngleMin, MoveSwingMaxAngleMax,
            MoveSwingMaxAngleCurve, MoveSwingPointMinRateMin, MoveSwingPointMinRateMax, MoveSwingPointMinRateCurve,
            MoveSwingPointMaxRateMin, MoveSwingPointMaxRateMax, MoveSwingPointMaxRateCurve, MoveSwingIgnoreLengthMin,
            MoveSwingIgnoreLengthMax, MoveSwingIgnoreLengthCurve, SpSmashReceivableRateMin, SpSmashReceivableRateMax,
            SpSmashReceivableRateCurve, BoostDashExecuteRateMin, BoostDashExecuteRateMax, BoostDashExecuteRateCurve,
            BoostDashGaugeThresholdRateMin, BoostDashGaugeThresholdRateMax, BoostDashGaugeThresholdRateCurve))

        float FollowMinDelayTimeMin = 0;
        // With the straight default curve, the value at a middle level lies about halfway between
        // the two ends.
        float FollowMinDelayTimeMax = 1;
        Curve FollowMinDelayTimeCurve = Curve::Linear(0, 0, 1, 1);
        float FollowMaxDelayTimeMin = 0.1f;
        float FollowMaxDelayTimeMax = 0.1f;
        Curve FollowMaxDelayTimeCurve = Curve::Linear(0, 0, 1, 1);
        // Falls as the level rises: 0.6 world units at level 0, 0.2 at level 99.
        float HomeOutRadiusMin = 6;
        float HomeOutRadiusMax = 2;
        Curve HomeOutRadiusCurve = Curve::Linear(0, 0, 1, 1);
        float HomeInRadiusMin = 0;
        float HomeInRadiusMax = 0.5f;
        Curve HomeInRadiusCurve = Curve::Linear(0, 0, 1, 1);
        // The two radii around the aim point are 0 by default at every level, which leaves no
        // spread.
        float ReceiveMinRadiusFromAimPointMin = 0;
        float ReceiveMinRadiusFromAimPointMax = 0;
        Curve ReceiveMinRadiusFromAimPointCurve = Curve::Linear(0, 0, 1, 1);
        float ReceiveMaxRadiusFromAimPointMin = 0;
        float ReceiveMaxRadiusFromAimPointMax = 0;
        Curve ReceiveMaxRadiusFromAimPointCurve = Curve::Linear(0, 0, 1, 1);
        // Best and Miss are judged with one roll in SelectNpcReceiveRange. What the two leave of
        // the 100 per cent goes to Default, so they are best tuned together.
        float BestReceiveRateMin = 0;
        float BestReceiveRateMax = 100;
        Curve BestReceiveRateCurve = Curve::Linear(0, 0, 1, 1);
        // Runs against the best rate: with these defaults a level 0 computer misses on practically
        // every roll, and a level 99 one does not miss.
        float MissReceiveRateMin = 100;
        float MissReceiveRateMax = 0;
        Curve MissReceiveRateCurve = Curve::Linear(0, 0, 1, 1);
        float SmashRateMin = 0;
        float SmashRateMax = 100;
        Curve SmashRateCurve = Curve::Linear(0, 0, 1, 1);
        // Like the honesty rate below, it falls from 100 to 0, so the lowest level is certain to
        // choose it and the highest practically never does.
        float ReceiveToOutRateMin = 100;
        float ReceiveToOutRateMax = 0;
        Curve ReceiveToOutRateCurve = Curve::Linear(0, 0, 1, 1);
        float ReceiveHonestyRateMin = 100;
        float ReceiveHonestyRateMax = 0;
        Curve ReceiveHonestyRateCurve = Curve::Linear(0, 0, 1, 1);
        // The swing angles come in a lower and an upper one, each with values for both ends of the
        // level scale; all are 0 by default.
        float MoveSwingMinAngleMin = 0;
        float MoveSwingMinAngleMax = 0;
        Curve MoveSwingMinAngleCurve = Curve::Linear(0, 0, 1, 1);
        float MoveSwingMaxAngleMin = 0;
        float MoveSwingMaxAngleMax = 0;
        Curve MoveSwingMaxAngleCurve = Curve::Linear(0, 0, 1, 1);
        // Shares of the path, although the names say Rate as the percentages do; they must not be
        // written as 0 to 100.
        float MoveSwingPointMinRateMin = 0;
        float MoveSwingPointMinRateMax = 0;
        Curve MoveSwingPointMinRateCurve = Curve::Linear(0, 0, 1, 1);
        float MoveSwingPointMaxRateMin = 0;
        float MoveSwingPointMaxRateMax = 0;
        Curve MoveSwingPointMaxRateCurve = Curve::Linear(0, 0, 1, 1);
        float MoveSwingIgnoreLengthMin = 0;
        float MoveSwingIgnoreLengthMax = 0;
        Curve MoveSwingIgnoreLengthCurve = Curve::Linear(0, 0, 1, 1);
        // In per cent. At 0 for both ends, the defaults give the computer practically no chance at
        // a special smash.
        float SpSmashReceivableRateMin = 0;
        float SpSmashReceivableRateMax = 0;
        Curve SpSmashReceivableRateCurve = Curve::Linear(0, 0, 1, 1);
        // Works together with the threshold below. At level 0 the gauge must hold half before a
        // dash is considered, and then the chance is 50 per cent; at level 99 a tenth is enough
        // and the dash is certain.
        float BoostDashExecuteRateMin = 50;
        float BoostDashExecuteRateMax = 100;
        Curve BoostDashExecuteRateCurve = Curve::Linear(0, 0, 1, 1);
        // Compared directly with the gauge's share, so it lies between 0 and 1, unlike the execute
        // rate in per cent.
        float BoostDashGaugeThresholdRateMin = 0.5f;
        float BoostDashGaugeThresholdRateMax = 0.1f;
        Curve BoostDashGaugeThresholdRateCurve = Curve::Linear(0, 0, 1, 1);
    };

    /// The framing of one shot of the match; the extra fields of each section follow. A section that blends into its
    /// shot says for how long in `InterpolateTime`.
    struct CameraBase : CameraRecord {
        // Names CameraRecord as its base, so the shared framing fields are reflected with every
        // camera section that derives from this one.
        REFLECT_RECORD(BASE(CameraRecord))

        CameraBase() : CameraBase(0.0f) {}
        // Fills the CameraRecord by position, so the values must follow the order of its members.
        // The blend time comes last and is the one value that a derived section passes in.
        explicit CameraBase(float interpolateTime)
            : CameraRecord{4, 0.65f, {0, 0.1f, 0}, {0, 0.1f, 0}, {0, -130, 0}, 90, 0.09f, 1000, interpolateTime} {}
    };

    // Keeps the blend time of 0 from the default constructor, so the shot begins without a blend
    // unless the tuning says otherwise.
    struct CameraEnterRivalStart : CameraBase {
        REFLECT_RECORD(BASE(CameraBase), FIELDS(PrepareTime))

        float PrepareTime = 0.5f;
    };

    // Follows on from the start shot and blends into its framing for half a second by default.
    struct CameraEnterRivalEnd : CameraBase {
        REFLECT_RECORD(BASE(CameraBase), FIELDS(PostTime, CrossFadeTime))

        CameraEnterRivalEnd() : CameraBase(0.5f) {}

        float PostTime = 0.5f;
        float CrossFadeTime = 0.3f;
    };

    // One type for both service sides; the two instances at the end of the class hold the framing
    // for right and left.
    struct CameraServe : CameraBase {
        REFLECT_RECORD(BASE(CameraBase), FIELDS(PrepareTime))

        float PrepareTime = 0.5f;
    };

    // The camera of the rally itself. It has the longest default blend of these sections, 1
    // second, and carries the settings for following play and for the blur on shots.
    struct CameraPlay : CameraBase {
        REFLECT_RECORD(BASE(CameraBase),
                       FIELDS(SmoothTime, RadiusOffset, MaxDistance, MinDistance, FollowRival, FollowShuttle,
                              FollowShuttleThresholdRateX, FollowShuttleThresholdRateY, BlurOnDefault, BlurOnBest,
                              BlurOnSmash, BlurOnSpSmash, BlurTime, BlurRate))

        CameraPlay() : CameraBase(1) {
            // Set in the constructor body because the base constructor has already filled in the
            // common framing; these three replace it for play.
            BackDistance = 0.6f;
            AtOffset = Vec3(0);
            PositionAngle = {0, -120, 0};
        }

        float SmoothTime = 0.15f;
        /// Tenths, like the two distances.
        float RadiusOffset = 0;
        // At the defaults the camera distance has limits of 0.5 and 1 world unit.
        float MaxDistance = 10;
        float MinDistance = 5;
        bool FollowRival = true;
        bool FollowShuttle = true;
        // One share for each screen axis, so sideways and vertical following can be tuned apart.
        float FollowShuttleThresholdRateX = 0.5f;
        float FollowShuttleThresholdRateY = 0.5f;
        // One switch for each class of shot. By default the ordinary and the best shots leave the
        // picture sharp, and the two smashes blur it.
        bool BlurOnDefault = false;
        bool BlurOnBest = false;
        bool BlurOnSmash = true;
        bool BlurOnSpSmash = true;
        float BlurTime = 0.3f;
        float BlurRate = 0.65f;
    };

    // No blend by default, whereas the end of the smash takes half a second, so the cut in is hard
    // and the way back is soft.
    struct CameraSmashStart : CameraBase {
        REFLECT_RECORD(BASE(CameraBase))
    };

    struct CameraSmashEnd : CameraBase {
        REFLECT_RECORD(BASE(CameraBase))

        CameraSmashEnd() : CameraBase(0.5f) {}
    };

    // Has a time before and a time after the shot, like the two rival sections taken together.
    struct CameraResultAppeal : CameraBase {
        REFLECT_RECORD(BASE(CameraBase), FIELDS(PrepareTime, PostTime))

        float PrepareTime = 0.5f;
        float PostTime = 0.5f;
    };

    /// The trail of one kind of shot.
    struct ShuttleShotVisualParameter {
        // One such record is looked up for each shot, by orbit, flick and timing. Rows that the
        // tuning lacks are padded with these defaults, so an incomplete table still gives a
        // visible white trail and not an empty one.
        REFLECT_RECORD(FIELDS(TrailName, TrailFadeoutTime, TrailVertexDistance, TrailWidthScale, EnableTrailDisappear,
                              TrailDisappearStartRate, TrailDisappearTime, TrailShakeWidth, TrailShakeAngularSpeed,
                              TrailShakeRandomRadius, TrailShakeRandomNumberScale, TrailAppendEffectScale))

        std::string TrailName = "ITEMWHITE";
        float TrailFadeoutTime = 0.4f;
        float TrailVertexDistance = 0.001f;
        float TrailWidthScale = 1.5f;
        bool EnableTrailDisappear = false;
        // This and the time below matter when EnableTrailDisappear is on; it is off by default.
        // The value is a share, not seconds.
        float TrailDisappearStartRate = 0.8f;
        float TrailDisappearTime = 0.3f;
        float TrailShakeWidth = 4;
        float TrailShakeAngularSpeed = 30;
        int TrailShakeRandomRadius = 5;
        float TrailShakeRandomNumberScale = 0.03f;
        float TrailAppendEffectScale = 1;
    };

    // Everything drawn for the shuttle: trails by kind of shot, the timing ring, the landing mark
    // and the shadow. The trails are a table, while the rest is shared by all shots.
    struct ShuttleVisual {
        REFLECT_RECORD(FIELDS(settings, TimingEffectColorBest, TimingEffectColorSmash, TimingEffectScaleBest,
                              TimingEffectScaleSmash, TimingScaleCurve, TimingScaleCurveSmash, ReceivableColor,
                              LandedEffectScale, VelocityScaleForVor, ShadowBaseScale, ShadowScaleAtReferenceHeight,
                              ShadowBaseAlpha, ShadowAlphaAtReferenceHeight, ShadowReferenceHeight))

        static constexpr size_t Count = 10;

        /// Indexed by `BadsinShotInteraction`.
        std::vector<ShuttleShotVisualParameter> settings = std::vector<ShuttleShotVisualParameter>(Count);
        Color TimingEffectColorBest{1, 0, 0, 1};
        Color TimingEffectColorSmash{1, 0, 0, 1};
        float TimingEffectScaleBest = 1;
        float TimingEffectScaleSmash = 1;
        // Runs from 1 down to 0, the opposite of the other default curves here, so the timing
        // effect shrinks towards its moment.
        Curve TimingScaleCurve = Curve::Linear(0, 1, 1, 0);
        Curve TimingScaleCurveSmash = Curve::Linear(0, 1, 1, 0);
        Gradient ReceivableColor;
        float LandedEffectScale = 1;
        float VelocityScaleForVor = 1.5f;
        // The scale at height 0. With the value at the reference height it defines a line, which
        // is continued above that height until it reaches 0.
        float ShadowBaseScale = 0.5f;
        float ShadowScaleAtReferenceHeight = 0.1f;
        // Alpha has a line of its own over the same reference height, so it can run out earlier
        // than the scale: with the defaults at about 1.11 units against 1.25.
        float ShadowBaseAlpha = 1;
        float ShadowAlphaAtReferenceHeight = 0.1f;
        /// Tenths.
        float ShadowReferenceHeight = 10;
    };

    /// The rally's speed-up: flights shrink by `RallySpeedUpTimeRate` a shot, from `BaseTimeRate` down to
    /// `BaseTimeRateMax`.
    struct OrbitCommonSettings {
        REFLECT_RECORD(FIELDS(RallySpeedUpTimeRate, BaseTimeRateMax, BaseTimeRate))

        float RallySpeedUpTimeRate = 0.05f;
        // A floor despite its name, since the factor gets smaller as the rally gets faster. With
        // the defaults there are ten steps of 0.05 between 1.2 and 0.7.
        float BaseTimeRateMax = 0.7f;
        float BaseTimeRate = 1.2f;
    };

    /// One kind of flight. On the curve the tangents grow with the level distance: the start one is
    /// (`StartVelocity.x` level, `StartVelocity.y` up) and the end one (`EndVelocity.y` level, `EndVelocity.y` up).
    struct OrbitSettings {
        // Every kind of flight has these fields, including the special ones, which derive from
        // this record. That lets the shot speed and the gauge gain be worked out without knowing
        // the kind.
        REFLECT_RECORD(FIELDS(BaseSpeed, SpeedCollectionScale, BestSpeedCollectionScale, StartVelocity, EndVelocity,
                              ProgressCurve, FrictionForceOnLanded, FrictionOptionalForceOnLanded,
                              PhysicMaterialFriction, PhysicMaterialBounciness, SpGaugeAddAmountBase,
                              SpGaugeAddAmountCollectionScale))

        /// Tenths a second at ability 0, and added for each point of `Power`.
        float BaseSpeed = 10;
        // Small against the base: with the defaults, going from Power 1 to Power 100 raises the
        // speed from 10.01 to 11.
        float SpeedCollectionScale = 0.01f;
        /// Not above 0 counts as 1.
        float BestSpeedCollectionScale = 1.1f;
        Vec2 StartVelocity{0, 1};
        Vec2 EndVelocity{0, -1};
        Curve ProgressCurve = Curve::Linear(0, 0, 1, 1);
        float FrictionForceOnLanded = 60;
        Vec3 FrictionOptionalForceOnLanded{0};
        float PhysicMaterialFriction = 0.3f;
        float PhysicMaterialBounciness = 0;
        // Points for the special gauge for one shot of this kind. With the defaults, Technique 100
        // gains 1 + 0.005 × 100 = 1.5.
        float SpGaugeAddAmountBase = 1;
        float SpGaugeAddAmountCollectionScale = 0.005f;
    };

    // Adds to the common flight what this kind alone needs. FindOrbitSettings returns just the
    // common part, so code that wants LandingZOffset has to read homingOrbitSettings directly.
    struct HomingOrbitSettings : OrbitSettings {
        REFLECT_RECORD(BASE(OrbitSettings), FIELDS(LandingZOffset))

        float LandingZOffset = 1.5f;
    };

    struct ZigzagOrbitSettings : OrbitSettings {
        REFLECT_RECORD(BASE(OrbitSettings), FIELDS(ShakeWidth, TurnBackIntervalLength))

        /// Tenths.
        float ShakeWidth = 1;
        // The level length between two turns, in tenths like the width, so 1 is a tenth of a world
        // unit.
        float TurnBackIntervalLength = 1;
    };

    // The flight is described by lengths and not by times, so a faster shot passes through its
    // stages sooner.
    struct TeleportOrbitSettings : OrbitSettings {
        REFLECT_RECORD(BASE(OrbitSettings),
                       FIELDS(FirstLength, LastLength, HideTriggerLength, ShowTriggerLength, ShakeWidth))

        /// Tenths.
        float FirstLength = 1;
        float LastLength = 1;
        float HideTriggerLength = 1;
        float ShowTriggerLength = 1;
        float ShakeWidth = 1;
    };

    struct RisingOrbitSettings : OrbitSettings {
        // StretchArrays holds ThroughPoints at two entries, so code may use both without testing
        // the size.
        REFLECT_RECORD(BASE(OrbitSettings), FIELDS(ThroughPoints, LandingZOffset, LandingBlurRadius))

        static constexpr size_t ThroughPointCount = 2;

        /// z is the share of the way, y the height by the level distance.
        std::vector<Vec3> ThroughPoints = std::vector<Vec3>(ThroughPointCount);
        // LandingZOffset is declared separately in each special record that has it, with a default
        // of its own: 0 here, 1.5 for homing.
        float LandingZOffset = 0;
        float LandingBlurRadius = 0;
    };

    struct BoomerangOrbitSettings : OrbitSettings {
        REFLECT_RECORD(BASE(OrbitSettings), FIELDS(LeftThroughPoint, RightThroughPoint, LandingZOffset,
                                                   LandingBlurRadius, LandingXOffset, LandingXBlurRadius))

        /// World positions.
        Vec3 LeftThroughPoint{0};
        // A point for each side, given as absolute positions; unlike the rising flight's points,
        // they do not scale with the distance.
        Vec3 RightThroughPoint{0};
        float LandingZOffset = 0;
        float LandingBlurRadius = 0;
        /// Tenths.
        float LandingXOffset = 0;
        float LandingXBlurRadius = 0;
    };

    /// A character's abilities, 1 to 100.
    struct TemporalCharacterParameter {
        // Each ability feeds its own formula: Speed the movement, Dash the pause after a shot,
        // Technique the gain of the special gauge and Power the shot speed.
        REFLECT_RECORD(FIELDS(Speed, Dash, Jump, Technique, Power))

        static constexpr int MinValue = 1;
        static constexpr int MaxValue = 100;

        // All start at the minimum, so a row padded by StretchArrays is the weakest possible
        // character.
        int Speed = 1;
        int Dash = 1;
        int Jump = 1;
        int Technique = 1;
        int Power = 1;
    };

    // Corrections for a character's build and effects, as opposed to the abilities above. The
    // defaults are mostly neutral, factors of 1 and added amounts of 0, so a padded row plays like
    // the common tuning.
    struct CharacterUniqueParameter {
        REFLECT_RECORD(FIELDS(ForwardAnimationSpeedPerMeter, ForwardAnimationSpeedPerMeterOnExhaust,
                              BackAnimationSpeedPerMeter, BackAnimationSpeedPerMeterOnExhaust,
                              SideAnimationSpeedPerMeter, SideAnimationSpeedPerMeterOnExhaust, FallPointScale,
                              TimingEffectMinHeight, TimingEffectMinHeightForSmash, ChargeEffectScale, SweatEffectScale,
                              SweatEffectOffset, SmashEffectScale, ChargedSpEffectScale, BoostDashAppendAddAmount,
                              BoostDashAppendSpendAmount, BoostDashAuraEffectScale, BoostDashTrailTime,
                              BoostDashTrailStartWidth, BoostDashTrailEndWidth, FlickReceivePointWideRate,
                              LandingPointZOffset))

        float ForwardAnimationSpeedPerMeter = 1;
        float ForwardAnimationSpeedPerMeterOnExhaust = 0.5f;
        float BackAnimationSpeedPerMeter = 1;
        float BackAnimationSpeedPerMeterOnExhaust = 0.5f;
        float SideAnimationSpeedPerMeter = 1;
        float SideAnimationSpeedPerMeterOnExhaust = 0.5f;
        float FallPointScale = 1;
        /// Tenths.
        float TimingEffectMinHeight = 1;
        // Stored in tenths like the one above; the getters of both return world units, so callers
        // must not convert again.
        float TimingEffectMinHeightForSmash = 1;
        float ChargeEffectScale = 0.4f;
        // Read through GetPromptEffectScale, and the offset below through GetPromptEffectOffset,
        // so changing them alters the prompt effect.
        float SweatEffectScale = 0.4f;
        Vec3 SweatEffectOffset{0};
        float SmashEffectScale = 1;
        float ChargedSpEffectScale = 1;
        // Added to the common gauge rates in Player, not multiplied with them. With a common rate
        // of 0.01, a value of 0.01 here doubles the filling speed.
        float BoostDashAppendAddAmount = 0;
        float BoostDashAppendSpendAmount = 0;
        float BoostDashAuraEffectScale = 1;
        float BoostDashTrailTime = 0.2f;
        float BoostDashTrailStartWidth = 1;
        float BoostDashTrailEndWidth = 0;
        float FlickReceivePointWideRate = 1;
        /// Tenths, behind the landing point.
        float LandingPointZOffset = 0.5f;
    };

    // Appearance and placement on the screen. The button effect has two sets of colour and time, a
    // white one for the normal state and a red, quicker one for the prompt.
    struct UISettings {
        REFLECT_RECORD(FIELDS(DefaultBoostDashButtonEffectColor, DefaultBoostDashButtonEffectTime,
                              PromptBoostDashButtonEffectColor, PromptBoostDashButtonEffectTime,
                              TouchNaviPositionOnServe, StaminaGaugeOffset))

        Color DefaultBoostDashButtonEffectColor{1, 1, 1, 1};
        float DefaultBoostDashButtonEffectTime = 1;
        Color PromptBoostDashButtonEffectColor{1, 0, 0, 1};
        float PromptBoostDashButtonEffectTime = 0.5f;
        Vec3 TouchNaviPositionOnServe{0};
        Vec2 StaminaGaugeOffset{0};
    };

    /// The crowd noise's control value.
    struct Crowd {
        // The add values are steps for single shots, while the other events each pair a value with
        // a timer in seconds. At the default step of 0.01, normal shots alone need fifty to cover
        // the range up to valueMax.
        REFLECT_RECORD(FIELDS(valueMax, addNormalValue, addSmashValue, rally5Value, rally5Timer, startValue, startTimer,
                              pointValue, pointTimer))

        float valueMax = 0.5f;
        float addNormalValue = 0.01f;
        float addSmashValue = 0.02f;
        float rally5Value = 0.3f;
        float rally5Timer = 1;
        float startValue = 0.1f;
        float startTimer = 2;
        float pointValue = 0.1f;
        float pointTimer = 3;
    };

    // Lists the sections by member name, so renaming a member changes the name under which its
    // data is reflected.
    REFLECT(BadsinParameter, SportsParameterBase,
            FIELDS(sequence, input, court, rule, score, player, npc, cameraEnterRivalStart, cameraEnterRivalEnd,
                   cameraServeRight, cameraServeLeft, cameraPlay, cameraSmashStart, cameraSmashEnd, cameraResultAppeal,
                   shuttleVisual, orbitCommonSettings, orbitSettings, homingOrbitSettings, zigzagOrbitSettings,
                   teleportOrbitSettings, risingOrbitSettings, boomerangOrbitSettings, characterParameter,
                   uniqueCharacterParameters, uiSettings, crowd))

public:
    // Used both for the setup and for the declared asset request, so the file that is announced is
    // also the one that is read.
    static constexpr const char* PATH = "Parameter/Badsin/BadsinParameter";
    // Has to be large enough for the kinds up to Miss, which FindOrbitSettings uses as row
    // numbers.
    static constexpr size_t OrbitCount = 11;
    // Sizes the roster and both per-character tables together. A new character needs a higher
    // number, an entry in the roster and a row in each table; new entries belong at the end, or
    // the existing rows would shift to other characters.
    static constexpr size_t CharacterOrderNum = 6;
    /// The roster, whose positions select the per-character rows.
    static constexpr std::array<CharacterAlias::Id, CharacterOrderNum> CharacterOrder{
        CharacterAlias::Id::Tavrin, CharacterAlias::Id::Lisse,   CharacterAlias::Id::Jexon,
        CharacterAlias::Id::Korrin, CharacterAlias::Id::Vorlune, CharacterAlias::Id::Ostrel};

    /// 0 for a character outside the roster.
    static int FindParameterIndex(CharacterAlias::Id who);
    // Returns a reference into the table, so it must not be kept across StretchArrays, which may
    // move the rows.
    const TemporalCharacterParameter& FindParameter(CharacterAlias::Id who) const;
    const CharacterUniqueParameter& FindUniqueParameter(CharacterAlias::Id who) const;
    /// The special kinds have sections of their own; an unknown kind gets the clear's.
    const OrbitSettings& FindOrbitSettings(BadsinOrbitType type) const;
    /// Null for `Outside`, or for a range that one of the five lists lacks.
    const ReceiveRangeSettings* GetReceiveRangeSettings(CharacterAlias::Id who, BadsinReceiveRange range) const;
    // Throws for an interaction beyond the table instead of giving a fallback, unlike the orbit
    // lookup.
    const ShuttleShotVisualParameter& GetShuttleVisualParameter(BadsinOrbitType orbitType, bool isFlick,
                                                                bool isBest) const;
    // An index from 0 to 8 as long as the distance is 0 to 2. Mirroring swaps left and right and
    // leaves the centre column where it is.
    static int GetReceivePointIndex(BadsinShotDirection direction, BadsinShotDistance distance, bool isMirrorX);

    float GetFallPointScale(CharacterAlias::Id who) const { return FindUniqueParameter(who).FallPointScale; }
    /// World units.
    float GetTimingEffectMinHeight(CharacterAlias::Id who) const;
    float GetTimingEffectMinHeightForSmash(CharacterAlias::Id who) const;
    float GetChargeEffectScale(CharacterAlias::Id who) const { return FindUniqueParameter(who).ChargeEffectScale; }
    // The prompt effect has no fields of its own and uses the sweat effect's.
    float GetPromptEffectScale(CharacterAlias::Id who) const { return FindUniqueParameter(who).SweatEffectScale; }
    Vec3 GetPromptEffectOffset(CharacterAlias::Id who) const { return FindUniqueParameter(who).SweatEffectOffset; }
    float GetSmashEffectScale(CharacterAlias::Id who) const { return FindUniqueParameter(who).SmashEffectScale; }
    float GetChargedSpEffectScale(CharacterAlias::Id who) const;
    float GetBoostDashAuraEffectScale(CharacterAlias::Id who) const;
    float GetBoostDashTrailTime(CharacterAlias::Id who) const { return FindUniqueParameter(who).BoostDashTrailTime; }
    float GetBoostDashTrailStartWidth(CharacterAlias::Id who) const;
    float GetBoostDashTrailEndWidth(CharacterAlias::Id who) const;
    float GetFlickReceivePointWideRate(CharacterAlias::Id who) const;
    /// Tenths.
    float GetLandingPointZOffset(CharacterAlias::Id who) const { return FindUniqueParameter(who).LandingPointZOffset; }
    // Depends on whether the character is Vorlune and not on the Jump ability.
    float GetJumpTimeOnMaxHeight(CharacterAlias::Id who) const;
    float GetForceJumpTimeOnMaxHeight(CharacterAlias::Id who) const;

    /// Tenths a second.
    float CalculateShotSpeed(CharacterAlias::Id who, BadsinOrbitType type, bool isBest) const;
    /// Seconds to cover `distance` world units.
    float DistanceToTimeOnShot(CharacterAlias::Id who, BadsinOrbitType orbitType, float distance, bool isBest) const;
    /// World units a second for a pad direction (x right, y forward).
    Vec3 CalculateMoveVelocity(CharacterAlias::Id who, Vec2 direction) const;
    // Seconds, never below 0 however high the Dash ability is.
    float CalculateShootCooldownTime(CharacterAlias::Id who) const;
    float CalculateSpGaugeAddAmount(CharacterAlias::Id who, BadsinOrbitType type) const;
    // Shares of the gauge a second, with the character's own amount included. The caller
    // multiplies by the elapsed time.
    float CalculateBoostGaugeAddAmount(CharacterAlias::Id who) const;
    float CalculateBoostGaugeSpendAmount(CharacterAlias::Id who) const;
    /// Left or right beyond the sideways threshold; otherwise the centre, and false.
    bool TryGetShotDirection(BadsinShotDirection& result, Vec2 inputDirection) const;
    float CalculateMoveAnimationRate(CharacterAlias::Id who, BadsinMoveDirection moveDirection, float speed) const;
    // Takes the height in world units, although the reference height is stored in tenths. Never
    // negative, but not limited from above.
    float CalculateShuttleShadowScale(float height) const;
    float CalculateShuttleShadowAlpha(float height) const;

    /// A computer's quantities at its level.
    /// Radii come in world units.
    float CalculateNpcFollowMinDelayTime(int level) const;
    float CalculateNpcFollowMaxDelayTime(int level) const;
    float CalculateNpcHomeOutRadius(int level) const;
    float CalculateNpcHomeInRadius(int level) const;
    float CalculateNpcReceiveMinRadiusFromAimPoint(int level) const;
    float CalculateNpcReceiveMaxRadiusFromAimPoint(int level) const;
    // In per cent from here to the smash rate, to be compared with a roll between 0 and 100.
    float CalculateNpcBestReceiveRate(int level) const;
    float CalculateNpcMissReceiveRate(int level) const;
    float CalculateNpcReceiveToOutRate(int level) const;
    float CalculateNpcReceiveHonestyRate(int level) const;
    float CalculateNpcSmashRate(int level) const;
    float CalculateNpcMoveSwingMinAngle(int level) const;
    float CalculateNpcMoveSwingMaxAngle(int level) const;
    float CalculateNpcMoveSwingPointMinRate(int level) const;
    float CalculateNpcMoveSwingPointMaxRate(int level) const;
    float CalculateNpcMoveSwingIgnoreLength(int level) const;
    float CalculateNpcSpSmashReceivableRate(int level) const;
    // A share of the gauge, in contrast to the execute rate below, which is in per cent.
    float CalculateNpcBoostDashGaugeThresholdRate(int level) const;
    float CalculateNpcBoostDashExecuteRate(int level) const;

    /// A computer's choices, each a fresh draw.
    BadsinReceiveRange SelectNpcReceiveRange(int level) const;
    bool IsNpcTrySmash(int level) const;
    bool IsNpcReceiveToOut(int level) const;
    bool IsReceiveHonest(int level) const;
    bool CanReceiveSpSmash(int level) const;
    // gaugeRate is the filled share of the gauge, 0 to 1. Being a fresh roll each time, a call in
    // every frame soon succeeds even at a low rate, so how often it is asked shapes the behaviour.
    bool CanExecuteBoostDash(int level, float gaugeRate) const;

    Sequence sequence;
    Input input;
    Court court;
    Rule rule;
    Score score;
    Player player;
    Npc npc;
    CameraEnterRivalStart cameraEnterRivalStart;
    CameraEnterRivalEnd cameraEnterRivalEnd;
    // Right and left are tuned separately and are not mirrored from each other.
    CameraServe cameraServeRight;
    CameraServe cameraServeLeft;
    CameraPlay cameraPlay;
    CameraSmashStart cameraSmashStart;
    CameraSmashEnd cameraSmashEnd;
    CameraResultAppeal cameraResultAppeal;
    ShuttleVisual shuttleVisual;
    OrbitCommonSettings orbitCommonSettings;
    /// Indexed by `BadsinOrbitType`; the special kinds read their own sections.
    std::vector<OrbitSettings> orbitSettings = std::vector<OrbitSettings>(OrbitCount);
    // From here to the boomerang, the special flights are single members and not table rows,
    // because each type has fields of its own.
    HomingOrbitSettings homingOrbitSettings;
    ZigzagOrbitSettings zigzagOrbitSettings;
    TeleportOrbitSettings teleportOrbitSettings;
    RisingOrbitSettings risingOrbitSettings;
    BoomerangOrbitSettings boomerangOrbitSettings;
    /// In the order of `CharacterOrder`.
    std::vector<TemporalCharacterParameter> characterParameter =
        std::vector<TemporalCharacterParameter>(CharacterOrderNum);
    std::vector<CharacterUniqueParameter> uniqueCharacterParameters =
        std::vector<CharacterUniqueParameter>(CharacterOrderNum);
    UISettings uiSettings;
    Crowd crowd;

    /// Brings every table to its fixed length, padding with defaults and dropping what is beyond.
    void StretchArrays();

protected:
    /// Always the one file: every variation plays on the same tuning.
    void OnCreate() override { Setup(PATH); }
    // Pads the tables, then checks the values that a calculation divides by and the order of the
    // two rule scores.
    void OnCheck(Fwk::ParameterCheck& check) override;

private:
    // Always gives a list, with Tav's as the fallback; whether it holds the wanted range is for
    // GetReceiveRangeSettings to test.
    const ReceiveRanges& RangesOf(CharacterAlias::Id who) const;
};

}  // namespace App::Sports::Badsin

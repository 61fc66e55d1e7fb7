// The BMX tuning pages: sliders over the running race's tuning, its riders' levels and its fixed jumps. They write
// straight into the live values, so the race feels a change wherever it next reads the value; nothing is saved, and
// the next race loads its tuning afresh.

#include "app/data/character_data_utility.h"
#include "app/sports/common/work_base.h"
#include "app/sports/cycbmn/cycbmn_debug_menu.h"
#include "app/sports/cycbmn/cycbmn_parameter.h"
#include "app/sports/cycbmn/cycbmn_player.h"
#include "app/sports/cycbmn/cycbmn_stage_object.h"
#include "app/sports/cycbmn/cycbmn_work.h"

namespace App::Sports::Cycbmn {
namespace {

/// The ids of the fixed jumps, whose pages go whether or not a spot made them.
constexpr int JUMP_SPOT_PAGES = 12;
// Two pages for each character slot, so at most 12 pages.
constexpr int CHARACTER_PAGES = 6;

/// Adds sliders whose callbacks live as long as `owner`, the object that holds the values.
class Sliders {
public:
    // Keeps references only, so the page and the owner must outlive this object. The callbacks
    // capture nothing of it, which is why a temporary will do, as in AddRiderLevelPage.
    Sliders(DebugMenu::SwitchPage& page, Trackable& owner) : m_Page(page), m_Owner(owner) {}

    // The current page is held by the SwitchPage and not here, so every Sliders over the same
    // SwitchPage adds to whichever page was set last. Each group of sliders therefore has to begin
    // with its own page.
    void Page(std::string name) { m_Page.SetPage(std::move(name)); }

    // The range goes to the slider alone. Nothing here clamps the value itself, so a tuning value
    // may lie outside the range when the page is built.
    void Float(const std::string& label, float& value, float minValue = 0, float maxValue = 100) {
        Add(label, value, minValue, maxValue, false);
    }
    /// A whole-number slider over a float, which stores the number truncated.
    void Whole(const std::string& label, float& value, float minValue = 0, float maxValue = 100) {
        Add(label, value, minValue, maxValue, true);
    }
    // The slider works in floats, so the value is converted on the way in and cut toward zero on
    // the way back: 7.9 is stored as 7. Add can't serve here, because its callback writes through
    // a reference to a float.
    void Int(const std::string& label, int& value, float minValue = 0, float maxValue = 100) {
        m_Page.Slider(label, static_cast<float>(value), minValue, maxValue, true,
                      Bind(&m_Owner, [&value](float chosen) { value = static_cast<int>(chosen); }));
    }
    /// Three sliders, `prefix` followed by "X", "Y" and "Z".
    void Xyz(std::string_view prefix, Vec3& value, float minValue = 0, float maxValue = 100) {
        // The prefix "視点角度" gives "視点角度X" and so on. The three axes share one range.
        Float(fmt::format("{}X", prefix), value.x, minValue, maxValue);
        Float(fmt::format("{}Y", prefix), value.y, minValue, maxValue);
        Float(fmt::format("{}Z", prefix), value.z, minValue, maxValue);
    }

    // The values that both kinds of robot have. It fills the page that is current, so the caller
    // sets one first, whereas Ramp opens its own.
    void Robot(CycbmnParameter::Robot& robot) {
        Int("減少リング数", robot.SubtractRingCount);
        Whole("減速量", robot.SlowDownVelocity);
        // The lower end just above zero keeps the slider from setting a scale of nothing; the
        // radius and the height below have the same limit.
        Float("スケール", robot.Scale, 0.0001f, 5);
        Xyz("コリジョンオフセット", robot.Center, 0, 10);
        Float("コリジョン半径", robot.Radius, 0.0001f, 5);
        Float("コリジョン高さ", robot.Height, 0.0001f, 5);
        Xyz("ベース移動先", robot.baseEndPosition);
        Float("ベース移動速度", robot.baseMoveSpeed, 0, 10);
        Float("ベース初期位置割合", robot.baseDefaultMoveRatio, 0, 1);
    }

    // A ramp whose record overrides its jump values answers with those, so these sliders reach
    // only the ramps that fall back on the tuning.
    void Ramp(std::string page, CycbmnParameter::JumpPoint& ramp) {
        Page(std::move(page));
        Float("成功時の仰角", ramp.JumpElevationAngleGreat, 0, 360);
        Float("成功時の強さ", ramp.JumpForceGreat, 0, 300);
        Float("反重力加速度", ramp.AntiGravity);
    }

    /// The six sliders of steering on the flat or on a bank.
    void Steering(float& minAngular, float& maxAngular, float& maxAngularOffset, float& limit, float& limitOffset,
                  float& innerOffset) {
        // Six floats of the same type come in by reference, so two arguments swapped at a call
        // would still compile and tie a label to the wrong value. The calls for "通常走行" and "バンク走行"
        // must keep this order.
        Float("Swp最小角速度", minAngular, 0, 300);
        Float("Swp最大角速度", maxAngular, 0, 300);
        Float("[Ofs]Swp最大角速度", maxAngularOffset, 0, 1);
        Float("ハンドル制限角", limit, 0, 90);
        Float("[Ofs]ハンドル制限角", limitOffset, 0, 1);
        Float("壁突：矯正ofs", innerOffset, 0, 90);
    }

private:
    void Add(const std::string& label, float& value, float minValue, float maxValue, bool wholeNumbers) {
        // The callback runs long after this call has returned. The value is captured by reference,
        // which leads to the owner's own float and not to anything local, while the flag is a
        // local and has to be copied.
        m_Page.Slider(label, value, minValue, maxValue, wholeNumbers,
                      Bind(&m_Owner, [&value, wholeNumbers](float chosen) {
                          // Cuts toward zero: 2.7 becomes 2 and -2.7 becomes -2.
                          value = wholeNumbers ? std::trunc(chosen) : chosen;
                      }));
    }

    DebugMenu::SwitchPage& m_Page;
    // Each callback is bound to this object, so it must be the one that the sliders' values belong
    // to.
    Trackable& m_Owner;
};

// The sliders write to the tuning and are bound to it, but the two toggles write to the debug
// switches and are bound to the switches' owner. That owner must be set by now, which
// AddParameterMenu checks, and the page is passed along because Sliders has no toggle.
void AddCameraAndInputPages(Sliders& s, DebugMenu::SwitchPage& page, CycbmnParameter& p, CycbmnDebugSwitches& flags) {
    s.Page("Sカメラ");
    CameraRecord& camera = p.cameraStart;
    s.Float("注視点への距離", camera.FrontDistance, 0, 30);
    s.Float("視点への距離", camera.BackDistance, 0, 30);
    s.Xyz("注視点オフセット", camera.AtOffset, 0, 30);
    s.Xyz("視点オフセット", camera.PositionOffset, 0, 30);
    s.Xyz("視点角度", camera.PositionAngle, 0, 359);
    s.Float("画角", camera.Fovy, 0, 200);
    s.Float("ニア", camera.NearClip, 0, 1000);
    s.Float("ファー", camera.FarClip, 0, 1000);

    s.Page("入力");
    // The lower end above zero keeps the slider from setting a tap window of no length.
    s.Float("タップ:受付時間", p.input.TapLimitTimeFromTouchDown, 0.01f, 3);
    s.Float("スワイプ最小距離", p.input.HandlingMinDistance, 0, 300);
    s.Float("スワイプ最大距離", p.input.HandlingMaxDistance, 0, 300);
    s.Float("切り返し緩衝距離", p.input.SwipeTurnMarginDistance, 0, 300);
    // Both start off, whatever the switches hold.
    page.Toggle("可視化", false, Bind(flags.owner, [&flags](bool on) { flags.enableInputDraw = on; }));
    page.Toggle("起点中心固定＆切り返し無効", false,
                Bind(flags.owner, [&flags](bool on) { flags.enableFixInputRootPosition = on; }));
}

void AddCourseAndObjectPages(Sliders& s, CycbmnParameter& p) {
    s.Page("コース");
    // Gravity is stored as a negative number, so the range ends at 0 and the slider can't turn it
    // upward. The offset below follows the same sign.
    s.Float("重力加速度", p.course.Gravity, -100, 0);
    s.Float("[Ofs]重力加速度", p.course.GravityOffset, -0.1f, 0);
    s.Float("バンク反重力加速度", p.course.UpperVelocityOnBank);
    // The 21 slopes are separate members, so their addresses are listed to let one loop label
    // them. The position gives the number: entry 0 is slope 1, and an entry out of order would put
    // a wrong label on its slider. The array may die with this function, as the loop passes on the
    // members themselves and the callbacks refer to those.
    std::array<float*, 21> slopes{
        &p.course.Slope1AntiGravity,  &p.course.Slope2AntiGravity,  &p.course.Slope3AntiGravity,
        &p.course.Slope4AntiGravity,  &p.course.Slope5AntiGravity,  &p.course.Slope6AntiGravity,
        &p.course.Slope7AntiGravity,  &p.course.Slope8AntiGravity,  &p.course.Slope9AntiGravity,
        &p.course.Slope10AntiGravity, &p.course.Slope11AntiGravity, &p.course.Slope12AntiGravity,
        &p.course.Slope13AntiGravity, &p.course.Slope14AntiGravity, &p.course.Slope15AntiGravity,
        &p.course.Slope16AntiGravity, &p.course.Slope17AntiGravity, &p.course.Slope18AntiGravity,
        &p.course.Slope19AntiGravity, &p.course.Slope20AntiGravity, &p.course.Slope21AntiGravity};
    for (size_t slope = 0; slope < slopes.size(); ++slope) {
        // The index starts at 0, so the second page begins with slope 10. Both pages then hold 12
        // sliders: three general ones and slopes 1 to 9 on the first, slopes 10 to 21 on the
        // second.
        if (slope == 9) s.Page("コース2");
        s.Float(fmt::format("坂{}:反重力加速度", slope + 1), *slopes.at(slope));
    }

    s.Page("リング");
    // A ring takes its size from this when it is set up or reset, so a change shows on the ring
    // only then. Its fade before the camera reads the value on each update and follows at once.
    s.Float("スケール", p.ring.Scale, 0, 10);
    s.Float("回転速度", p.ring.RotateSpeed, 0, 720);

    s.Page("泥");
    s.Float("減速量", p.mud.ResistVelocity);
    // Mud patches read their scale at set-up and at a reset, not in between. This one is for the
    // type Mud, and the next one is for the other mud type.
    s.Float("Mudスケール", p.mud.Scale, 0, 5);
    s.Float("Mud2スケール", p.mud.Scale2, 0, 5);

    s.Page("Flitvane");
    s.Robot(p.flitvane);
    s.Page("Trundlor");
    s.Robot(p.trundlor);
    // A second page for what only this robot has beyond the shared Robot values.
    s.Page("Trundlor2");
    s.Float("ベース移動アニメ速度", p.trundlor.BaseAnimationSpeed, 0.001f, 5);
    s.Float("ベースターン時間", p.trundlor.BaseTurnTime, 0, 10);
    s.Float("移動開始ターン割合", p.trundlor.RotationTimeRateAtReturn, 0, 1);

    // The titles tell the ramps apart by size, shape and colour. The members' numbers don't follow
    // the order of the pages: jumpRamp5 comes before jumpRamp3, and the unnumbered jumpRamp comes
    // first.
    s.Ramp("大ジャンプ台/赤", p.jumpRamp);
    s.Ramp("特殊形状ジャンプ台A/赤", p.jumpRamp2);
    s.Ramp("特殊形状ジャンプ台B/赤", p.jumpRamp5);
    s.Ramp("小ジャンプ台/赤", p.jumpRamp3);
    s.Ramp("小ジャンプ台/青", p.jumpRamp4);
    s.Ramp("超小ジャンプ台/青", p.jumpRamp6);
}

// Holds the race's sequence values as well as the rider's own, and the bank page also takes some
// from the course.
void AddRiderPages(Sliders& s, CycbmnParameter& p) {
    CycbmnParameter::Player& pl = p.player;
    s.Page("進行");
    CycbmnParameter::Sequence& q = p.sequence;
    s.Float("タイム係数", q.TimeScale, 0, 10);
    // The two ends of the range are separate values, and moving one slider doesn't move the other.
    s.Float("Ready最小時間", q.StartTimeMin, 0, 10);
    s.Float("Ready最大時間", q.StartTimeMax, 0, 10);
    s.Float("ミス時Ready残時間", q.LeftStartTimeOnMiss, 0, 5);
    s.Float("自動スタートまでの時間", q.AutoStartTime, 0, 10);
    s.Float("車止めアニメ速度", q.BoardPlaySpeed, 0, 1);
    s.Float("スタート前遷移時間", q.IntroToStartFadeTime, 0, 5);
    s.Float("ゴール後初期速度", q.AfterGoalMoveMaxSpeed, 0, 30);
    s.Float("ゴール後最低移動距離", q.AfterGoalMoveDistance, 0, 30);
    s.Float("ゴール後PL間距離", q.AfterGoalPlayerGapDistance, 0, 15);
    s.Float("ゴール演出待機時間", q.GoalCameraTime, 0, 5);

    s.Page("基本設定");
    s.Float("空気抵抗", pl.Drag);
    s.Float("接地判定距離", pl.GroundCastLength, 0, 1);
    s.Float("最低速度", pl.MinSpeed);
    s.Float("最高速度", pl.MaxSpeed);
    s.Float("[Ofs]最高速度", pl.MaxSpeedOffset, 0, 1);
    s.Float("加速度", pl.Velocity);
    s.Float("[Hdl中]減速度", pl.ResistVelocityOnHandling);
    s.Float("壁突：減速量", pl.SlowDownVelocityAtCrashOnWall);
    s.Float("壁突：弾き速度", pl.ReflectionVelocityAtCrashOnWall);
    s.Float("壁突：進路矯正時間", pl.CorrectAngularTimeAtCrashOnWall, 0, 10);
    s.Float("制限角突破時補正角速度", pl.InnerAngularVelocityForOverMax, 0, 90);
    s.Float("滞空角速度スケール", pl.AngularVelocityScaleOnAir, 0, 1);
    s.Float("台衝突弾かれ角度", pl.JumpRampEdgeValidateAngle, 0, 90);
    s.Float("台衝突無視高さ", pl.JumpRampGetOverHeight, 0, 1);
    s.Float("ゴールタイム係数", pl.NoGoalTimerRate, 0, 10);

    s.Page("スタート");
    s.Float("ダッシュ継続時間", pl.StartDashTime, 0, 5);
    s.Float("デフォ加速度倍率", pl.StartDashVelocityScaleOnDefault);
    s.Float("Good加速度倍率", pl.StartDashVelocityScaleOnGood);
    s.Float("Great加速度倍率", pl.StartDashVelocityScaleOnGreat);
    s.Float("Perfect加速度倍率", pl.StartDashVelocityScaleOnPerfect);
    s.Float("デフォボーナス加速", pl.StartDashVelocityOnDefault);
    s.Float("Goodボーナス加速", pl.StartDashVelocityOnGood);
    s.Float("Greatボーナス加速", pl.StartDashVelocityOnGreat);
    s.Float("Perfectボーナス加速", pl.StartDashVelocityOnPerfect);

    s.Page("通常走行");
    s.Steering(pl.MinAngularVelocity, pl.MaxAngularVelocity, pl.MaxAngularVelocityOffset, pl.HandlingLimitationAngle,
               pl.HandlingLimitationAngleOffset, pl.CorrectAngularInnerOffset);

    s.Page("バンク走行");
    // The same six values as on the page before, in their bank versions and in the order Steering
    // expects.
    s.Steering(pl.MinAngularVelocityOnBank, pl.MaxAngularVelocityOnBank, pl.MaxAngularVelocityOnBankOffset,
               pl.HandlingLimitationAngleOnBank, pl.HandlingLimitationAngleOnBankOffset,
               pl.CorrectAngluarInnerOffsetOnBank);
    // These five belong to the course and not to the player, but they act on banks, so they share
    // this page.
    s.Float("押出用道路幅", p.course.LoadWidth, 0, 30);
    s.Float("押出力", p.course.PushOutVelocity);
    s.Float("反押出力", p.course.PushOutResistVelocity);
    s.Float("押出力補正最小角", p.course.PushOutEffectlyLimitAngleMin, 0, 180);
    s.Float("押出力補正最大角", p.course.PushOutEffectlyLimitAngleMax, 0, 180);

    s.Page("ジャンプ");
    s.Float("ジャンプ後接地判定無視時間", pl.FixedJumpDuration, 0, 1);

    s.Page("トリック");
    s.Float("トリック入力時間", pl.TrickCommandInputTime, 0, 3);
    s.Float("トリック着地加算加速度", pl.TrickAfterLandedVelocityGreat);
    s.Float("[Ofs]トリック着地加算加速度", pl.TrickAfterLandedVelocityOffset, 0, 1);

    s.Page("着地ダッシュ");
    s.Float("着地D中抵抗補完時間", pl.LandingDashDragInterpolateTime, 0, 10);
    s.Float("着地D受付時間", pl.LandingDashEntryTime, 0, 3);
    s.Float("着地D加速度", pl.LandingDashVelocityGreat);
    s.Float("[Ofs]着地D加速度", pl.LandingDashVelocityOffset, 0, 1);

    s.Page("リングダッシュ");
    // The two ring counts are ints, so they go through Int and always stay whole.
    s.Int("ゲージ上限個数", pl.RingDashGaugeCapacity, 0, 200);
    s.Int("発動可能最小個数", pl.CanRingDashMinCount, 0, 200);
    s.Float("最小加速度", pl.RingDashVelocityMin);
    s.Float("最大加速度", pl.RingDashVelocityMax);
    s.Float("[Ofs]加算加速度", pl.RingDashVelocityOffset, 0, 1);

    // The wall's three values are those of "基本設定", shown here under other labels.
    s.Page("衝突");
    // This slider and the one on "基本設定" write the same float, so whichever was moved last decides.
    // The same goes for the reflection speed and the correction time below.
    s.Float("壁:減速量", pl.SlowDownVelocityAtCrashOnWall);
    s.Float("壁:[Ofs]減速軽減量", pl.SlowDownReduceVelocityAtCrashOnWallOffset, 0, 1);
    s.Float("壁:弾き速度", pl.ReflectionVelocityAtCrashOnWall);
    s.Float("壁:進路矯正時間", pl.CorrectAngularTimeAtCrashOnWall, 0, 10);
    s.Float("台:減速量", pl.SlowDownVelocityAtCrashOnRamp);
    s.Float("台:[Ofs]減速軽減量", pl.SlowDownReduceVelocityAtCrashOnRampOffset, 0, 1);
    s.Float("台:弾き速度", pl.ReflectionVelocityAtCrashOnRamp);
    s.Float("PL:減速量", pl.SlowDownVelocityAtCrashOnPlayer);
    s.Float("PL:[Ofs]減速軽減量", pl.SlowDownReduceVelocityAtCrashOnPlayerOffset, 0, 1);
    s.Float("PL:左右反発強さ", pl.CrashSideReflectionVelocity);
    s.Float("PL:[Ofs]左右反発強さ", pl.CrashSideReflectionVelocityOffset, 0, 1);
    s.Float("PL:前方反発強さ", pl.CrashFrontReflectionVelocity);
    s.Float("PL:[Ofs]前方反発強さ", pl.CrashFrontReflectionVelocityOffset, 0, 1);
    s.Float("PL:前方判定角度", pl.CrashFrontAngle, 0, 180);
    s.Float("PL:反発無効角度", pl.CrashIgnoreBackAngle, 0, 180);
}

// Many of the computer riders' values come as a pair, one for level 0 and one for level 99. To
// change how riders of one end of the scale behave, move that end's slider; the other end keeps
// its value.
void AddComputerAndAnimationPages(Sliders& s, CycbmnParameter& p) {
    CycbmnParameter::Npc& n = p.npc;
    s.Page("NPC");
    s.Float("SDChg最小Delay", n.StartDashChargeDelayMinTime, 0, 5);
    s.Float("Lv0SDChg最大Delay", n.StartDashChargeDelayMaxTimeLv0, 0, 5);
    s.Float("Lv99SDChg最大Delay", n.StartDashChargeDelayMaxTimeLv99, 0, 5);
    s.Float("SDRel最小Delay", n.StartDashReleaseDelayMinTime, 0, 5);
    s.Float("Lv0SDRel最大Delay", n.StartDashReleaseDelayMaxTimeLv0, 0, 5);
    s.Float("Lv99SDRel最大Delay", n.StartDashReleaseDelayMaxTimeLv99, 0, 5);
    // The range crosses zero, so the offset can lower the top speed as well as raise it. The bank
    // offsets below can likewise go to either side.
    s.Float("Lv0最大加算最高速度", n.MaxSpeedOffsetLv0, -10, 10);
    s.Float("Lv99最大加算最高速度", n.MaxSpeedOffsetLv99, -10, 10);
    s.Float("最大加算到達時コース進捗", n.EndMaxSpeedOffsetCourseProgress, 0, 1);
    s.Float("01バンク位置Ofs", n.BankOffsetFromPath01, -5, 5);
    s.Float("02バンク位置Ofs", n.BankOffsetFromPath02, -5, 5);
    s.Float("03バンク位置Ofs", n.BankOffsetFromPath03, -5, 5);
    s.Float("Lv0トリックCT", n.TrickIntervalLv0, 0, 60);
    s.Float("Lv99トリックCT", n.TrickIntervalLv99, 0, 60);

    s.Page("NPC2");
    s.Float("Lv0Jp台索敵除外時間", n.ThroughJumpRampIntervalLv0, 0, 10);
    s.Float("Lv99Jp台索敵除外時間", n.ThroughJumpRampIntervalLv99, 0, 10);
    s.Float("Lv0泥索敵除外時間", n.ThroughMudIntervalLv0, 0, 10);
    s.Float("Lv99泥索敵除外時間", n.ThroughMudIntervalLv99, 0, 10);
    s.Float("Lv0リングDゲージ閾割合", n.RingDashGaugeRateLv0, 0, 1);
    s.Float("Lv99リングDゲージ閾割合", n.RingDashGaugeRateLv99, 0, 1);
    // The scales differ within this page: the trigger rate runs from 0 to 100, while the gauge
    // share above it runs from 0 to 1.
    s.Float("Lv0リングD発動率", n.RingDashTriggerRateLv0);
    s.Float("Lv99リングD発動率", n.RingDashTriggerRateLv99);
    s.Float("Lv0リングD試行間隔", n.RingDashIntervalLv0, 0, 30);
    s.Float("Lv99リングD試行間隔", n.RingDashIntervalLv99, 0, 30);

    CycbmnParameter::Anime& a = p.anime;
    s.Page("アニメ");
    s.Float("着地アニメ開始高さ", a.HeightAtPlayOnLanding, 0, 15);
    s.Float("対地面姿勢回転補完割合", a.InterpolateRotationRateOnGround, 0, 1);
    s.Float("ホイール：角速度", a.WheelRotationSpeed, 0, 360);
    s.Float("クランク：角速度", a.CrankRotationSpeed, 0, 360);

    s.Page("アニメ:スタート");
    s.Float("ミス再生時間", a.StartMissPlayTime, 0, 5);
    s.Float("ミス→走行遷移", a.StartMissToRunTime, 0, 10);
    s.Float("ダッシュ→走行遷移", a.StartDashToRunTime, 0, 10);

    s.Page("アニメ:ハンドリング");
    s.Float("[Hdl]ロール角速度", a.HandlingRollSpeed, 0, 90);
    s.Float("[Hdl]ロール角上限", a.HandlingRollLimit, 0, 45);

    s.Page("アニメ:ジャンプ");
    s.Float("ジャンプ遷移", a.ToJumpStartTime, 0, 3);
    s.Float("ポーズ開始遷移", a.ToJumpPoseTime, 0, 3);
    s.Float("ポーズループ遷移", a.ToJumpLoopTime, 0, 3);
    s.Float("着地遷移", a.ToJumpLandingTime, 0, 3);
    s.Float("着地→走行遷移", a.JumpLandingToRunTime, 0, 3);

    s.Page("アニメ:ゴール");
    s.Float("勝利→走行遷移", a.WinToRunTime, 0, 3);

    s.Page("アニメ:トリック");
    // The four transitions of a trick are the same for each side, so one call adds them all: "左"
    // gives "[左]開始遷移" and so on. The floats are passed on by reference, so the sliders hold the
    // tuning's members and nothing of the lambda.
    const auto trick = [&s](std::string_view side, float& start, float& loop, float& end, float& toRun) {
        s.Float(fmt::format("[{}]開始遷移", side), start, 0, 3);
        s.Float(fmt::format("[{}]ループ遷移", side), loop, 0, 3);
        s.Float(fmt::format("[{}]終了遷移", side), end, 0, 3);
        s.Float(fmt::format("[{}]終了→走行遷移", side), toRun, 0, 3);
    };
    trick("左", a.ToLTrickStartTime, a.ToLTrickLoopTime, a.ToLTrickEndTime, a.LTrickEndToRunTime);
    trick("右", a.ToRTrickStartTime, a.ToRTrickLoopTime, a.ToRTrickEndTime, a.RTrickEndToRunTime);
    trick("下", a.ToDTrickStartTime, a.ToDTrickLoopTime, a.ToDTrickEndTime, a.DTrickEndToRunTime);
    // The count is an int and takes whole turns only, while the time beside it is a float.
    s.Int("回転数", a.TrickRotationCountGreat, 0, 10);
    s.Float("回転時間", a.TrickRotationTimeGreat, 0, 5);

    s.Page("アニメ:着地ダッシュ");
    s.Float("開始遷移", a.RunToBoostTime, 0, 10);
    s.Float("ループ遷移", a.BoostLoopTime, 0, 10);
    s.Float("終了->走行遷移", a.BoostToRunTime, 0, 10);

    s.Page("首振り");
    s.Float("有効になる距離", a.NeckEnableDistance);
    s.Float("振り速度", a.NeckSpeed, 0, 10);
    s.Float("戻し速度", a.NeckReturnSpeed, 0, 10);
    s.Float("有効時間", a.NeckTime, 0, 10);
    s.Float("無効時間", a.NeckIgnoreTime, 0, 10);
    s.Float("着地D後無効時間", a.NeckIgnoreTimeOnLandingDash, 0, 10);
}

void AddEffectAndUiPages(Sliders& s, CycbmnParameter& p) {
    // The lower end of the scales and speed limits here, so that the sliders can't bring them to
    // zero.
    constexpr float SMALLEST = 0.0001f;
    CycbmnParameter::Effect& e = p.effect;
    s.Page("エフェクト");
    s.Float("チャージ：スケール", e.ChargeScaleBase, SMALLEST, 10);
    s.Float("キラキラ：スケール", e.ShineScaleBase, SMALLEST, 10);
    s.Float("着地ダッシュ：スケール", e.DashScaleBase, SMALLEST, 10);
    s.Float("[Trk]着地ダッシュ：スケール", e.Dash2ScaleBase, SMALLEST, 10);
    s.Float("着地ダッシュ集中線：スケール", e.FocusingLineScaleBase, SMALLEST, 10);
    s.Float("スタートD火花：スケール", e.StartDashScaleBase, SMALLEST, 10);
    s.Float("走行土煙：スケール", e.RunningDustScaleBase, SMALLEST, 10);
    // A speed at which dust starts and not a size, although it has the same range as the scales
    // around it.
    s.Float("走行土煙S：発生速度", e.DustSBorderSpeed, SMALLEST, 10);
    s.Float("走行土煙M：発生速度", e.DustMBorderSpeed, SMALLEST, 10);
    s.Float("走行風切：スケール", e.RunningVapourScaleBase, SMALLEST, 10);
    s.Float("走行風切：発生速度", e.VapourBorderSpeed, SMALLEST, 10);
    s.Float("衝突：スケール", e.ClashScaleBase, SMALLEST, 10);
    s.Float("トリック：スケール", e.TrickScaleBase, SMALLEST, 10);
    s.Float("着地インパクト：スケール", e.LandingImpactScaleBase, SMALLEST, 10);

    s.Page("エフェクト2");
    s.Float("泥はね：スケール", e.SplashMudScaleBase, SMALLEST, 10);
    s.Float("泥はね：汚れ継続時間", e.DirtDuration, 0, 10);
    s.Float("泥はね：汚れ消失時間", e.DryDuration, 0, 10);
    s.Float("爆発泥はね：汚れ継続時間", e.DirtDurationOnExplosion, 0, 10);
    s.Float("爆発泥はね：汚れ消失時間", e.DryDurationOnExplosion, 0, 10);
    s.Float("リングばらまき：スケール", e.LostRingScaleBase, SMALLEST, 10);
    // The robots' explosion scales stand here with the other effects and not on the robots' own
    // pages. Their range ends at 5, where the scales above go to 10.
    s.Float("Flitvane爆発スケール", p.flitvane.ExplodeEffectScale, SMALLEST, 5);
    s.Float("Trundlor爆発スケール", p.trundlor.ExplodeEffectScale, SMALLEST, 5);

    s.Page("UI");
    s.Float("シグナル開始時間", p.ui.StartSignalTime, 0, 5);
    // Kept above zero, since this is the full end of the speed meter.
    s.Float("速度メーター：最大", p.ui.SpeedMeterMax, 0.001f, 100);
    // The range lies evenly around 0, so the hint can be moved to either side.
    s.Float("タッチナビ：X位置", p.ui.TouchNaviPosition.x, -1500, 1500);
    s.Float("タッチナビ：Y位置", p.ui.TouchNaviPosition.y, -1500, 1500);
    s.Float("連続タッチナビ：X位置", p.ui.RepeatedTapNaviPosition.x, -1500, 1500);
    s.Float("連続タッチナビ：Y位置", p.ui.RepeatedTapNaviPosition.y, -1500, 1500);
}

// Both the adding of a spot's page and its removal take the title from here, so that the two
// match.
std::string JumpSpotPage(int spotId) {
    return std::string(EnumName(static_cast<JumpSpotId>(spotId)));
}

}  // namespace

void CycbmnDebugSwitches::AddParameterMenu() {
    // Returns without setting the flag when something is still lacking, so a later call can try
    // again. Once the pages have been built, further calls do nothing.
    if (addedParameterMenu || !owner || !DebugMenu::Manager::isExistInstance()) return;
    const Ref<CycbmnWork> work = CycbmnWork::instance();
    if (!work || !work->parameter) return;
    CycbmnParameter& parameter = *work->parameter;
    DebugMenu::SwitchPage page(&DebugMenu::Manager::instance(), *owner, "NPCLv");
    // The first builder fills the page that the SwitchPage was opened with, hence the same "NPCLv"
    // in both places.
    AddRiderLevelPage(page, *work);
    // The tuning is the owner, so these callbacks are bound to it and not to the switches.
    Sliders sliders(page, parameter);
    AddCameraAndInputPages(sliders, page, parameter, *this);
    AddCourseAndObjectPages(sliders, parameter);
    // Each spot sets its own page and leaves it current. The next builder has to open a page
    // before it adds a slider, or its sliders would land on the last spot's page.
    for (const Ref<CycbmnJumpSpot>& spot : work->jumpSpots()) {
        if (spot) AddJumpSpotProperties(page, *spot);
    }
    for (int spotId = 0; spotId < JUMP_SPOT_PAGES; ++spotId) page.AlsoRemove(JumpSpotPage(spotId));
    AddRiderPages(sliders, parameter);
    AddCharacterPages(page, parameter);
    AddComputerAndAnimationPages(sliders, parameter);
    AddEffectAndUiPages(sliders, parameter);
    addedParameterMenu = true;
}

void CycbmnDebugSwitches::AddRiderLevelPage(DebugMenu::SwitchPage& page, CycbmnWork& work) {
    page.SetPage("NPCLv");
    // Riders 1 to 3 where the race has them; the race itself plays each rider at the level it was booted with.
    const int last = std::ssize(work.player) > 2 ? 3 : 1;
    // Index 0 gets no slider. With two riders only index 1 is listed, with three the second
    // condition stops after 2, and with four all of 1 to 3 are listed.
    for (int index = 1; index <= last && index < std::ssize(work.player); ++index) {
        const Ref<CycbmnPlayer>& rider = work.player.at(static_cast<size_t>(index));
        if (!rider) continue;
        // Bound to the rider and not to the tuning, because the level is the rider's own member
        // and the callback must not outlast it.
        Sliders(page, *rider).Int(CharacterAlias::Name(rider->characterId()), rider->overrideComAiLevel, -1, 99);
    }
}

// The page has two groups. The first edits the tuning entry for the spot's id, in all three states
// whatever the spot is set to now; the second edits the spot's own values, which count only while
// the override is on.
void CycbmnDebugSwitches::AddJumpSpotProperties(DebugMenu::SwitchPage& page, CycbmnJumpSpot& spot) {
    const Ref<CycbmnWork> work = CycbmnWork::instance();
    if (!work || !work->parameter) return;
    page.SetPage(JumpSpotPage(spot.spotId()));
    // A reference into the live tuning. The spot's BaseJumpPoint points into the settings found by
    // the same id, so a change is felt at the next read, without a call to UpdateStatus.
    CycbmnParameter::JumpSpotSettings& settings = work->parameter->FindJumpSpotSettings(spot.spotId());
    Sliders tuning(page, *work->parameter);
    tuning.Float("[赤]成功時の仰角", settings.Red.JumpElevationAngleGreat, 0, 360);
    tuning.Float("[赤]成功時の強さ", settings.Red.JumpForceGreat, 0, 300);
    tuning.Float("[赤]反重力加速度", settings.Red.AntiGravity);
    tuning.Float("[青]成功時の仰角", settings.Blue.JumpElevationAngleGreat, 0, 360);
    tuning.Float("[青]成功時の強さ", settings.Blue.JumpForceGreat, 0, 300);
    tuning.Float("[青]反重力加速度", settings.Blue.AntiGravity);
    tuning.Float("[なし]反重力加速度", settings.None.AntiGravity);
    // Starts from the spot's present state. The jump point asks isOverride() at each read, so
    // flipping this swaps between the spot's values and the tuning's without binding anything
    // again.
    page.Toggle("オーバーライド", spot.isOverride(), Bind(&spot, [&spot](bool on) { spot.SetIsOverride(on); }));
    const auto own = [&page, &spot](const std::string& label, float value, float maxValue,
                                    void (CycbmnJumpSpot::*set)(float)) {
        // The setter is a member pointer and is copied into the callback, as the parameter is gone
        // by the time the slider moves. The callback is bound to the spot, which holds the value.
        page.Slider(label, value, 0, maxValue, false, Bind(&spot, [&spot, set](float chosen) { (spot.*set)(chosen); }));
    };
    // The upper ends match the tuning sliders above (360, 300 and 100), so an override can reach
    // the same values.
    own("[OR]成功時の仰角", spot.angle(), 360, &CycbmnJumpSpot::SetAngle);
    own("[OR]成功時の強さ", spot.velocity(), 300, &CycbmnJumpSpot::SetVelocity);
    own("[OR]反重力加速度", spot.antiGravity(), 100, &CycbmnJumpSpot::SetAntiGravity);
}

void CycbmnDebugSwitches::AddCharacterPages(DebugMenu::SwitchPage& page, CycbmnParameter& parameter) {
    for (int index = 0; index < CHARACTER_PAGES; ++index) {
        const CharacterAlias::Id id = WorkBase::GetCharacterIdFromIndex(index);
        const auto entry = static_cast<size_t>(index);
        // The character index is also the index into both lists, so the lists must keep that
        // order. A slot without an id or missing from either list is skipped: with six abilities
        // but four animation entries, only slots 0 to 3 get pages.
        if (id == CharacterAlias::Id{} || entry >= parameter.characters.size() || entry >= parameter.charaAnimes.size())
            continue;
        const std::string name = Data::CharacterDataUtility::GetJapanName(id);
        Sliders s(page, parameter);
        s.Page(name);
        CycbmnParameter::Character& ability = parameter.characters.at(entry);
        // The six abilities are ints with the default range of 0 to 100.
        s.Int("スピード", ability.AbilitySpeed);
        s.Int("テクニック", ability.AbilityTechnique);
        s.Int("ジャンプ", ability.AbilityJump);
        s.Int("ダッシュ", ability.AbilityDash);
        s.Int("パワー", ability.AbilityPower);
        s.Int("SP", ability.AbilitySp);
        // The suffix gives the animation page a title of its own; with the bare name, its sliders
        // would go under the abilities' title.
        s.Page(name + ":アニメ");
        CycbmnParameter::CharaDerivedAnime& anime = parameter.charaAnimes.at(entry);
        // These rates belong to this character's entry alone, while the "アニメ" pages hold the
        // values in the tuning's shared animation block.
        s.Float("スタート再生速度", anime.StartSpeedRate, 0, 10);
        s.Float("スタート待機再生速度", anime.StartLoopSpeedRate, 0, 10);
        s.Float("スタートD再生速度", anime.StartDashSpeedRate, 0, 10);
        s.Float("通常走行：再生速度", anime.RunSpeedRate, 0, 10);
        s.Float("着地D再生速度", anime.BoostSpeedRate, 0, 10);
    }
}

}  // namespace App::Sports::Cycbmn

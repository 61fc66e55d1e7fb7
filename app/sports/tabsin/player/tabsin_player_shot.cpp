// How an input becomes a shot: its grade and power, its aim and kind, and the flight plan that the ball flies; and
// the computer's draws of the same.

#include "app/data/alias/se_alias.h"
#include "app/sports/tabsin/orbit/tabsin_math.h"
#include "app/sports/tabsin/player/tabsin_player.h"
#include "app/sports/tabsin/tabsin_ball.h"
#include "app/sports/tabsin/tabsin_debug_menu.h"
#include "app/sports/tabsin/tabsin_work.h"
#include "engine/core/random.h"
#include "framework/math/collision_utilities.h"

namespace App::Sports::Tabsin {

using namespace AnimationStateName;
using Input = TabsinInputStatus;
using Voice = VoiceAlias::Id;
using Se = SeAlias::Id;

namespace {

// Max is left out because it marks the lack of a grade and is not one to be drawn.
constexpr std::array<EvaluationType, 4> GRADES{EvaluationType::Perfect, EvaluationType::Great, EvaluationType::Good,
                                               EvaluationType::Miss};

// Relies on each EvaluationBit sitting at the position of its grade's number: a grade numbered 2
// gives 1 << 2 = 4. The two enums have to be changed together.
EvaluationBit ToBit(EvaluationType grade) {
    return EvaluationBit(1u << uint32_t(ToInt(grade)));
}

// A value that matches no single grade falls to Miss, the weakest result.
EvaluationType FromBit(EvaluationBit bit) {
    switch (bit) {
        case EvaluationBit::Perfect: return EvaluationType::Perfect;
        case EvaluationBit::Great: return EvaluationType::Great;
        case EvaluationBit::Good: return EvaluationType::Good;
        default: return EvaluationType::Miss;
    }
}

// The user's power follows from the grade alone, while the computer's is drawn from a range in
// RandomPower.
int PowerOf(EvaluationType grade) {
    switch (grade) {
        case EvaluationType::Perfect: return 100;
        case EvaluationType::Great: return 75;
        case EvaluationType::Good: return 50;
        default: return 0;
    }
}

/// The debug page's aim and power, which hold for both players.
void ApplyDebugAim(ShotData& shot) {
    // If both side switches are on, the right one wins.
    if (TabsinDebugMenu::GetDebugValue(DebugKey::ShotRightSide))
        shot.direction = TabsinShotDirection::RightSide;
    else if (TabsinDebugMenu::GetDebugValue(DebugKey::ShotLeftSide))
        shot.direction = TabsinShotDirection::LeftSide;
    if (TabsinDebugMenu::GetDebugValue(DebugKey::EnableEvaluationSlider))
        shot.power = int(TabsinDebugMenu::evaluationPower());
}

/// The debug page's shot type of a return, the computer's own first.
void ApplyDebugShotType(ShotData& shot, bool com) {
    using Key = DebugKey;
    // The first enabled switch decides, so the order of the rows is their priority. The computer's
    // own miss switch is tested before all of them.
    const std::pair<Key, TabsinShotType> table[] = {{Key::ForcePowerShot, TabsinShotType::Power},
                                                    {Key::ForceSpinShot, TabsinShotType::Spin},
                                                    {Key::ForceCutShot, TabsinShotType::Cut},
                                                    {Key::ForceMissShot, TabsinShotType::Miss},
                                                    {Key::ForceSmash, TabsinShotType::Smash}};
    if (com && TabsinDebugMenu::GetDebugValue(Key::ComForceMissShot)) {
        shot.shotType = TabsinShotType::Miss;
        return;
    }
    for (const auto& [key, type] : table) {
        if (TabsinDebugMenu::GetDebugValue(key)) {
            shot.shotType = type;
            return;
        }
    }
}

}  // namespace

std::string EvaluationData::GetLog() const {
    return fmt::format("power:{} evaluationType:{}", power, EnumName(evaluation));
}

// The player fills the same message object for each shot, and a toss writes only the first line of
// the path. Without the reset, the remaining lines, the hit-back and the special flag of an
// earlier shot would go out with it.
void ShotMessage::Reset() {
    orbitType = TabsinOrbitType::None;
    shotType = TabsinShotType::None;
    froms = {};
    tos = {};
    verticalAngles = {};
    playerIndex = 0;
    speed = 0;
    isHitBack = false;
    isClockwiseCurve = false;
    hitBackDistance = 0;
    hitBackDuration = 0;
    isSp = false;
    direction = TabsinShotDirection::None;
    evaluationType = EvaluationType::Max;
    lineCount = 0;
}

// Builds the weighted draws of grades for the current AI level. The choosers are emptied first, so
// that calling this again for another level does not add new weights to the old ones.
void TabsinPlayer::InitializeAI() {
    const float rate = GetAILevelRate();
    m_EvaluationChoicerOnServe = {};
    m_EvaluationChoicerOnRecieve = {};
    for (const EvaluationType grade : GRADES) {
        m_EvaluationChoicerOnServe.Add(ToBit(grade),
                                       m_AIParameter->serveProbabilitySetting.GetProbability(grade, rate));
        m_EvaluationChoicerOnRecieve.Add(ToBit(grade),
                                         m_AIParameter->recieveProbabilitySetting.GetProbability(grade, rate));
    }
    m_AIState->InitializeConditions(rate);
}

EvaluationType TabsinPlayer::RandomEvaluationOnServe() const {
    return FromBit(m_EvaluationChoicerOnServe.Choice());
}

EvaluationType TabsinPlayer::RandomEvaluationOnRecieve() const {
    return FromBit(m_EvaluationChoicerOnRecieve.Choice());
}

int TabsinPlayer::RandomPower(EvaluationType grade) const {
    return int(m_AIParameter->GetPowerRange(grade).randomValue());
}

// Grades the timing tap. The result is a reference to a member that the next call overwrites, so
// it must be copied to be kept, as TransitionRecieveWaitShotMethodInputState does. For the
// computer the grade is drawn and the ball's position plays no part.
const EvaluationData& TabsinPlayer::CalcRecievePowerByCurrentInput() {
    m_CachedEvaluationData.Reset();
    if (IsAI()) {
        m_CachedEvaluationData.evaluation = RandomEvaluationOnRecieve();
        m_CachedEvaluationData.power = RandomPower(m_CachedEvaluationData.evaluation);
        return m_CachedEvaluationData;
    }
    m_CachedEvaluationData.isInSmashArea = ContainsBallInSmashArea();
    // Runs from the weakest grade to the best, so the last area that holds the ball wins: a ball
    // in the Miss, Good and Great areas is graded Great, with a power of 75. Another order would
    // let a weaker grade overwrite a better one.
    for (const EvaluationType grade :
         {EvaluationType::Miss, EvaluationType::Good, EvaluationType::Great, EvaluationType::Perfect}) {
        if (ContainsBallInEvaluationArea(grade)) m_CachedEvaluationData.evaluation = grade;
    }
    m_CachedEvaluationData.power = PowerOf(m_CachedEvaluationData.evaluation);
    return m_CachedEvaluationData;
}

ShotData TabsinPlayer::GetServeShotDataByCurrentInput() {
    ShotData shot;
    shot.Reset();
    if (IsAI()) {
        // The computer serves straight or to the left with even chances; RightSide is not among
        // its draws.
        shot.direction = Random::Range(0, 2) == 0 ? TabsinShotDirection::None : TabsinShotDirection::LeftSide;
        shot.evaluation = RandomEvaluationOnServe();
        shot.power = RandomPower(shot.evaluation);
    } else {
        if (inputStatusBit().Test(Input::EvaluationTapLeft))
            shot.direction = TabsinShotDirection::LeftSide;
        else if (inputStatusBit().Test(Input::EvaluationTapRight))
            shot.direction = TabsinShotDirection::RightSide;
        // Timing is judged by the ball's flight at the moment of this call, so the method must be
        // called on the frame of the press. Without a ball the reset grade and power stay.
        if (const Ref<TabsinBall> b = ball()) b->CalcEvaluationByCurrent(shot.power, shot.evaluation);
    }
    shot.shotMotionHash = SERVE_SHOT;
    ApplyDebugAim(shot);
    return shot;
}

// Turns the inputs and the grade from the tap into a stroke. The order matters: the stroke comes
// from the input, the grade may then replace it with a miss or a smash, and the debug settings
// come last so that they override both. The returned reference is to a cached object that the next
// call resets.
ShotData& TabsinPlayer::GetReceiveShotDataByCurrentInput(const EvaluationData& evaluationData) {
    ShotData& shot = m_CachedShotData;
    shot.Reset();
    shot.evaluation = evaluationData.evaluation;
    shot.power = evaluationData.power;
    if (IsAI()) {
        // The upper bound is exclusive: 0, 1 and 2 give the three directions equal chances.
        const int roll = Random::Range(0, 3);
        shot.direction = roll == 0   ? TabsinShotDirection::None
                         : roll == 1 ? TabsinShotDirection::LeftSide
                                     : TabsinShotDirection::RightSide;
    } else if (inputStatusBit().Test(Input::Left)) {
        shot.direction = TabsinShotDirection::LeftSide;
    } else if (inputStatusBit().Test(Input::Right)) {
        shot.direction = TabsinShotDirection::RightSide;
    }
    // When several stroke bits are set in one frame, spin goes before cut and cut before power.
    if (inputStatusBit().Test(Input::SpinShot))
        shot.shotType = TabsinShotType::Spin;
    else if (inputStatusBit().Test(Input::CutShot))
        shot.shotType = TabsinShotType::Cut;
    else if (inputStatusBit().Test(Input::PowerShot))
        shot.shotType = TabsinShotType::Power;
    const Ref<TabsinBall> b = ball();
    const bool incomingMiss = b && b->currentShotMessage && b->currentShotMessage->shotType == TabsinShotType::Miss;
    // A Miss grade overrides the chosen stroke and also rules out a smash.
    if (shot.evaluation == EvaluationType::Miss) {
        shot.shotType = TabsinShotType::Miss;
    } else if (shot.shotType == TabsinShotType::Power && incomingMiss) {
        // A smash needs a power stroke against a missed return. The computer must have drawn
        // Perfect, while for the user the ball must have been in the smash area at the time of the
        // tap, whatever the grade.
        const bool smash = IsAI() ? shot.evaluation == EvaluationType::Perfect : evaluationData.isInSmashArea;
        if (smash) {
            shot.shotType = TabsinShotType::Smash;
            // Only the grade is raised. The power stays as the tap gave it, so a user's smash from
            // a Good tap still has a power of 50.
            shot.evaluation = EvaluationType::Perfect;
        }
    }
    ApplyDebugAim(shot);
    ApplyDebugShotType(shot, IsAI());
    // Comes after the debug override so that a forced spin gets its side as well. Without a flick
    // the reset value stays.
    if (shot.shotType == TabsinShotType::Spin &&
        (inputStatusBit().Test(Input::LeftFlick) || inputStatusBit().Test(Input::RightFlick)))
        shot.isLeftFlicked = inputStatusBit().Test(Input::LeftFlick);
    return shot;
}

// The common exit of toss, serve and return: it builds the flight as one message and hands it to
// the ball, the opponent and the sequence. The returned response tells what the incoming ball does
// to this player; it is filled for a return and stays reset for a toss or serve. It is a cached
// object, valid until the next shot.
RecieveResponse& TabsinPlayer::OnShot(TabsinOrbitType orbitType) {
    m_CachedRecieveResponse.Reset();
    ShotMessage& message = m_CachedShotMessage;
    message.Reset();
    message.orbitType = orbitType;
    const Ref<TabsinBall> b = ball();
    switch (orbitType) {
        case TabsinOrbitType::Recieve:
            message.lineCount = 2;
            OnCalcurateRecieveShot(m_CurrentShotData, m_CachedRecieveResponse, message);
            break;
        case TabsinOrbitType::Serve:
            message.lineCount = 3;
            OnCalcurateServeShot(m_CurrentShotData, message);
            break;
        case TabsinOrbitType::Toss: {
            const TabsinServeTossOrbitParameter& toss = m_Parameter->orbitParameter.serveTossOrbitParameter;
            message.froms[0] = b ? b->transform()->position() : transform()->position();
            message.tos[0] = message.froms[0] + Vec3(0, toss.height, 0);
            // For a toss or serve this field carries the gravity of the arc, for a return the
            // speed from CalcSpeed.
            message.speed = toss.gravity;
            message.shotType = TabsinShotType::Toss;
            message.lineCount = 1;
            break;
        }
        case TabsinOrbitType::None: break;
    }
    // During a toss m_CurrentShotData does not yet hold this serve's data, so its grade must not
    // be sent.
    message.evaluationType = orbitType == TabsinOrbitType::Toss ? EvaluationType::Max : m_CurrentShotData.evaluation;
    message.playerIndex = playerIndex();
    if (TabsinDebugMenu::GetDebugValue(DebugKey::LowSpeed)) message.speed *= 0.1f;
    // The ball comes before the opponent, because OnOpponentShot plans its run from the orbit that
    // the ball is flying.
    if (b) MessageSender::Send(b->gameObject(), message);
    if (TabsinPlayer* other = opponent()) MessageSender::Send(other->gameObject(), message);
    MessageSender::Send(SportsInformation::sportsSequence()->gameObject(), message);
    // Drops a run requested before the stroke, so that StateRecieveAfterUpdate does not set off
    // toward an outdated place.
    m_StatusBit.Reset(TabsinPlayerStatus::MoveCommand);
    return m_CachedRecieveResponse;
}

// Lays the serve out as three lines: from the bat to the server's own side, from there to the drop
// on the other side, and on past the table's edge to the floor. The shot type and direction in the
// message stay None, so OnOpponentShot cannot count a serve as wrong-footing.
void TabsinPlayer::OnCalcurateServeShot(const ShotData& shotData, ShotMessage& shotMessage) {
    const TabsinServeOrbitParameter& serve = m_Parameter->orbitParameter.serveOrbitParameter;
    const TabsinMetaDataManager& manager = *m_Work->metaDataManager;
    // The serve leaves from where the bat meets the tossed ball; below the table's top no arc could reach it.
    const Ref<TabsinBall> b = ball();
    const Vec3 start = b ? b->transform()->position() : m_PosCenterTransform->position();
    const float power = float(shotData.power) / float(TabsinPlayerConstants::SHOT_MAX_POWER);
    const Vec3 drop = manager.CalcDropPosOnEnemyTableSide(shotData.direction, serve, playerIndex(), power);
    const Vec3 mid = CalcMidPosByBallVelocity2Table(start, drop);
    const Vec3 run = Normalized(Vec3(drop.x - mid.x, 0, drop.z - mid.z));
    // The last line runs to the edge and then a set distance further: with 0.9 left to the edge
    // and 0.5 beyond it, the end lies 1.4 past the drop. Height 0 puts it on the floor.
    Vec3 end = drop + run * (CalcDistanceToEdge(drop, run) + serve.distanceOnLanding);
    end.y = 0;
    shotMessage.froms = {start, mid, drop};
    shotMessage.tos = {mid, drop, end};
    shotMessage.verticalAngles = {serve.orbit1Parameter.VerticalAngle, serve.orbit2Parameter.VerticalAngle,
                                  serve.orbit3Parameter.VerticalAngle};
    shotMessage.speed = serve.gravity;
    // The grade is broadcast for a person's shot; a user's player that the computer is playing
    // sends none.
    if (IsUser() && !IsAI()) m_Work->messageSender.BroadcastEvaluationMessage(shotData.evaluation);
    prevPower = shotData.power;
    PlaySEAll(ToInt(Se::SE_TABSIN_SERVE));
    RandomShotVoice();
}

// Finds the serve's first bounce. Seen from above, the straight line to the drop crosses the far
// and near edges of the server's own half, and the bounce is put midway: crossings at (0.2, -1.4)
// and (0.4, 0) give (0.3, -0.7). The bounce therefore lies on the line and the serve does not bend
// sideways.
Vec3 TabsinPlayer::CalcMidPosByBallVelocity2Table(Vec3 from, Vec3 to) const {
    const TabsinMetaDataManager& manager = *m_Work->metaDataManager;
    using Block = TabsinTableBlockType;
    // The second component of these 2D points holds z, which is why middle.y goes back into z
    // below.
    const auto flat = [](Vec3 v) { return Vec2(v.x, v.z); };
    Vec2 far{0}, near{0};
    const bool hitFar = Fwk::CollisionUtilities::LineSegmentsIntersected(
        far, flat(from), flat(to), flat(manager.GetMySideTablePoint(playerIndex(), Block::LeftFar)),
        flat(manager.GetMySideTablePoint(playerIndex(), Block::RightFar)));
    const bool hitNear = Fwk::CollisionUtilities::LineSegmentsIntersected(
        near, flat(from), flat(to), flat(manager.GetMySideTablePoint(playerIndex(), Block::LeftNear)),
        flat(manager.GetMySideTablePoint(playerIndex(), Block::RightNear)));
    // A line that misses either edge has no midpoint, so the bounce falls back to x = 0, z = 0 at
    // the table's height.
    if (!hitFar || !hitNear) return {0, manager.tableHeight(), 0};
    const Vec2 middle = (far + near) / 2.0f;
    return {middle.x, manager.tableHeight(), middle.y};
}

// Measures along the ground from the landing point to where the ball leaves the opponent's half.
// The direction's length does not matter as long as it is not zero; when no edge is met the result
// is 0 and the caller's extra distance stands alone.
float TabsinPlayer::CalcDistanceToEdge(Vec3 landingPos, Vec3 direction) const {
    const TabsinMetaDataManager& manager = *m_Work->metaDataManager;
    using Block = TabsinTableBlockType;
    const Vec2 from(landingPos.x, landingPos.z);
    // The intersection test takes segments, so the ray is made long enough to pass any edge of the
    // table.
    const Vec2 to = from + Vec2(direction.x, direction.z) * 1e6f;
    const auto corner = [&](Block block) {
        const Vec3 p = manager.GetEnemySideTablePoint(playerIndex(), block);
        return Vec2(p.x, p.z);
    };
    // The near edge is left out, since the ball travels away from it.
    const std::array<std::pair<Block, Block>, 3> edges{
        {{Block::LeftFar, Block::RightFar}, {Block::LeftFar, Block::LeftNear}, {Block::RightFar, Block::RightNear}}};
    for (const auto& [a, b] : edges) {
        Vec2 hit{0};
        if (Fwk::CollisionUtilities::LineSegmentsIntersected(hit, from, to, corner(a), corner(b)))
            return Distance(from, hit);
    }
    return 0;
}

// The rally bonus is added after the power has been applied, so weak and strong strokes gain the
// same amount. CalcSwing uses this too, to compare a planned return with the incoming ball.
float TabsinPlayer::CalcSpeed(const TabsinRecieveOrbitParameter& currentParam, float powerRatio) const {
    const float base = isSpecial() ? currentParam.GetSpeedOnSP(powerRatio) : currentParam.GetSpeed(powerRatio);
    return base + m_Work->metaDataManager->GetRallyBonusSpeedByCurrent();
}

// Fills two results with opposite directions: the message holds what this stroke will do to the
// opponent, the response what the incoming ball does to this player. It relies on shotMotionHash
// and lanchPos, which StateRecieveShotEnter has to set first.
void TabsinPlayer::OnCalcurateRecieveShot(const ShotData& shotData, RecieveResponse& recieveResponse,
                                          ShotMessage& shotMessage) {
    const TabsinMetaDataManager& manager = *m_Work->metaDataManager;
    const TabsinOrbitParameter& orbits = m_Parameter->orbitParameter;
    const TabsinRecieveOrbitParameter& receive = orbits.GetReceiveParameter(shotData.shotType);
    // Looked up by motion and not by shot type, so forehand and backhand of one stroke can have
    // settings of their own.
    const ShotMethodSetting& method = m_CharacterParameter->GetShotMethodSetting(shotData.shotMotionHash);
    const float power = float(shotData.power) / float(TabsinPlayerConstants::SHOT_MAX_POWER);
    const Vec3 launch = shotData.lanchPos;
    const Vec3 drop = manager.CalcDropPosOnEnemyTableSide(shotData.direction, receive, playerIndex(), power);
    Vec3 run = Normalized(drop - launch);
    if (shotData.shotType == TabsinShotType::Spin) {
        // A left flick turns the path the opposite way: a curve of 20 becomes -20. The turn is
        // applied after the drop has been chosen, so the ball still lands where it was aimed and
        // the bend shows in the second line.
        const float curve = orbits.spinShotOrbitParameter.curve * (shotData.isLeftFlicked ? -1.0f : 1.0f);
        run = Euler(0, curve, 0) * run;
    }
    const Vec3 flatRun(run.x, 0, run.z);
    Vec3 end = drop + run * (CalcDistanceToEdge(drop, flatRun) + receive.distanceOnLanding);
    end.y = 0;
    shotMessage.froms = {launch, drop, Vec3(0)};
    // The third line is blank, in keeping with the lineCount of 2 that OnShot sets for a return.
    shotMessage.tos = {drop, end, Vec3(0)};
    shotMessage.verticalAngles = {receive.orbit1Parameter.VerticalAngle, receive.orbit2Parameter.VerticalAngle, 0};
    shotMessage.speed = TabsinDebugMenu::GetDebugValue(DebugKey::LowSpeed) ? 0.1f : CalcSpeed(receive, power);
    shotMessage.shotType = shotData.shotType;
    shotMessage.direction = shotData.direction;
    shotMessage.isClockwiseCurve = shotData.isLeftFlicked;
    shotMessage.isHitBack = method.enableHitBack;
    shotMessage.isSp = isSpecial();
    // Nothing happens to this player through these values. They travel with the ball, and the
    // opponent's own return reads them as incoming and is knocked back by them.
    shotMessage.hitBackDistance = method.GetHitBackDistance(power, shotMessage.isSp);
    shotMessage.hitBackDuration = method.GetHitBackDuration(power, shotMessage.isSp);

    const Ref<TabsinBall> b = ball();
    // This is still the opponent's shot, because OnShot sends the new message to the ball only
    // after this method has returned.
    const ShotMessage* incoming = b ? b->currentShotMessage : nullptr;
    recieveResponse.shotStunDuration = method.stunDuration;
    if (incoming) {
        recieveResponse.isHitBack = incoming->isHitBack;
        recieveResponse.hitbackDistance = incoming->hitBackDistance;
        recieveResponse.hitbackDuration = incoming->hitBackDuration;
    }
    // The height is dropped so that the knock-back moves the player along the ground.
    if (b) recieveResponse.hitBackDirection = Vec3(b->direction.x, 0, b->direction.z);
    if (IsUser() && !IsAI()) m_Work->messageSender.BroadcastEvaluationMessage(shotData.evaluation);
    // The gauge does not fill during special mode. Otherwise the factors multiply: a gain of 10,
    // times 1.5 for returning a special shot and 0.8 for the computer's level, adds 12.
    if (!isSpecial()) {
        float gain = method.GetIncrementSpecialAmount(power);
        if (incoming && incoming->isSp) gain *= m_CharacterParameter->specialAmountMulitiWhenSuccessSPShot;
        if (IsAI()) gain *= m_AIParameter->spIncrementMultiMinMaxValue.Lerp(GetAILevelRate());
        m_SpecialManager.IncrementSpecialGauge(gain);
    }
    prevPower = shotData.power;
    const bool pimbo = characterId() == CharacterAlias::Id::Pimbo;
    switch (shotData.shotType) {
        case TabsinShotType::Power:
            PlaySEAll(ToInt(Se::SE_TABSIN_NOR_SHOT));
            RandomShotVoice();
            break;
        case TabsinShotType::Spin:
            PlaySEAll(ToInt(Se::SE_TABSIN_DRI_SHOT));
            RandomShotVoice();
            break;
        case TabsinShotType::Cut:
            PlaySEAll(ToInt(Se::SE_TABSIN_CUT_SHOT));
            RandomShotVoice();
            break;
        case TabsinShotType::Smash:
            PlaySEAll(ToInt(Se::SE_TABSIN_SMH_SHOT));
            PlayVoiceAll(isSpecial() ? Voice::SPACTION2 : Voice::ACTION05);
            break;
        case TabsinShotType::Miss:
            PlaySEAll(ToInt(Se::SE_TABSIN_MISS_SHOT));
            PlayVoiceAll(pimbo ? Voice::STORY04 : Voice::DAMAGE02);
            break;
        default: break;
    }
}

void TabsinPlayer::RandomShotVoice() {
    constexpr std::array<Voice, 4> VOICES{Voice::ACTION01, Voice::ACTION02, Voice::ACTION03, Voice::ACTION04};
    PlayVoiceAll(VOICES.at(size_t(Random::Range(0, 4))));
}

// Draws the computer's stroke from the table that fits the opponent's place and stamina and the
// incoming shot. Without an opponent it assumes the centre and full stamina.
TabsinShotType TabsinPlayer::RandomShotType() {
    const TabsinPlayer* other = opponent();
    const Ref<TabsinBall> b = ball();
    const TabsinShotType incoming = b && b->currentShotMessage ? b->currentShotMessage->shotType : TabsinShotType::None;
    const TabsinMoveableAreaBlockType block = other ? m_Work->metaDataManager->GetMoveableAreaBlockContainedPlayer(
                                                          other->playerIndex(), other->transform()->position())
                                                    : TabsinMoveableAreaBlockType::Center;
    const float stamina = other ? other->staminaManager().currentStaminaGaugeAmount() : 100.0f;
    const TabsinShotType selected =
        m_AIParameter->GetShotTypeSelectCondition(block, stamina, incoming).RandomShotType();
    // The stroke is drawn first because CalcSwing needs its speed; a swing then replaces it.
    return CalcSwing(selected, incoming) ? TabsinShotType::Swing : selected;
}

// Decides whether the computer swings instead of playing the drawn stroke. A smash has a
// probability of its own and skips the rest. For other shots the rally must first pass a gate by
// its length, and then the chance grows with how much faster the incoming ball is than the planned
// return.
bool TabsinPlayer::CalcSwing(TabsinShotType selectedShotType, TabsinShotType enemyShotType) {
    if (TabsinDebugMenu::GetDebugValue(DebugKey::ComIgnoreSwing)) return false;
    const float rate = GetAILevelRate();
    if (enemyShotType == TabsinShotType::Smash)
        return m_AIParameter->swingProbabilitiyOnEnemySmash.Lerp(rate) > float(Random::Range(0, 100));
    const int returns = m_Work->metaDataManager->rallyCount();
    // Short rallies mostly stop here: after 5 returns with a threshold of 10 the gate is 0.5, so
    // half of the rolls go on, and from 10 returns all do. The lower bound of 1 keeps a threshold
    // of 0 from dividing by zero.
    const float gate = Clamp01(float(returns) / float(std::max(m_AIParameter->swingRallyThresholdCount, 1)));
    if ((1 - gate) * 100 > float(Random::Range(0, 100))) return false;
    latestSwingProbability = 0;
    const Ref<TabsinBall> b = ball();
    const float incomingSpeed = b && b->currentShotMessage ? b->currentShotMessage->speed : 0.0f;
    const TabsinOrbitParameter& orbits = m_Parameter->orbitParameter;
    const float planned = CalcSpeed(orbits.GetReceiveParameter(selectedShotType),
                                    float(m_EvaluationData.power) / float(TabsinPlayerConstants::SHOT_MAX_POWER));
    speedDiff = incomingSpeed - planned;
    const float low = m_AIParameter->swingProbabilityMin.Lerp(rate);
    const float high = m_AIParameter->swingProbabilityMax.Lerp(rate);
    const float span = orbits.GetEachShotTypeMaxSpeedDiff();
    // An incoming ball no faster than the planned return gives the low end. With ends of 10 and
    // 60, a difference of half the span gives 35. A span of 0 takes the high end and avoids the
    // division.
    const float p = speedDiff <= 0 ? low : Lerp(low, high, span == 0 ? 1.0f : speedDiff / span);
    latestSwingProbability = int(p);
    // The bonus for being wrong-footed is used once, then the bit is cleared. A draw that returned
    // earlier leaves the bit set for a later one.
    if (m_StatusBit.Test(TabsinPlayerStatus::ReverseSide)) {
        latestSwingProbability += m_AIParameter->swingProbabilityOnReverseSide;
        m_StatusBit.Reset(TabsinPlayerStatus::ReverseSide);
    }
    return latestSwingProbability >= Random::Range(0, 100);
}

}  // namespace App::Sports::Tabsin

/*
 * Answers positional and scoring questions about a bout from its running data, its fencers and the
 * tuning parameters. Distances and standing limits start from the positions recorded in the data,
 * while the midpoint and the line-out warning read the fencers' transforms. The user stands on the
 * left and the computer on the right, so most tests come in mirrored pairs chosen by player index.
 */
#include "app/sports/fenein/fenein_meta_data.h"

#include "app/sports/fenein/fenein_parameter.h"
#include "app/sports/fenein/fenein_work.h"
#include "app/sports/fenein/player/fenein_player.h"
#include "engine/physics/collider.h"

namespace App::Sports::Fenein {

namespace {

float Lerp01(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

float InverseLerp01(float a, float b, float value) {
    // Equal ends give 0, which avoids a division by zero.
    return a == b ? 0.0f : std::clamp((value - a) / (b - a), 0.0f, 1.0f);
}

// A missing fencer or volume counts as radius 0, so the standing limits fall back on the bare
// positions.
float SpaceRadius(const Ref<Player::FeneinPlayer>& player) {
    return player && player->spaceCollider() ? player->spaceCollider()->radius() : 0.0f;
}

}  // namespace

// Against a letter both tests must pass: 5 touches to 3 with 900 against a recorded 1000 is a
// loss, while an equal 1000 goes on to the touches. Level touches go to the user. The final rank
// score must be set before this is asked.
bool FeneinMetaData::isWinPlayer() const {
    if (isChallengeLetter && userFinalRankScore < comRankScore.Value()) return false;
    return score[0] >= score[1];
}

// A rank score of 1000 with a lead of 3 after 75 s gets 1.6 for the lead and 1.5 for the time, so
// 2400. From 120 s on, time adds nothing.
int FeneinMetaData::FinalRankScore(int rankScore, int diffScore, float gameElapsedTime) {
    const float diffFactor = Lerp01(1, 2, float(diffScore) / float(FeneinConstants::MaxScore));
    const float timeFactor = Lerp01(1, 2, 1 - InverseLerp01(30, 120, gameElapsedTime));
    const double value = std::nearbyint(double(diffFactor * float(rankScore)) * double(timeFactor));
    // Clamped while still a double, because converting a value outside the range of int is
    // undefined. Negative totals become 0.
    return int(std::clamp(value, 0.0, double(FeneinConstants::MaxRankScore)));
}

Vec3 FeneinMetaDataManager::GetCharactersMidPos() const {
    const auto user = m_Work->user();
    const auto com = m_Work->com();
    if (!user || !com) return Vec3(0);
    return (user->transform()->position() + com->transform()->position()) * 0.5f;
}

Vec3 FeneinMetaDataManager::latestHitPos() const {
    const Ref<Collider> collider =
        m_Work->colliderOrganizer ? m_Work->colliderOrganizer->GetCollider(m_MetaData->latestHitColliderId) : nullptr;
    return collider ? collider->transform()->position() : Vec3(0);
}

float FeneinMetaDataManager::userCharaSpaceSidePosX() const {
    return userCharaPosX() + SpaceRadius(m_Work->user()) + SpaceRadius(m_Work->com());
}

float FeneinMetaDataManager::comCharaSpaceSidePosX() const {
    return comCharaPosX() - SpaceRadius(m_Work->com()) - SpaceRadius(m_Work->user());
}

// The inner max keeps the upper bound from falling below the lower one, which std::clamp does not
// allow. With the computer's side at -0.8 both bounds are -0.7 and the user is held on the end
// line, which the strict line-out test does not count as out.
Vec3 FeneinMetaDataManager::UserCharacterClampPositionX(Vec3 position) const {
    position.x = std::clamp(position.x, FeneinConstants::LeftEndLinePosX,
                            std::max(FeneinConstants::LeftEndLinePosX, comCharaSpaceSidePosX()));
    return position;
}

Vec3 FeneinMetaDataManager::ComCharacterClampPositionX(Vec3 position) const {
    position.x = std::clamp(position.x, std::min(userCharaSpaceSidePosX(), FeneinConstants::RightEndLinePosX),
                            FeneinConstants::RightEndLinePosX);
    return position;
}

// Moves the fencer back by a margin and asks whether that spot is out. The user's margin comes
// from the camera tuning, the computer's is fixed: at x 0.6 it is tested at 0.75 and counts as
// near.
bool FeneinMetaDataManager::IsNearLineOut(const Player::FeneinPlayer& player) const {
    const Vec3 position = player.transform()->position();
    if (player.playerIndex() == 0) {
        const float threshold = m_Work->parameter->cameraOtherParameter.playNear2playFarDistanceThresould;
        return IsUserCharacterLineOutPos(position - FeneinConstants::PlayerForwardDirection * threshold);
    }
    return IsComCharacterLineOutPos(position + FeneinConstants::PlayerForwardDirection * 0.15f);
}

bool FeneinMetaDataManager::PossibleRepost(const Player::FeneinPlayer& player) const {
    const auto other = m_Work->GetPlayerByNotEqualPlayerIndex(player.playerIndex());
    return other && other->currentState() == Player::FeneinPlayer::State::BeParade;
}

// Positive noise widens the range and negative noise narrows it, for either side. For the user, a
// reach of 0.1 with noise 0.05 takes in a body at 0.12.
bool FeneinMetaDataManager::InAttackRange(int playerIndex, float noise) const {
    const auto self = m_Work->GetPlayerByPlayerIndex(playerIndex);
    const auto other = m_Work->GetPlayerByNotEqualPlayerIndex(playerIndex);
    if (!self || !other) return false;
    const float reach = self->attackRangeMaxPosX();
    const float body = other->hitBoxEndPosX();
    return playerIndex == 0 ? body <= reach + noise : body >= reach - noise;
}

// The result is a signed x difference, and its sign depends on the side: in range is zero or more
// for the user but zero or less for the computer. A missing fencer also gives 0, the same as
// standing exactly at the limit.
float FeneinMetaDataManager::GetAttackRangeDistance(int playerIndex, float noise) const {
    const auto self = m_Work->GetPlayerByPlayerIndex(playerIndex);
    const auto other = m_Work->GetPlayerByNotEqualPlayerIndex(playerIndex);
    if (!self || !other) return 0;
    const float reach = self->attackRangeMaxPosX();
    const float body = other->hitBoxEndPosX();
    return playerIndex == 0 ? reach + noise - body : reach - noise - body;
}

int FeneinRankScoreOrganizer::GetRankScore(RankScoreActionType type) const {
    const FeneinParameter::FeneinRankScoreParameter& score = m_Work->parameter->rankScoreParameter;
    switch (type) {
        case RankScoreActionType::Repost: return score.repost;
        case RankScoreActionType::AttackSuccess: return score.attack;
        case RankScoreActionType::AttackFailuer: return score.attackMiss;
        case RankScoreActionType::LineOut: return score.lineOut;
        default: return 0;
    }
}

// The scorer's index matters only for a push-out. A hit by the computer converts just like one by
// the user, so a caller that cares must tell them apart. AttackFailuer never comes out of here.
RankScoreActionType FeneinRankScoreOrganizer::Convert(int getPointPlayerIndex, ActionEfficacyType pointType) {
    switch (pointType) {
        case ActionEfficacyType::SuccessPushOut:
            return getPointPlayerIndex != 0 ? RankScoreActionType::LineOut : RankScoreActionType::None;
        case ActionEfficacyType::SuccessAttack: return RankScoreActionType::AttackSuccess;
        case ActionEfficacyType::SuccessRepost: return RankScoreActionType::Repost;
        default: return RankScoreActionType::None;
    }
}

}  // namespace App::Sports::Fenein

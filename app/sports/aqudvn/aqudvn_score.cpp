/*
 * Turns what a diver did in an end into points. While the end is on, rings are counted by end id
 * and the graded entry and the rolls are stored as thousandths. FixScore then splits those values
 * into whole points and thousandths and freezes them as the end's AqudvnScore, so whatever is
 * applied later does not reach the score. The total adds the fixed scores part by part.
 */
#include "app/sports/aqudvn/aqudvn_score.h"

namespace App::Sports::Aqudvn {
namespace {

// A direction of straight up grades as 180 degrees; the margin of 5 keeps rounding in the arc
// cosine from turning it into a plunge.
constexpr float NO_PLUNGE_ANGLE = 175;

// One carry is enough for a sum of two parts that each hold at most 999: 999 + 999 = 1998 becomes
// 1 and 998. A larger value would keep its excess in the thousandths.
void Carry(int& integer, int& decimal) {
    if (decimal <= AqudvnScore::DIGIT - 1) return;
    integer += 1;
    decimal -= AqudvnScore::DIGIT;
}

}  // namespace

AqudvnScore::AqudvnScore(int integerObject, int decimalObject, int integerDiving, int decimalDiving, int integerRolling,
                         int decimalRolling)
    : m_IntegerObjectScore(integerObject),
      m_DecimalObjectScore(decimalObject),
      m_IntegerDivingScore(integerDiving),
      m_DecimalDivingScore(decimalDiving),
      m_IntegerRollingScore(integerRolling),
      m_DecimalRollingScore(decimalRolling) {
    Carry(m_IntegerObjectScore, m_DecimalObjectScore);
    Carry(m_IntegerDivingScore, m_DecimalDivingScore);
    Carry(m_IntegerRollingScore, m_DecimalRollingScore);
}

// The constructor does the carrying: parts of 0.600 and 0.600 arrive as 0 and 1200 and leave as 1
// and 200.
AqudvnScore AqudvnScore::operator+(const AqudvnScore& o) const {
    return {m_IntegerObjectScore + o.m_IntegerObjectScore,   m_DecimalObjectScore + o.m_DecimalObjectScore,
            m_IntegerDivingScore + o.m_IntegerDivingScore,   m_DecimalDivingScore + o.m_DecimalDivingScore,
            m_IntegerRollingScore + o.m_IntegerRollingScore, m_DecimalRollingScore + o.m_DecimalRollingScore};
}

// A zero direction skips the angle and keeps the default of 180 degrees, so it counts as no
// plunge.
AqudvnEntry GradeEntry(Vec3 swoopDirection, float diveBalance, const AqudvnParameter::Game& game) {
    using UI::Common::EvaluationType;
    AqudvnEntry entry;
    const float length = glm::length(swoopDirection);
    if (length > 0) {
        // Rounding can push the dot product just past 1, where acos gives NaN; the clamp prevents
        // that.
        const float cosine = std::clamp(glm::dot(swoopDirection / length, Vec3(0, -1, 0)), -1.0f, 1.0f);
        entry.angle = glm::degrees(std::acos(cosine));
    }
    entry.measure = std::min(entry.angle * diveBalance, game.DiveAngleLimitGame);
    // The share of the limit that was used, 0 to 1; a limit of zero or less counts as fully used.
    // With a limit of 60 and a measure of 30 it is 0.5, which makes the dive ratio 1 - 0.95 * 0.5
    // = 0.525.
    const float r = game.DiveAngleLimitGame > 0 ? std::clamp(entry.measure / game.DiveAngleLimitGame, 0.0f, 1.0f) : 1;
    entry.diveRatio = entry.angle >= NO_PLUNGE_ANGLE ? 0 : 1 - 0.95f * r;
    if (entry.measure <= game.DiveAnglePerfect) {
        entry.grade = EvaluationType::Perfect;
    } else if (entry.measure <= game.DiveAngleGreat) {
        entry.grade = EvaluationType::Great;
    } else if (entry.angle >= NO_PLUNGE_ANGLE) {
        entry.grade = EvaluationType::Miss;
    } else {
        entry.grade = EvaluationType::Good;
    }
    // The splash grows in a line with the same share, from the minimum for a straight entry to the
    // maximum at the limit.
    entry.splashRatio = game.SplashRatioMin + (game.SplashRatioMax - game.SplashRatioMin) * r;
    return entry;
}

// Swooping picks the map and nothing more; both maps earn the same points per ring. A map's first
// count for an end starts from zero.
void AqudvnScoreBook::ApplyStadiumObject(int endId, RingKind kind, bool isSwooping) {
    if (kind == RingKind::Ring) {
        ++(isSwooping ? m_CorrectSwoopRing : m_CorrectRing)[endId];
    } else {
        ++(isSwooping ? m_CorrectSwoopSpecialRing : m_CorrectSpecialRing)[endId];
    }
}

// A second call for the same end replaces the value. A ratio of 0.5 with 10 points gives 10 * 500
// = 5000 thousandths, or 5 points.
void AqudvnScoreBook::ApplyDiveScore(int endId, float scoreRatio) {
    m_DiveScore[endId] = (m_Game ? m_Game->DivePoint : 10) * static_cast<int>(scoreRatio * 1000);
}

// RollingPoint is in hundredths, hence the last factor of 10: 3 rolls at 10 give 300 thousandths,
// or 0.3 points.
void AqudvnScoreBook::ApplyRollingScore(int endId, int rollingCount) {
    m_RollingScore[endId] = rollingCount * (m_Game ? m_Game->RollingPoint : 10) * 10;
}

// Looks the end up without adding an entry, which operator[] would do.
int AqudvnScoreBook::Count(const std::map<int, int>& list, int endId) {
    const auto found = list.find(endId);
    return found == list.end() ? 0 : found->second;
}

// Ring points are in hundredths too: 3 rings at 20 and one special ring at 100 make 160, times 10
// is 1600 thousandths, split into 1 and 600.
AqudvnScoreBook::Points AqudvnScoreBook::CalculateCorrectObjectScore(int endId) const {
    const int ring = m_Game ? m_Game->RingPoint : 20, special = m_Game ? m_Game->SpecialRingPoint : 100;
    return CalculateScore((Count(m_CorrectRing, endId) * ring + Count(m_CorrectSpecialRing, endId) * special +
                           Count(m_CorrectSwoopRing, endId) * ring +
                           Count(m_CorrectSwoopSpecialRing, endId) * special) *
                          10);
}

AqudvnScoreBook::Points AqudvnScoreBook::CalculateScore(int mixedScore) {
    return {mixedScore / AqudvnScore::DIGIT, mixedScore % AqudvnScore::DIGIT};
}

void AqudvnScoreBook::FixScore(int endId, bool foul) {
    // The lookup itself creates the zero score that a foul end keeps, so this must come before the
    // foul test.
    AqudvnScore& score = m_Score[endId];
    if (foul) return;
    const Points object = CalculateCorrectObjectScore(endId), diving = CalculateDivingScore(endId),
                 rolling = CalculateRollingScore(endId);
    score =
        AqudvnScore(object.integer, object.decimal, diving.integer, diving.decimal, rolling.integer, rolling.decimal);
}

AqudvnScore AqudvnScoreBook::GetScore(int endId) const {
    const auto found = m_Score.find(endId);
    return found == m_Score.end() ? AqudvnScore() : found->second;
}

AqudvnScore AqudvnScoreBook::GetTotalScore() const {
    AqudvnScore total;
    for (const auto& [end, score] : m_Score) total = total + score;
    return total;
}

int AqudvnScoreBook::GetCorrectRingNumber(int endId) const {
    return Count(m_CorrectRing, endId) + Count(m_CorrectSwoopRing, endId);
}

int AqudvnScoreBook::GetCorrectSpecialRingNumber(int endId) const {
    return Count(m_CorrectSpecialRing, endId) + Count(m_CorrectSwoopSpecialRing, endId);
}

// Each kind is cut to whole points before the sum, so 4 rings at 20 show 0, 5 show 1, and the
// remainders of the two kinds do not add up.
int AqudvnScoreBook::ShownRingPoints(int endId) const {
    const int ring = m_Game ? m_Game->RingPoint : 20, special = m_Game ? m_Game->SpecialRingPoint : 100;
    return GetCorrectRingNumber(endId) * ring / 100 + GetCorrectSpecialRingNumber(endId) * special / 100;
}

}  // namespace App::Sports::Aqudvn

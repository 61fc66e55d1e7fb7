#pragma once

#include "app/sports/aqudvn/aqudvn_parameter.h"
#include "app/ui/common/ui_common_widgets.h"

namespace App::Sports::Aqudvn {

/// What a dive earns, by part, in whole points and thousandths (0 to 999).
class AqudvnScore {
public:
    static constexpr int DIGIT = 1000;

    AqudvnScore() = default;
    /// A part whose thousandths pass 999 carries one whole point, once.
    AqudvnScore(int integerObject, int decimalObject, int integerDiving, int decimalDiving, int integerRolling,
                int decimalRolling);

    AqudvnScore operator+(const AqudvnScore& other) const;

    /// In hundredths of a point, fractions of a hundredth dropped.
    int TotalScoreXXX_XX() const { return TotalScoreXXX_XXX() / 10; }
    int ObjectScoreXXX_XX() const { return ObjectScoreXXX_XXX() / 10; }
    int DivingScoreXXX_XX() const { return DivingScoreXXX_XXX() / 10; }
    int RollingScoreXXX_XX() const { return RollingScoreXXX_XXX() / 10; }
    /// In thousandths.
    int TotalScoreXXX_XXX() const { return ObjectScoreXXX_XXX() + DivingScoreXXX_XXX() + RollingScoreXXX_XXX(); }
    int ObjectScoreXXX_XXX() const { return m_DecimalObjectScore + DIGIT * m_IntegerObjectScore; }
    int DivingScoreXXX_XXX() const { return m_DecimalDivingScore + DIGIT * m_IntegerDivingScore; }
    int RollingScoreXXX_XXX() const { return m_DecimalRollingScore + DIGIT * m_IntegerRollingScore; }

    bool operator==(const AqudvnScore&) const = default;

private:
    int m_IntegerObjectScore = 0, m_DecimalObjectScore = 0;
    int m_IntegerDivingScore = 0, m_DecimalDivingScore = 0;
    int m_IntegerRollingScore = 0, m_DecimalRollingScore = 0;
};

/// How the diver went into the water.
struct AqudvnEntry {
    /// Degrees between straight down and the plunge's direction; 180 without a plunge.
    float angle = 180;
    /// The angle scaled by the diver's balance and capped at the tuning's limit.
    float measure = 0;
    /// 1 for a straight entry, down to 0.05 at the limit; 0 without a plunge.
    float diveRatio = 0;
    float splashRatio = 0;
    UI::Common::EvaluationType grade = UI::Common::EvaluationType::Miss;
};

/// Grades an entry by `swoopDirection`, the last plunge's direction (straight up after a take-off or a bounce).
AqudvnEntry GradeEntry(Vec3 swoopDirection, float diveBalance, const AqudvnParameter::Game& game);

/// The points of every end of a match: rings passed, the entry and the rolls, fixed into an `AqudvnScore` once per
/// end. Only rings and special rings earn object points.
class AqudvnScoreBook {
public:
    enum class RingKind { Ring, SpecialRing };

    explicit AqudvnScoreBook(const AqudvnParameter::Game* game = nullptr) : m_Game(game) {}
    void SetGame(const AqudvnParameter::Game* game) { m_Game = game; }

    void ApplyStadiumObject(int endId, RingKind kind, bool isSwooping);
    /// `DivePoint` times the ratio in thousandths, truncated.
    void ApplyDiveScore(int endId, float scoreRatio);
    void ApplyRollingScore(int endId, int rollingCount);
    /// Once per end: a foul end keeps a zero score.
    void FixScore(int endId, bool foul);
    /// The end's fixed score, or a zero one.
    AqudvnScore GetScore(int endId) const;
    AqudvnScore GetTotalScore() const;
    int GetCorrectRingNumber(int endId) const;
    int GetCorrectSpecialRingNumber(int endId) const;
    /// The rings' points shown while flying: whole points of the rings plus those of the special rings.
    int ShownRingPoints(int endId) const;

    /// A part of a score in whole points and thousandths.
    struct Points {
        int integer = 0, decimal = 0;
        bool operator==(const Points&) const = default;
    };

    /// Splits a value in thousandths into whole points and thousandths.
    static Points CalculateScore(int mixedScore);
    Points CalculateCorrectObjectScore(int endId) const;
    /// The end's stored entry or rolling value, split; zero when none is stored.
    Points CalculateDivingScore(int endId) const { return CalculateScore(Count(m_DiveScore, endId)); }
    Points CalculateRollingScore(int endId) const { return CalculateScore(Count(m_RollingScore, endId)); }

private:
    static int Count(const std::map<int, int>& list, int endId);

    const AqudvnParameter::Game* m_Game;
    std::map<int, int> m_CorrectRing, m_CorrectSpecialRing, m_CorrectSwoopRing, m_CorrectSwoopSpecialRing;
    std::map<int, int> m_DiveScore, m_RollingScore;
    std::map<int, AqudvnScore> m_Score;
};

}  // namespace App::Sports::Aqudvn

#pragma once

#include "framework/prelude.h"

/// The bout's judge: lists of necessary and sufficient conditions, and a ranker that names the winner once they
/// hold.
namespace App::Sports::Karinn::Judgement {

/// What the judge reads of a fighter.
class IKarinnPointHolder {
public:
    virtual ~IKarinnPointHolder() = default;
    virtual int point() const = 0;
};

class IKarinnJudgementConditioner {
public:
    virtual ~IKarinnJudgementConditioner() = default;
    virtual bool Judge() const = 0;
};

/// Holds once its fighter has the points that win.
class KarinnJudgementConditionsGetPoint : public IKarinnJudgementConditioner {
public:
    /// `maxValue` is read at each judgement, so that it follows the tuning.
    KarinnJudgementConditionsGetPoint(const IKarinnPointHolder& player, const int& maxValue)
        : m_Player(player), m_MaxValue(maxValue) {}
    bool Judge() const override { return m_Player.point() >= m_MaxValue; }

private:
    const IKarinnPointHolder& m_Player;
    const int& m_MaxValue;
};

/// Player 0 or 1, whoever has more points; -1 when they are level.
class Ranker {
public:
    Ranker(const IKarinnPointHolder& player0, const IKarinnPointHolder& player1) : m_Players{&player0, &player1} {}
    int GetWinnerIndex() const;

private:
    std::array<const IKarinnPointHolder*, 2> m_Players;
};

enum class Condition { Necessary, Sufficient };

class KarinnJudgementReferee {
public:
    KarinnJudgementReferee(Ranker ranker, const int& maxValue) : m_Ranker(ranker), m_MaxValue(maxValue) {}

    void AddConditioner(Condition condition, std::unique_ptr<IKarinnJudgementConditioner> conditioner);
    /// True once every necessary condition and one sufficient condition have held; from then on always true, and
    /// the winner stays as it was decided.
    bool Judge();
    /// Whether `player` with `additionalPoint` more would reach the points that win; touches no state.
    bool JudgeInSimulation(const IKarinnPointHolder& player, int additionalPoint) const {
        return player.point() + additionalPoint >= m_MaxValue;
    }
    /// -1 until decided, and on level points.
    int winnerIndex() const { return m_WinnerIndex; }
    bool judged() const { return m_Judged; }

private:
    Ranker m_Ranker;
    const int& m_MaxValue;
    std::vector<std::unique_ptr<IKarinnJudgementConditioner>> m_Necessary;
    std::vector<std::unique_ptr<IKarinnJudgementConditioner>> m_Sufficient;
    bool m_Judged = false;
    int m_WinnerIndex = -1;
};

/// The karate judge: the bout is decided when either fighter reaches the points that win.
namespace KarinnRefereeCreator {
std::unique_ptr<KarinnJudgementReferee> Create(const std::array<const IKarinnPointHolder*, 2>& players,
                                               const int& maxValue);
}  // namespace KarinnRefereeCreator

}  // namespace App::Sports::Karinn::Judgement

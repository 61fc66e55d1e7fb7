#pragma once

#include "app/sports/badsin/badsin_constants.h"

namespace App::Sports {
class PlayResultWork;
}

namespace App::Sports::Badsin {

class BadsinPlayer;

/// The score of one rally-scoring game between the user (0) and the computer (1): who serves from which court, the
/// streak, deuce, advantage, match point and the cap.
class BadsinGameStatus {
public:
    static constexpr int NotExists = -1;
    /// The game-point override of the debug page that makes a game endless.
    static constexpr int EndlessGamePoint = 100;

    /// The rule's points; a debug override of 1 or more replaces them.
    void SetRule(int pointForWin, int pointForEnd, int overrideGamePoint = 0);
    /// The start of a match: the user serves, from the right.
    void Initialize();
    /// Before each rally.
    void ResetForNextGame();
    /// A point to `playerIndex` (0 or 1), won because the other's shot landed out when `causeByOut`.
    void Point(int playerIndex, bool causeByOut);
    /// Even scores serve from the right court, odd ones from the left.
    static bool IsServeFromLeft(int point) { return point % 2 != 0; }
    /// A tie one point short of the game.
    bool IsTriggerDuece() const;
    /// Both players' ranks and points; the user's ranking record is `rankingScore`, the computer's the letter's.
    void PushResult(PlayResultWork& result, int rankingScore, std::optional<int> challengeRankingScore) const;

    bool isServed() const { return m_IsServed; }
    void SetIsServed(bool served) { m_IsServed = served; }
    bool isServeFromLeft() const { return m_IsServeFromLeft; }
    int servePlayerIndex() const { return m_ServePlayerIndex; }
    bool isServiceOver() const { return m_IsServiceOver; }
    bool pointCauseByOut() const { return m_PointCauseByOut; }
    int streakCount() const { return m_StreakCount; }
    const Ref<BadsinPlayer>& receiver() const { return m_Receiver; }
    void SetReceiver(Ref<BadsinPlayer> receiver) { m_Receiver = std::move(receiver); }
    int wonPlayerIndex() const { return m_WonPlayerIndex; }
    int advantagePlayerIndex() const { return m_AdvantagePlayerIndex; }
    bool isMatchPoint() const { return m_IsMatchPoint; }
    bool isTriggeredDuece() const { return m_IsTriggeredDuece; }
    bool isGame() const { return m_IsGame; }
    const std::array<int, 2>& points() const { return m_Points; }
    int lastPointPlayerIndex() const { return m_LastPointPlayerIndex; }
    bool isTie() const { return m_Points[0] == m_Points[1]; }
    int pointForWin() const;
    int pointForEnd() const;

private:
    void Win(int playerIndex);

    bool m_IsServed = false;
    bool m_IsServeFromLeft = false;
    int m_ServePlayerIndex = 0;
    bool m_IsServiceOver = false;
    bool m_PointCauseByOut = false;
    int m_StreakCount = 0;
    Ref<BadsinPlayer> m_Receiver;
    int m_WonPlayerIndex = NotExists;
    int m_AdvantagePlayerIndex = NotExists;
    bool m_IsMatchPoint = false;
    bool m_IsTriggeredDuece = false;
    bool m_IsGame = false;
    std::array<int, 2> m_Points{};
    int m_LastPointPlayerIndex = NotExists;
    int m_PointForWin = 11;
    int m_PointForEnd = 30;
    int m_OverrideGamePoint = 0;
};

/// The user's ranking score, a tally of bonuses for what happens in the match, up to `Max`.
class BadsinRankingScore {
public:
    enum class Condition {
        PointDelta,
        Shot,
        Smash,
        SpSmash,
        ReceivedSmash,
        ReceivedSpSmash,
        Streak,
        LoveGame,
        PlayTime
    };

    /// The amounts, in the order of `Condition`'s use: the match's tuning section.
    struct Amounts {
        int pointDelta = 0, shot = 0, shotJust = 0, smash = 0, smashJust = 0, spSmash = 0, receivedSmash = 0,
            receivedSpSmash = 0, streak = 0, loveGame = 0, playTimeMax = 0, subPlayTimePerSecond = 0;
    };

    static constexpr int Max = 999999;

    void SetAmounts(const Amounts& amounts) { m_Amounts = amounts; }
    int Get(Condition condition, int arg) const;
    /// Never above `Max`; a negative point delta lowers the score.
    void Add(Condition condition, int arg);
    void Clear() { m_Score = 0; }
    int score() const { return m_Score; }
    void SetScore(int score) { m_Score = score; }

private:
    Amounts m_Amounts;
    int m_Score = 0;
};

/// The message records of a point, a rally's set-up, a pad and a ranking event.
struct BadsinPointData : MessageData {
    explicit BadsinPointData(Ref<BadsinPlayer> winner) : MessageData(BadsinMessageId::OnPoint), gotPlayer(winner) {}

    Ref<BadsinPlayer> gotPlayer;
};

struct BadsinNextGameData : MessageData {
    BadsinNextGameData(Ref<BadsinPlayer> serverPlayer, bool fromLeft)
        : MessageData(BadsinMessageId::NextGame), server(serverPlayer), isServeFromLeft(fromLeft) {}

    Ref<BadsinPlayer> server;
    bool isServeFromLeft = false;
};

/// A pad direction (x right, y forward, as the player sees it) with the flick that made it.
struct BadsinPadData : PadData {
    BadsinPadData(int messageId, float padX, float padY, bool flick, int level)
        : PadData(messageId, padX, padY), isFlick(flick), flickLevel(level) {}

    bool isFlick = false;
    int flickLevel = 0;
    float emulatePressingTime = 0;
};

struct BadsinRankingScoreData : MessageData {
    BadsinRankingScoreData(BadsinRankingScore::Condition kind, int value)
        : MessageData(BadsinMessageId::AddRankingScore), condition(kind), arg(value) {}

    BadsinRankingScore::Condition condition = BadsinRankingScore::Condition::PointDelta;
    int arg = 0;
};

}  // namespace App::Sports::Badsin

#pragma once

#include "app/sports/tabsin/tabsin_constants.h"
#include "framework/core/reactive_field.h"

namespace App::Sports::Tabsin {

struct TabsinCharacterGeneralParameter;
struct TabsinOrbitParameterBase;
enum class TabsinShotDirection;

/// The blocks of a table half that a shot may aim at.
enum class TabsinTableBlockType { LeftFar, RightFar, Center, LeftNear, RightNear };
/// The blocks of a player's movement area behind the table.
enum class TabsinMoveableAreaBlockType { Left, Center, Right, Back };

/// The values of the general character tuning that shape the movement areas.
struct TabsinMoveableAreaShape {
    /// How far the area reaches past each end of the end line.
    float xDistance = 0;
    /// The area's depth.
    float zDistance = 0;
    /// The gap between the end line and the area.
    float zOffsetDistance = 0;
    /// The side blocks' share of the area's width.
    float LRAreaScaleXRate = 0;
    /// The back block's share of the area's depth.
    float backAreaScaleZRate = 0;
};

/// Something that goes back to its state before the first serve when the match is reset.
class IReset {
public:
    virtual ~IReset() = default;
    virtual void Reset() = 0;
};

/// The whole changing state of a match, and the table's geometry taken once from the venue. Player 0 is the user,
/// player 1 the computer.
class TabsinMetaData : public IReset {
public:
    using Points = std::array<int, 2>;

    /// Fresh rank scores and points, at the start of the match.
    void Initialize();
    /// The game values back to their start for a new game; the geometry and the rally's receive count stay.
    void Reset() override;
    void ClearTemporaryData() { isChangeServer = false; }

    int currentServerPlayerIndex = 0;
    int currentServeCount = 0;
    int currentWinPoint = TabsinPlayerConstants::MAX_POINT;
    int currentServeChangeCount = TabsinPlayerConstants::SERVE_CHANGE_COUNT;
    /// Points won by the winner of the point before, over the whole game.
    int continuosGetPointCount = 0;
    int prevGetPointPlayerIndex = 0;
    bool isChangeServer = false;
    bool isDeuce = false;
    Points points{};
    std::array<Fwk::ReactiveField<int>, 2> scores;

    Vec3 userSideCenterPoint{0}, enemySideCenterPoint{0};
    Vec3 enemySideLeftFarPoint{0}, enemySideLeftNearPoint{0}, enemySideRightFarPoint{0}, enemySideRightNearPoint{0};
    Vec3 userSideLeftFarPoint{0}, userSideLeftNearPoint{0}, userSideRightFarPoint{0}, userSideRightNearPoint{0};
    std::array<Vec3, 10> moveableAreaBlockPointsFromUserSide{}, moveableAreaBlockPointsFromEnemySide{};
    std::array<Vec3, 4> moveableAreaPointsFromUserSide{}, moveableAreaPointsFromEnemySide{};
    /// Each half in the horizontal plane: its x the world x, its y the world z.
    Rect userSideTableRect, enemySideTableRect;

    int reciveCount = 0;
    float playElapsedTime = 0;
};

/// Every question about the match and the table. The geometry comes from the six table anchors, the user's end
/// first: left and right of the end line, then of the net line, then the computer's end line.
class TabsinMetaDataManager {
public:
    using TableAnchors = std::array<Vec3, 6>;
    using NetAnchors = std::array<Vec3, 2>;

    explicit TabsinMetaDataManager(TabsinMetaData& metaData) : m_MetaData(metaData) {}

    /// The table's halves and both movement areas.
    void Initialize(const TableAnchors& tablePoints, const NetAnchors& netPoints, const TabsinMoveableAreaShape& shape);
    void UpdateMoveableArea(int playerIndex, const TabsinMoveableAreaShape& shape);
    void UpdateMoveableAreaBlock(int playerIndex, const TabsinMoveableAreaShape& shape);
    bool isInitialized() const { return m_IsInitialized; }
    void RegisterRankingScoreCallBack(int playerIndex, Callback<int> callBack);

    /// A challenge letter's match also asks the user to beat the letter's rank score.
    void SetChallengeLetter(bool challengeLetter) { m_IsChallengeLetter = challengeLetter; }
    /// The debug page's switch that ends every game after its first point.
    void SetOneShotPlay(bool oneShotPlay) { m_IsOneShotPlay = oneShotPlay; }

    const TabsinMetaData::Points& points() const { return m_MetaData.points; }
    int GetPointDiff(int playerIndex) const;
    bool isMatchPoint() const;
    bool isGameEnd() const;
    /// 1 when the computer leads, else 0.
    int hasMaxPointPlayerIndex() const;
    bool isWinPlayerByPoint() const;
    bool isWinPlayer() const;
    int userRankScore() const { return m_MetaData.scores[0].Value(); }
    int comRankScore() const { return m_MetaData.scores[1].Value(); }
    bool isDeuce() const { return m_MetaData.isDeuce; }
    int currentServerPlayerIndex() const { return m_MetaData.currentServerPlayerIndex; }
    int GetServer() const { return m_MetaData.currentServerPlayerIndex; }
    int GetCurrentReciever() const { return GetEnemyPlayerIndex(m_MetaData.currentServerPlayerIndex); }
    float playElapsedTime() const { return m_MetaData.playElapsedTime; }
    int rallyCount() const { return m_MetaData.reciveCount / 2; }
    static int GetEnemyPlayerIndex(int playerIndex) { return playerIndex == 0 ? 1 : 0; }
    /// Who gets the point when the rally dies with the ball at `ballPos`: the player farther from it, the computer
    /// on a tie.
    static int Judge(Vec3 ballPos, Vec3 userPos, Vec3 comPos);
    /// The motion of a shot of that type, fore or back hand.
    static int Convert(TabsinShotType shotType, bool isForHand);

    float tableHeight() const { return m_NetPoints[0].y; }
    float netHeight() const { return m_NetPoints[1].y - m_NetPoints[0].y; }
    const Rect& userSideTableRectXZ() const { return m_MetaData.userSideTableRect; }
    const Rect& enemySideTableRectXZ() const { return m_MetaData.enemySideTableRect; }
    const Rect& GetMyTableRect(int playerIndex) const;
    const Rect& GetEnemyTableRect(int playerIndex) const { return GetMyTableRect(GetEnemyPlayerIndex(playerIndex)); }
    Vec3 GetEnemyTableMidPos(int playerIndex) const;
    Vec3 GetMySideTablePoint(int playerIndex, TabsinTableBlockType type) const;
    Vec3 GetEnemySideTablePoint(int playerIndex, TabsinTableBlockType type) const {
        return GetMySideTablePoint(GetEnemyPlayerIndex(playerIndex), type);
    }
    /// A point of the table's plane at table height.
    Vec3 Convert(Vec2 posOnTable) const { return {posOnTable.x, tableHeight(), posOnTable.y}; }
    /// A point of the other half by its rates across (left far to right far) and along (far to near).
    Vec3 CalcEnemySideTablePos(float xRate, float zRate, int playerIndex) const;
    /// Between the other half's centre and one of its anchors.
    Vec3 GetRandomPosOnEnemyTable(int playerIndex, TabsinTableBlockType type) const;
    Vec3 GetRandomPosOnTable(const Rect& rect) const;

    Vec3 GetMoveableAreaPoint(int index, int playerIndex) const;
    Vec3 GetMoveableAreaBlockPoint(int index, int playerIndex) const;
    /// Strictly inside the player's area.
    bool IsContainMoveableArea(Vec3 pos, int playerIndex) const;
    /// Strictly inside one block; a position on an edge is in none.
    bool IsContainedMoveableAreaBlock(TabsinMoveableAreaBlockType blockType, int playerIndex, Vec3 pos) const;
    /// The first front block that holds `pos`, `Back` when none does.
    TabsinMoveableAreaBlockType GetMoveableAreaBlockContainedPosition(int playerIndex, Vec3 pos) const;
    /// Where the user stands across its area, 0 at corner 0 and 1 at corner 1.
    float GetUserPlayerPosRate(Vec3 userPos) const;
    /// The block of the player's own area that holds `playerPos`.
    TabsinMoveableAreaBlockType GetMoveableAreaBlockContainedPlayer(int playerIndex, Vec3 playerPos) const {
        return GetMoveableAreaBlockContainedPosition(playerIndex, playerPos);
    }
    /// Where a shot of `playerIndex` lands on the other half, at table height.
    Vec3 CalcDropPosOnEnemyTableSide(TabsinShotDirection direction, const TabsinOrbitParameterBase& parameter,
                                     int playerIndex, float powerRatio) const;
    /// The rally's speed bonus after the returns so far; 0 until the general tuning is given.
    float GetRallyBonusSpeedByCurrent() const;
    void SetGeneralParameter(const TabsinCharacterGeneralParameter* general) { m_General = general; }

private:
    std::array<Vec3, 4>& Area(int playerIndex);
    const std::array<Vec3, 4>& Area(int playerIndex) const;
    std::array<Vec3, 10>& Blocks(int playerIndex);
    const std::array<Vec3, 10>& Blocks(int playerIndex) const;

    TabsinMetaData& m_MetaData;
    NetAnchors m_NetPoints{};
    bool m_IsInitialized = false;
    bool m_IsChallengeLetter = false;
    bool m_IsOneShotPlay = false;
    const TabsinCharacterGeneralParameter* m_General = nullptr;
};

}  // namespace App::Sports::Tabsin

/*
 * Turns the table's anchor points into the geometry of both sides and answers questions about
 * positions, points and the winner. `Initialize` sets the table corners, derives from them the
 * area where each player may move, and cuts that area into blocks; the position queries read these
 * results, so it has to run first. Player 0 is the user, and the side lookups here treat any other
 * index as the enemy. Containment tests and random points work on x and z separately, so they
 * expect a table aligned with the world axes.
 */
#include "app/sports/tabsin/tabsin_meta_data.h"

#include "app/sports/tabsin/tabsin_parameter.h"

namespace App::Sports::Tabsin {

// Puts new score fields in place of the old ones, unlike `Reset`, which sets the existing fields
// to 0 through `SetValue`.
void TabsinMetaData::Initialize() {
    for (Fwk::ReactiveField<int>& score : scores) score = Fwk::ReactiveField<int>(0);
    points = {0, 0};
}

// Returns the score, serve and deuce state to the start of a match; the table geometry is left as
// `Initialize` computed it.
void TabsinMetaData::Reset() {
    for (Fwk::ReactiveField<int>& score : scores) score.SetValue(0);
    points = {0, 0};
    currentServerPlayerIndex = 0;
    currentServeCount = 0;
    isChangeServer = false;
    isDeuce = false;
    // `isMatchPoint` and `isGameEnd` compare against this stored target, not the constant, so it
    // has to be put back to 7 here.
    currentWinPoint = TabsinPlayerConstants::MAX_POINT;
    continuosGetPointCount = 0;
    prevGetPointPlayerIndex = 0;
    playElapsedTime = 0;
    currentServeChangeCount = TabsinPlayerConstants::SERVE_CHANGE_COUNT;
}

namespace {

Vec3 AtHeight(Vec3 pos, float height) {
    return {pos.x, height, pos.z};
}

/// The rectangle spanned in x and z by two opposite corners, strictly.
bool StrictlyInside(Vec3 a, Vec3 b, Vec3 pos) {
    // Sorting the coordinates lets callers pass the two corners in either order. Height is
    // ignored, and a position exactly on an edge is outside, so two blocks that share an edge both
    // reject it.
    return pos.x > std::min(a.x, b.x) && pos.x < std::max(a.x, b.x) && pos.z > std::min(a.z, b.z) &&
           pos.z < std::max(a.z, b.z);
}

}  // namespace

void TabsinMetaDataManager::Initialize(const TableAnchors& a, const NetAnchors& netPoints,
                                       const TabsinMoveableAreaShape& shape) {
    m_NetPoints = netPoints;
    TabsinMetaData& m = m_MetaData;
    // The sizes are plain differences of corners and may be negative, depending on which way the
    // table lies; `GetRandomPosOnTable` sorts the bounds for that reason.
    m.userSideTableRect = {a[3].x, a[3].z, a[2].x - a[3].x, a[1].z - a[3].z};
    m.enemySideTableRect = {a[5].x, a[5].z, a[4].x - a[5].x, a[3].z - a[5].z};
    // Anchors 1 and 2 are diagonal corners of the user's half, so their midpoint is its centre; 3
    // and 4 do the same for the enemy's half.
    m.userSideCenterPoint = AtHeight((a[2] + a[1]) / 2.0f, tableHeight());
    m.enemySideCenterPoint = AtHeight((a[4] + a[3]) / 2.0f, tableHeight());
    m.userSideLeftFarPoint = a[0];
    m.userSideRightFarPoint = a[1];
    m.userSideLeftNearPoint = a[2];
    m.userSideRightNearPoint = a[3];
    m.enemySideLeftFarPoint = a[5];
    m.enemySideRightFarPoint = a[4];
    // Both halves share anchors 2 and 3 at the net. The players face each other, so the user's
    // right near corner is the enemy's left near one.
    m.enemySideLeftNearPoint = a[3];
    m.enemySideRightNearPoint = a[2];
    // The areas are built from the corners set above, and the blocks from the areas, so this order
    // must stay.
    for (int player = 0; player < 2; ++player) UpdateMoveableArea(player, shape);
    for (int player = 0; player < 2; ++player) UpdateMoveableAreaBlock(player, shape);
    m_IsInitialized = true;
}

void TabsinMetaDataManager::UpdateMoveableArea(int playerIndex, const TabsinMoveableAreaShape& shape) {
    const Vec3 leftFar = GetMySideTablePoint(playerIndex, TabsinTableBlockType::LeftFar);
    const Vec3 rightFar = GetMySideTablePoint(playerIndex, TabsinTableBlockType::RightFar);
    const Vec3 leftNear = GetMySideTablePoint(playerIndex, TabsinTableBlockType::LeftNear);
    // `across` runs from the left far corner to the right one and `back` away from the net. With
    // far corners at x -1 and 1, z -2, the net at z 0, `xDistance` 0.5, `zOffsetDistance` 0.2 and
    // `zDistance` 1, the front corners 0 and 1 land at x -1.5 and 1.5, z -2.2, and the rear
    // corners 2 and 3 at z -3.2.
    const Vec3 across = Normalized(rightFar - leftFar);
    const Vec3 back = Normalized(leftFar - leftNear);
    std::array<Vec3, 4>& c = Area(playerIndex);
    c[0] = leftFar - across * shape.xDistance + back * shape.zOffsetDistance;
    c[1] = rightFar + across * shape.xDistance + back * shape.zOffsetDistance;
    c[2] = c[0] + back * shape.zDistance;
    c[3] = c[1] + back * shape.zDistance;
}

void TabsinMetaDataManager::UpdateMoveableAreaBlock(int playerIndex, const TabsinMoveableAreaShape& shape) {
    const std::array<Vec3, 4>& c = Area(playerIndex);
    const Vec3 leftFar = GetMySideTablePoint(playerIndex, TabsinTableBlockType::LeftFar);
    const Vec3 leftNear = GetMySideTablePoint(playerIndex, TabsinTableBlockType::LeftNear);
    const Vec3 back = Normalized(leftFar - leftNear);
    // The depth of the three front blocks: an area 1 deep with a back rate of 0.3 leaves 0.7 for
    // them and 0.3 for the back strip.
    const float front = Distance(c[0], Lerp(c[0], c[2], 1 - shape.backAreaScaleZRate));
    const float r = shape.LRAreaScaleXRate;
    std::array<Vec3, 10>& p = Blocks(playerIndex);
    // Points 0 to 3 bound the block at the corner 1 end, 4 to 7 the one at the corner 0 end, and 8
    // and 9 are the rear corners. For an area from x -1.5 to 1.5 and a rate of 0.3, the cuts fall
    // at x 0.6 and -0.6, with the centre block between them. At a rate of 0.5 the centre has no
    // width, and above that the side blocks overlap.
    p[0] = c[1];
    p[1] = Lerp(c[1], c[0], r);
    p[2] = c[1] + back * front;
    p[3] = p[1] + back * front;
    p[4] = Lerp(c[1], c[0], 1 - r);
    p[5] = c[0];
    p[6] = p[4] + back * front;
    p[7] = c[0] + back * front;
    p[8] = c[3];
    p[9] = c[2];
}

void TabsinMetaDataManager::RegisterRankingScoreCallBack(int playerIndex, Callback<int> callBack) {
    m_MetaData.scores.at(size_t(playerIndex)).AddObserve(std::move(callBack));
}

// Positive when the player leads: at 5 to 3 the leader gets 2 and the other player -2.
int TabsinMetaDataManager::GetPointDiff(int playerIndex) const {
    const int enemy = GetEnemyPlayerIndex(playerIndex);
    return m_MetaData.points.at(size_t(playerIndex)) - m_MetaData.points[size_t(enemy)];
}

bool TabsinMetaDataManager::isMatchPoint() const {
    // True when either player is one point short of the target, and still true once it is reached;
    // it does not tell which player.
    return std::ranges::max(m_MetaData.points) >= m_MetaData.currentWinPoint - 1;
}

bool TabsinMetaDataManager::isGameEnd() const {
    const int most = std::ranges::max(m_MetaData.points);
    // The cap ends the game at 30 to 29 even if the current target is higher. In one-shot play
    // this is true at any score, 0 to 0 included.
    return most >= m_MetaData.currentWinPoint || most >= TabsinPlayerConstants::MAX_POINT_ON_DEUCE || m_IsOneShotPlay;
}

int TabsinMetaDataManager::hasMaxPointPlayerIndex() const {
    // Equal points give player 0, in line with `isWinPlayerByPoint`, which counts a tie as the
    // user's win.
    return m_MetaData.points[1] > m_MetaData.points[0] ? 1 : 0;
}

bool TabsinMetaDataManager::isWinPlayerByPoint() const {
    return m_MetaData.points[0] >= m_MetaData.points[1];
}

bool TabsinMetaDataManager::isWinPlayer() const {
    // A challenge letter adds a condition to the points: a user who leads 7 to 5 still loses with
    // a rank score of 900 against 1000. Equal rank scores pass.
    if (m_IsChallengeLetter && userRankScore() < comRankScore()) return false;
    return isWinPlayerByPoint();
}

int TabsinMetaDataManager::Judge(Vec3 ballPos, Vec3 userPos, Vec3 comPos) {
    // Gives the index of the player farther from the ball, so a ball nearer the user yields 1, as
    // does an equal distance. Height counts in the distance.
    return Distance(ballPos, userPos) <= Distance(ballPos, comPos) ? 1 : 0;
}

int TabsinMetaDataManager::Convert(TabsinShotType shotType, bool isForHand) {
    namespace A = AnimationStateName;
    switch (shotType) {
        case TabsinShotType::Power: return isForHand ? A::FOR_POWER_SHOT : A::BACK_POWER_SHOT;
        case TabsinShotType::Spin: return isForHand ? A::FOR_SPIN_SHOT : A::BACK_SPIN_SHOT;
        case TabsinShotType::Cut: return isForHand ? A::FOR_CUT_SHOT : A::BACK_CUT_SHOT;
        case TabsinShotType::Smash: return isForHand ? A::FOR_SHOT_SMASH : A::BACK_SHOT_SMASH;
        // Takes in `None`, `Swing`, `Toss` and `Serve` as well as `Miss`; serve motions are not
        // chosen here.
        default: return isForHand ? A::FOR_MISS_SHOT : A::BACK_MISS_SHOT;
    }
}

const Rect& TabsinMetaDataManager::GetMyTableRect(int playerIndex) const {
    return playerIndex == 0 ? m_MetaData.userSideTableRect : m_MetaData.enemySideTableRect;
}

Vec3 TabsinMetaDataManager::GetEnemyTableMidPos(int playerIndex) const {
    return playerIndex == 0 ? m_MetaData.enemySideCenterPoint : m_MetaData.userSideCenterPoint;
}

Vec3 TabsinMetaDataManager::GetMySideTablePoint(int playerIndex, TabsinTableBlockType type) const {
    const TabsinMetaData& m = m_MetaData;
    const bool user = playerIndex == 0;
    switch (type) {
        case TabsinTableBlockType::LeftFar: return user ? m.userSideLeftFarPoint : m.enemySideLeftFarPoint;
        case TabsinTableBlockType::RightFar: return user ? m.userSideRightFarPoint : m.enemySideRightFarPoint;
        case TabsinTableBlockType::Center: return user ? m.userSideCenterPoint : m.enemySideCenterPoint;
        case TabsinTableBlockType::LeftNear: return user ? m.userSideLeftNearPoint : m.enemySideLeftNearPoint;
        case TabsinTableBlockType::RightNear: return user ? m.userSideRightNearPoint : m.enemySideRightNearPoint;
    }
    // A type that the switch does not list gives the zero vector.
    return Vec3{0};
}

Vec3 TabsinMetaDataManager::CalcEnemySideTablePos(float xRate, float zRate, int playerIndex) const {
    const Vec3 leftFar = GetEnemySideTablePoint(playerIndex, TabsinTableBlockType::LeftFar);
    const Vec3 rightFar = GetEnemySideTablePoint(playerIndex, TabsinTableBlockType::RightFar);
    const Vec3 leftNear = GetEnemySideTablePoint(playerIndex, TabsinTableBlockType::LeftNear);
    // Rate 0 in x is the left far corner and 1 the right one; rate 0 in z is the far edge and 1
    // the net. With the far edge at z 1.4 and the net at 0, a `zRate` of 0.25 gives 1.05.
    return {Lerp(leftFar.x, rightFar.x, xRate), tableHeight(), Lerp(leftFar.z, leftNear.z, zRate)};
}

Vec3 TabsinMetaDataManager::CalcDropPosOnEnemyTableSide(TabsinShotDirection direction,
                                                        const TabsinOrbitParameterBase& parameter, int playerIndex,
                                                        float powerRatio) const {
    // The second rate, `y`, runs along the table's depth; the height comes from the table.
    const Vec2 rates = parameter.GetDropPosOnTable(powerRatio, direction);
    return CalcEnemySideTablePos(rates.x, rates.y, playerIndex);
}

float TabsinMetaDataManager::GetRallyBonusSpeedByCurrent() const {
    // Without the general parameters a rally gains no speed.
    return m_General ? m_General->GetRallyBonusSpeed(m_MetaData.reciveCount) : 0.0f;
}

Vec3 TabsinMetaDataManager::GetRandomPosOnEnemyTable(int playerIndex, TabsinTableBlockType type) const {
    const Vec3 center = GetEnemyTableMidPos(playerIndex);
    const Vec3 anchor = GetEnemySideTablePoint(playerIndex, type);
    // Draws from the quarter of the half between its centre and the named corner. The bounds are
    // sorted because the corner may lie on either side of the centre.
    const float x = Random::Range(std::min(center.x, anchor.x), std::max(center.x, anchor.x));
    const float z = Random::Range(std::min(center.z, anchor.z), std::max(center.z, anchor.z));
    return {x, tableHeight(), z};
}

Vec3 TabsinMetaDataManager::GetRandomPosOnTable(const Rect& rect) const {
    // The rectangle's `y` holds world z.
    const Vec2 low = glm::min(rect.min(), rect.max());
    const Vec2 high = glm::max(rect.min(), rect.max());
    return {Random::Range(low.x, high.x), tableHeight(), Random::Range(low.y, high.y)};
}

Vec3 TabsinMetaDataManager::GetMoveableAreaPoint(int index, int playerIndex) const {
    const std::array<Vec3, 4>& area = Area(playerIndex);
    // An index out of range gives the zero vector instead of throwing.
    return index >= 0 && index < int(area.size()) ? area[size_t(index)] : Vec3{0};
}

Vec3 TabsinMetaDataManager::GetMoveableAreaBlockPoint(int index, int playerIndex) const {
    const std::array<Vec3, 10>& blocks = Blocks(playerIndex);
    return index >= 0 && index < int(blocks.size()) ? blocks[size_t(index)] : Vec3{0};
}

bool TabsinMetaDataManager::IsContainMoveableArea(Vec3 pos, int playerIndex) const {
    const std::array<Vec3, 4>& c = Area(playerIndex);
    return pos.x > std::min(c[0].x, c[1].x) && pos.x < std::max(c[0].x, c[1].x) && pos.z > std::min(c[0].z, c[2].z) &&
           pos.z < std::max(c[0].z, c[2].z);
}

bool TabsinMetaDataManager::IsContainedMoveableAreaBlock(TabsinMoveableAreaBlockType blockType, int playerIndex,
                                                         Vec3 pos) const {
    // Each pair is two opposite corners of one block. `Left` lies at the area's corner 1 end and
    // `Right` at its corner 0 end, while `Back` spans the full width behind all three.
    const std::array<Vec3, 10>& p = Blocks(playerIndex);
    switch (blockType) {
        case TabsinMoveableAreaBlockType::Left: return StrictlyInside(p[0], p[3], pos);
        case TabsinMoveableAreaBlockType::Center: return StrictlyInside(p[1], p[6], pos);
        case TabsinMoveableAreaBlockType::Right: return StrictlyInside(p[4], p[7], pos);
        case TabsinMoveableAreaBlockType::Back: return StrictlyInside(p[2], p[9], pos);
    }
    return false;
}

TabsinMoveableAreaBlockType TabsinMetaDataManager::GetMoveableAreaBlockContainedPosition(int playerIndex,
                                                                                         Vec3 pos) const {
    for (const TabsinMoveableAreaBlockType type :
         {TabsinMoveableAreaBlockType::Left, TabsinMoveableAreaBlockType::Center, TabsinMoveableAreaBlockType::Right}) {
        if (IsContainedMoveableAreaBlock(type, playerIndex, pos)) return type;
    }
    // Also the answer for a position outside the whole area or exactly on an edge between blocks,
    // so `Back` alone does not prove that the position is inside; `IsContainMoveableArea` tells.
    return TabsinMoveableAreaBlockType::Back;
}

float TabsinMetaDataManager::GetUserPlayerPosRate(Vec3 userPos) const {
    const std::array<Vec3, 4>& c = Area(0);
    // 0 at the area's corner 0 and 1 at its corner 1, clamped beyond them: from x -1.5 to 1.5, a
    // user at 0.6 gets 0.7.
    return Clamp01(InverseLerp(c[0].x, c[1].x, userPos.x));
}

// `UpdateMoveableArea` writes the corners through this overload; the const queries get the
// read-only one.
std::array<Vec3, 4>& TabsinMetaDataManager::Area(int playerIndex) {
    return playerIndex == 0 ? m_MetaData.moveableAreaPointsFromUserSide : m_MetaData.moveableAreaPointsFromEnemySide;
}

const std::array<Vec3, 4>& TabsinMetaDataManager::Area(int playerIndex) const {
    return playerIndex == 0 ? m_MetaData.moveableAreaPointsFromUserSide : m_MetaData.moveableAreaPointsFromEnemySide;
}

std::array<Vec3, 10>& TabsinMetaDataManager::Blocks(int playerIndex) {
    return playerIndex == 0 ? m_MetaData.moveableAreaBlockPointsFromUserSide
                            : m_MetaData.moveableAreaBlockPointsFromEnemySide;
}

const std::array<Vec3, 10>& TabsinMetaDataManager::Blocks(int playerIndex) const {
    return playerIndex == 0 ? m_MetaData.moveableAreaBlockPointsFromUserSide
                            : m_MetaData.moveableAreaBlockPointsFromEnemySide;
}

}  // namespace App::Sports::Tabsin

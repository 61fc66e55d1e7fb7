/*
 * Stores each end's hit and points as integers for a challenge letter, and fills the score rows as
 * the ends go by. The ghost side keeps two separate lists: the ends read from a letter, which feed
 * the rows, and the ends shot now, which are only collected and saved. The record side holds a
 * pointer to the ghost side and picks its source once, at initialization: a letter's recorded
 * ends, or else the opponents' final scores cut into equal shares. Initialization must come before
 * the UI setup, which needs the entry count and the ranks, and each later update redraws the rows
 * for the end it is given.
 */
#include "app/sports/arcinn/arcinn_records.h"

#include "app/sports/arcinn/arcinn_work.h"
#include "app/sports/common/ghost/challenge_letter_data_organizer.h"
#include "app/sports/common/sports_information.h"

namespace App::Sports::Arcinn {

namespace {

// Encode and Decode must agree on this count and on the order x, y, z, points; saved data is read
// back by position alone.
constexpr size_t INTS_PER_END = 4;

bool IsChallengeLetter() {
    return SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter);
}

}  // namespace

std::vector<int> ArcinnGhostManager::Encode(const std::vector<EndData>& ends) {
    std::vector<int> data;
    data.reserve(ends.size() * INTS_PER_END);
    for (const EndData& end : ends) data.insert(data.end(), {end.posX, end.posY, end.posZ, end.point});
    return data;
}

std::vector<ArcinnGhostManager::EndData> ArcinnGhostManager::Decode(const std::vector<int>& data) {
    std::vector<EndData> ends;
    // Only whole ends are read: ten ints give the ends at 0 and 4, and the last two ints are
    // dropped because 8 + 4 is more than 10.
    for (size_t at = 0; at + INTS_PER_END <= data.size(); at += INTS_PER_END)
        ends.push_back({data[at], data[at + 1], data[at + 2], data[at + 3]});
    return ends;
}

void ArcinnGhostManager::Setup() {
    Load();
    m_WorkEndDatas.clear();
}

// Outside a letter this returns before the clear, so ends given through SetEndDatas survive a
// Setup. In a letter the old ends go even when there is no organizer to read new ones from.
void ArcinnGhostManager::Load() {
    if (!IsChallengeLetter()) return;
    m_EndDatas.clear();
    if (const auto letter = SportsInformation::challengeLetterDataOrganizer())
        m_EndDatas = Decode(letter->GetOutputData());
}

void ArcinnGhostManager::AddWork(float x, float y, float z, int point) {
    // Fixed point with the fraction cut off: 0.25 becomes 2,500,000. The result must fit in 32
    // bits, which limits a coordinate to about 214 either way.
    const auto fixed = [](float value) { return static_cast<int32_t>(value * POS_INT); };
    m_WorkEndDatas.push_back({fixed(x), fixed(y), fixed(z), point});
}

int ArcinnGhostManager::GetPoint(int end) const {
    if (end < 0 || end >= static_cast<int>(m_EndDatas.size())) return 0;
    return m_EndDatas[static_cast<size_t>(end)].point;
}

// Undoes the scaling of AddWork, so 2,500,000 comes back as 0.25. An end that is not held gives
// the zero vector, which looks the same as a hit stored at the origin.
Vec3 ArcinnGhostManager::GetPos(int end) const {
    if (end < 0 || end >= static_cast<int>(m_EndDatas.size())) return Vec3(0);
    const EndData& data = m_EndDatas[static_cast<size_t>(end)];
    return Vec3(static_cast<float>(data.posX), static_cast<float>(data.posY), static_cast<float>(data.posZ)) / POS_INT;
}

void ArcinnGhostManager::Save() const {
    if (const auto letter = SportsInformation::challengeLetterDataOrganizer())
        letter->SetInputData(Encode(m_WorkEndDatas));
}

// Whole division loses the remainder: 50 over 3 ends gives 16, 16, 16, which add up to 48. With no
// ends the list is empty, which also avoids dividing by zero.
std::vector<int> ArcinnRecordManager::Shares(int record, int endCountMax) {
    if (endCountMax <= 0) return {};
    return std::vector<int>(static_cast<size_t>(endCountMax), record / endCountMax);
}

int ArcinnRecordManager::ShownShares(const std::vector<int>& shares, int endCount, int endCountMax) {
    // With shares of 16, 16, 16, end count 0 shows 16, 1 shows 32, and 2 or more shows 48. The
    // lower bound of 0 below keeps a negative end count from moving the iterator before the start.
    const int count = std::min({endCount + 1, endCountMax, static_cast<int>(shares.size())});
    return std::accumulate(shares.begin(), shares.begin() + std::max(count, 0), 0);
}

int ArcinnRecordManager::ShownGhostPoints(const ArcinnGhostManager& ghost, int endCount, int endCountMax) {
    // Only what scored counts, as for the user: a hit outside the rings is -1 and adds nothing.
    int sum = 0;
    // Points of 5, -1 and 3 at end count 1 cover the first two ends and give 5. Ends beyond the
    // recorded ones add 0 through GetPoint.
    for (int end = 0; end < std::min(endCount + 1, endCountMax); ++end) sum += std::max(ghost.GetPoint(end), 0);
    return sum;
}

void ArcinnRecordManager::Initialize(const ArcinnGhostManager& ghostManager) {
    // Only the address is kept, so the ghost manager must outlive this object or be replaced by
    // another call.
    m_GhostManager = &ghostManager;
    m_IsChallengeLetter = IsChallengeLetter();
    m_EntryCount = SportsInformation::bootParameter().entryCount;
    m_RankOrganizer.Initialize(m_EntryCount, SportsInformation::isRecordAscending());
    m_RankOrganizer.ReflectComScore();
}

void ArcinnRecordManager::SetupEndRecord() {
    m_EndRecordInfo.clear();
    if (m_IsChallengeLetter) return;
    for (int place = 0; place < m_EntryCount; ++place) {
        const SportsRankOrganizer::PlayerRankData entry = m_RankOrganizer.GetSortedPlayerRankData(place);
        const CharacterAlias::Id id = SportsInformation::GetBootCharacterId(entry.playerIndex);
        // Keyed by character, so if two entries share one, the later place overwrites the earlier.
        // Shares divides by m_EndCountMax, which therefore has to be set before this runs, as
        // SetupUI does.
        m_EndRecordInfo[ToInt(id)] = Shares(entry.record, m_EndCountMax);
    }
}

void ArcinnRecordManager::SetupUI(int endCountMax) {
    m_EndCountMax = endCountMax;
    SetupEndRecord();
    UpdateRecordUI(0);
}

void ArcinnRecordManager::UpdateRecordUI(int endCount) {
    const auto layout = ArcinnWork::instance().uiOrganizer().layout;
    if (!layout) return;
    const std::vector<Ref<GameObject>>& rows = layout->recordNodes();
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        if (row >= m_EntryCount) {
            rows[static_cast<size_t>(row)]->SetActive(false);
            continue;
        }
        const SportsRankOrganizer::PlayerRankData entry = m_RankOrganizer.GetSortedPlayerRankData(row);
        const CharacterAlias::Id id = SportsInformation::GetBootCharacterId(entry.playerIndex);
        int shown = entry.record;
        if (row > 0 && m_IsChallengeLetter) {
            shown = ShownGhostPoints(*m_GhostManager, endCount, m_EndCountMax);
            // The challenger's running total goes back into the ranks, so the standings follow the
            // ends shown. The shares in the other branch change only the displayed number.
            m_RankOrganizer.SetRankData(entry.playerIndex, shown, true);
        } else if (row > 0) {
            const auto found = m_EndRecordInfo.find(ToInt(id));
            // Without shares, as when the end count was never set, the row falls back to the
            // entry's full record.
            if (found != m_EndRecordInfo.end() && !found->second.empty())
                shown = ShownShares(found->second, endCount, m_EndCountMax);
        }
        SetRecordUI(row, id, shown);
    }
}

// Needs an existing layout, which UpdateRecordUI has checked before calling. A negative index
// turns into a huge unsigned one and fails both size tests, and a negative record is shown as 0.
void ArcinnRecordManager::SetRecordUI(int index, CharacterAlias::Id characterId, int record) {
    const auto layout = ArcinnWork::instance().uiOrganizer().layout;
    const size_t at = static_cast<size_t>(index);
    if (at < layout->icon().size() && layout->icon()[at]) {
        layout->icon()[at]->SetActive(true);
        layout->icon()[at]->SetCharacterId(characterId);
    }
    if (at < layout->recordPoint().size() && layout->recordPoint()[at])
        layout->recordPoint()[at]->SetPoint(ArcinnWork::instance().recordType, std::max(record, 0));
}

void ArcinnRecordManager::SetActive(bool active) {
    const auto layout = ArcinnWork::instance().uiOrganizer().layout;
    if (!layout) return;
    const std::vector<Ref<GameObject>>& rows = layout->recordNodes();
    // Stops at the entry count, so that showing the rows again does not bring back the surplus
    // ones that UpdateRecordUI hid.
    for (int row = 0; row < static_cast<int>(rows.size()) && row < m_EntryCount; ++row)
        rows[static_cast<size_t>(row)]->SetActive(active);
}

}  // namespace App::Sports::Arcinn

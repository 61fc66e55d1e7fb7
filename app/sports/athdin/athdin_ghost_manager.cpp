/*
 * Converts throws between world positions and the flat integer list of a challenge letter, and
 * places the marker for the received ones. Setup reads the letter, empties this play's list and
 * hides the marker; AddWork then collects this play's throws and Save hands them over. Received
 * and own throws are kept in separate lists, so recording never changes what the marker shows.
 */
#include "app/sports/athdin/athdin_ghost_manager.h"

#include "app/sports/athdin/athdin_work.h"
#include "app/sports/common/ghost/challenge_letter_data_organizer.h"
#include "app/sports/common/sports_information.h"

namespace App::Sports::Athdin {
namespace {

// Position x, y, z, then the point: SaveData writes this order and Load reads it.
constexpr size_t VALUES_PER_THROW = 4;

// 12.5 becomes 125'000'000, with any further fraction cut off. A 32-bit int limits coordinates to
// about 214 either way.
int Scaled(float coordinate) {
    return static_cast<int>(coordinate * AthdinGhostManager::POS_INT);
}

}  // namespace

std::string AthdinGhostManager::EndData::DebugPrint() const {
    return fmt::format("({0})X:{1},Y{2}:,Z:{3}", point, static_cast<float>(posX) / POS_INT,
                       static_cast<float>(posY) / POS_INT, static_cast<float>(posZ) / POS_INT);
}

void AthdinGhostManager::Setup() {
    Load();
    m_WorkEndDatas.clear();
    DispGhost(false);
}

void AthdinGhostManager::Load() {
    // Returns before touching the lists, so whatever was read earlier stays.
    if (!SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter)) return;
    const std::shared_ptr<ChallengeLetterDataOrganizer> letter = SportsInformation::challengeLetterDataOrganizer();
    Load(letter ? letter->GetOutputData() : std::vector<int>{});
}

void AthdinGhostManager::Load(std::span<const int> data) {
    m_EndDatas.clear();
    // An incomplete group at the end is ignored: ten numbers give two throws.
    for (size_t at = 0; at + VALUES_PER_THROW <= data.size(); at += VALUES_PER_THROW)
        m_EndDatas.emplace_back(data[at], data[at + 1], data[at + 2], data[at + 3]);
    // Only valid throws count towards the total, as for the player; a failed throw is no deduction.
    int total = 0;
    bool anyValid = false;
    for (const EndData& end : m_EndDatas) {
        if (end.point < 0) continue;
        total += end.point;
        anyValid = true;
    }
    // A sum of 0 is reported as -1 too, even when valid throws make it up.
    m_ChallengeLetterDataTotal = anyValid && total >= 1 ? total : -1;
    m_EndNormalBest = 0;
    for (size_t end = 1; end < m_EndDatas.size(); ++end) {
        // Of equal throws the earliest stays best: points {-1, 500, 500} give index 1.
        if (m_EndDatas[end].point > m_EndDatas.at(m_EndNormalBest).point) m_EndNormalBest = static_cast<int>(end);
    }
    m_ChallengeLetterDataBest = m_EndDatas.empty() ? -1 : m_EndDatas.at(m_EndNormalBest).point;
}

// Checks that the work and its marker exist; the Extra and normal variants rely on that and use
// them unchecked.
void AthdinGhostManager::DispGhost(bool active) const {
    const Ref<AthdinWork> work = AthdinWork::instance();
    if (!work || !work->ghost) return;
    if (!active) return work->ghost->SetActive(false);
    SportsInformation::IsBootStatus(SportsBootStatus::Bit::Extra) ? DispGhostExtra() : DispGhostNormal();
}

void AthdinGhostManager::DispGhostExtra() const {
    const AthdinWork& work = *AthdinWork::instance();
    // The Extra mode shows the challenger's throw of the same turn, while the normal mode shows
    // the best throw whatever the turn.
    const int end = work.throwCount;
    // A letter that lacks this turn shows nothing for it.
    if (end < 0 || end >= receivedCount() || GetPoint(end) < 1) return work.ghost->SetActive(false);
    PlaceGhost(end);
}

void AthdinGhostManager::DispGhostNormal() const {
    if (m_EndDatas.empty()) return AthdinWork::instance()->ghost->SetActive(false);
    PlaceGhost(m_EndNormalBest);
}

void AthdinGhostManager::PlaceGhost(int end) const {
    const Ref<GameObject> ghost = AthdinWork::instance()->ghost;
    // Moved before it is shown, so that it does not appear at its old place.
    ghost->transform()->SetPosition(GetPos(end));
    ghost->SetActive(true);
}

void AthdinGhostManager::AddWork(Vec3 pos, int point) {
    m_WorkEndDatas.emplace_back(Scaled(pos.x), Scaled(pos.y), Scaled(pos.z), point);
}

// An index outside the received throws answers as a failed throw, which lets callers ask for any
// turn.
int AthdinGhostManager::GetPoint(int end) const {
    return end >= 0 && end < receivedCount() ? m_EndDatas[end].point : -1;
}

Vec3 AthdinGhostManager::GetPos(int end) const {
    if (end < 0 || end >= receivedCount()) return Vec3(0);
    const EndData& data = m_EndDatas[end];
    return Vec3(static_cast<float>(data.posX), static_cast<float>(data.posY), static_cast<float>(data.posZ)) / POS_INT;
}

std::vector<int> AthdinGhostManager::SaveData() const {
    std::vector<int> data;
    for (const EndData& end : m_WorkEndDatas) data.insert(data.end(), {end.posX, end.posY, end.posZ, end.point});
    return data;
}

void AthdinGhostManager::Save() const {
    if (const std::shared_ptr<ChallengeLetterDataOrganizer> letter = SportsInformation::challengeLetterDataOrganizer())
        letter->SetInputData(SaveData());
}

}  // namespace App::Sports::Athdin

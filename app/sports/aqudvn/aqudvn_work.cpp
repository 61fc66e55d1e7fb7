/*
 * Keeps the shared state of one match and turns what a dive does into points, then into places in
 * the ranking. Rings, dive and rolling points go to the score book under the current end; fixing
 * that end makes the running total player 0's record, updates the ranks and redraws the list. The
 * game parameter has to be set before Initialize for the score book to receive it, and the stadium
 * before maxEnd can give its real count.
 */
#include "app/sports/aqudvn/aqudvn_work.h"

#include "app/general/camera/grab_object_camera.h"
#include "app/sports/aqudvn/aqudvn_camera.h"
#include "app/sports/aqudvn/aqudvn_parameter.h"
#include "app/sports/aqudvn/aqudvn_player.h"
#include "app/sports/aqudvn/aqudvn_stage.h"
#include "app/sports/common/character_row.h"
#include "app/sports/common/sports_information.h"
#include "engine/platform/screen.h"

namespace App::Sports::Aqudvn {

REGISTER(AqudvnSequenceInitializer);
REGISTER(AqudvnWork);

std::vector<EffectTable::ID> AqudvnEffectCache::Table() {
    return {EffectTable::ID::SPARK_LOOP};
}

Task AqudvnSequenceInitializer::Initialize() {
    // The grab camera is optional, so both this and Release check for it. Its picture takes the
    // viewport's size as it is at this moment.
    if (GrabObjectCamera::isExistInstance()) {
        const Engine::Display::Viewport view = Engine::Display::viewport();
        GrabObjectCamera::instance().On(view.width, view.height);
    }
    co_await NextTick();
}

void AqudvnSequenceInitializer::Release() {
    if (GrabObjectCamera::isExistInstance()) GrabObjectCamera::instance().Off();
}

Ref<AqudvnWork> AqudvnWork::current() {
    return SportsInformation::isInstance() ? SportsInformation::work<AqudvnWork>() : nullptr;
}

void AqudvnWork::Initialize() {
    m_CurrentEnd = 0;
    // A boot count of 0 or less becomes 1, because player 0 gets a record just below in any case.
    m_EntryCount = std::max(1, SportsInformation::bootParameter().entryCount);
    m_Scores.SetGame(parameter ? &parameter->game : nullptr);
    m_RankOrganizer.Initialize(m_EntryCount, SportsInformation::isRecordAscending());
    m_RankOrganizer.SetRankData(0, 0, true);
    m_RankOrganizer.ReflectComScore();
}

// Without a stadium the match counts as having a single end.
int AqudvnWork::maxEnd() const {
    return stadium ? stadium->GetMaxEndCount() : 1;
}

bool AqudvnWork::IsCorrectItem(const AqudvnItem* obj) {
    return obj && (obj->IsMatching(AqudvnItem::ItemType::Ring) || obj->IsMatching(AqudvnItem::ItemType::SpecialRing));
}

bool AqudvnWork::IsGimmick(const AqudvnItem* obj) {
    return IsSpringGimmick(obj) || IsSwitchGimmick(obj);
}

bool AqudvnWork::IsSpringGimmick(const AqudvnItem* obj) {
    return obj && (obj->IsMatching(AqudvnItem::ItemType::Spring) || obj->IsMatching(AqudvnItem::ItemType::DummySpring));
}

bool AqudvnWork::IsSwitchGimmick(const AqudvnItem* obj) {
    return obj && obj->IsMatching(AqudvnItem::ItemType::Switch);
}

void AqudvnWork::ApplyStadiumObject(int endId, const AqudvnItem& obj, bool isSwooping) {
    if (obj.IsMatching(AqudvnItem::ItemType::Ring)) {
        m_Scores.ApplyStadiumObject(endId, AqudvnScoreBook::RingKind::Ring, isSwooping);
    } else if (obj.IsMatching(AqudvnItem::ItemType::SpecialRing)) {
        m_Scores.ApplyStadiumObject(endId, AqudvnScoreBook::RingKind::SpecialRing, isSwooping);
    }
}

// The order matters: the total is read after the end is fixed, and the list is drawn after the
// ranks have changed.
void AqudvnWork::FixScoreForCurrentEnd(bool foul) {
    m_Scores.FixScore(m_CurrentEnd, foul);
    SetPlayerRecord(GetTotalScore().TotalScoreXXX_XX());
    UpdateRecordUI();
}

void AqudvnWork::SetPlayerRecord(int record) {
    m_RankOrganizer.SetRankData(0, record, true);
    m_RankOrganizer.UpdateRank();
}

void AqudvnWork::SetGhostScore(int score) {
    // The challenger is player 1, so there must be at least two entries for the record to have a
    // place.
    if (!SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter) || m_EntryCount < 2) return;
    m_RankOrganizer.SetRankData(1, score, true);
    m_RankOrganizer.UpdateRank();
}

void AqudvnWork::SetupResult() {
    m_RankOrganizer.SetResult();
}

void AqudvnWork::UpdateRecordUI() {
    const Ref<UI::Sports::Layout::UILayoutAqudvnController> layout = m_UIOrganizer.layout();
    if (!layout || !layout->recordPointList()) return;
    // With two entries, rows 0 and 1 are filled and rows 2 and 3 hidden; entries ranked below the
    // fourth row are not shown.
    for (int row = 0; row < RECORD_ROWS; ++row) {
        if (row >= m_EntryCount) {
            layout->recordPointList()->SetActiveRecord(row, false);
            continue;
        }
        // The row is a place in the ranking; the playerIndex found there leads to the character
        // and the record.
        const SportsRankOrganizer::PlayerRankData entry = m_RankOrganizer.GetSortedPlayerRankData(row);
        SetRecordUI(row, ToInt(SportsInformation::GetBootCharacterId(entry.playerIndex)),
                    m_RankOrganizer.GetRecord(entry.playerIndex));
    }
}

// The layout and its list must exist; UpdateRecordUI checks both before it calls this.
void AqudvnWork::SetRecordUI(int index, int characterId, int record) {
    const Ref<UI::Sports::Parts::UISportsRecordPointListController> list = m_UIOrganizer.layout()->recordPointList();
    list->SetActiveRecord(index, true);
    list->SetCharacter(index, characterId);
    list->SetPoint(index, SportsInformation::recordFormat(), record);
}

bool AqudvnWork::IsPlayersSPSkillUnlocked() const {
    const Ref<AqudvnPlayer> user = userPlayer();
    return user && user->IsUnlockSpAction(SportsAlias::Id::Aqudvn);
}

// The parameter must be set. Without a user the row is looked up with a default character id.
const AqudvnParameter::Character& AqudvnWork::GetUserCharacterParameter() const {
    const Ref<AqudvnPlayer> user = userPlayer();
    return CharacterRow(parameter->characters, user ? user->characterId() : CharacterAlias::Id{});
}

}  // namespace App::Sports::Aqudvn

/*
 * Holds the state that the running quest shares, and maps each character to its effects, sounds
 * and voices. The constructor publishes the object through a static pointer, and the loaded data
 * feeds levelSetting(), from which the rules and the remaining counts come. Those counts are
 * worked out from playStats on each call but reach the HUD only through the two SetRemaining
 * methods, so code that changes playStats has to call the matching one. The lookups in Utilities
 * keep no state of their own.
 */
#include "app/quest/line_defense/line_defense_work.h"

#include "app/data/alias/language_code_alias.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/quest/line_defense/line_defense_cameras.h"
#include "app/quest/line_defense/ui_line_defense_layout.h"

namespace App::Sequence::QuestLineDefense {

LineDefenseWork* LineDefenseWork::s_Instance = nullptr;

// The clamp turns a level of 5 into 2 and -1 into 0, so levelSetting() can cast it to an unsigned
// index.
LineDefenseWork::LineDefenseWork(Ref<Component> root, int level)
    : m_Root(std::move(root)), m_Level(std::clamp(level, 0, 2)) {
    // A work built later takes the pointer over, which is why the destructor and Dispose() clear
    // it only while it still points to this object.
    s_Instance = this;
    if (m_Root) m_CameraOrganizer = m_Root->gameObject()->GetOrAddComponent<CameraWork::CameraOrganizer>();
}

// The layout is stored first because both setters do nothing without one. The variation data
// should be in place by now: without it the limits are 0 and the HUD starts at 0.
void LineDefenseWork::SetupUI(Ref<Layout> layoutController) {
    m_LayoutController = std::move(layoutController);
    SetRemainingEnemies();
    SetRemainingPlayers();
}

void LineDefenseWork::SetRemainingEnemies() {
    if (m_LayoutController) m_LayoutController->SetRemainingEnemies(remainingEnemies());
}

void LineDefenseWork::SetRemainingPlayers() {
    if (!m_LayoutController) return;
    m_LayoutController->SetRemainingPlayers(remainingPlayers());
    m_LayoutController->PlayLifeAnimation();
}

LineDefenseWork::~LineDefenseWork() {
    if (s_Instance == this) s_Instance = nullptr;
}

// A second call is harmless, as is the destructor afterwards. Once the data is gone,
// levelSetting() falls back to its empty setting, while playStats keeps its values.
void LineDefenseWork::Dispose() {
    if (m_LayoutController) m_LayoutController->Dispose();
    m_LayoutController = nullptr;
    m_CameraOrganizer = nullptr;
    m_VariationData.reset();
    m_AnimationCurveDataOfEnemyDamageColorRatio.reset();
    m_Root = nullptr;
    if (s_Instance == this) s_Instance = nullptr;
}

const DataModels::VariationData::LevelSetting& LineDefenseWork::levelSetting() const {
    // Static, because the function returns a reference that must outlive the call. Its default
    // rules have limits of 0 and it has no enemy kinds.
    static const DataModels::VariationData::LevelSetting none;
    if (!m_VariationData) return none;
    const auto& settings = m_VariationData->levelSettings();
    // Data with fewer settings than the level needs also gets the empty setting instead of a read
    // past the end.
    return size_t(m_Level) < settings.size() ? settings[size_t(m_Level)] : none;
}

int LineDefenseWork::remainingEnemies() const {
    // With 30 to defeat and 32 defeated the difference is -2, which is shown as 0.
    return std::max(ruleData().enemyDefeatCount() - playStats.enemyDefeatCount, 0);
}

int LineDefenseWork::remainingPlayers() const {
    return std::max(ruleData().playerDeadCount() - playStats.playerDeadCount, 0);
}

namespace Utilities {

namespace {
template <class T>
T ByPlayer(PlayerCharacterId id, T jexon, T other) {
    return id == PlayerCharacterId::Jexon ? jexon : other;
}
template <class T>
T EitherOf(T first, T second) {
    return Random::looks().Range(0, 2) == 0 ? first : second;
}
}  // namespace

using Effect = EffectTable::ID;
using Se = SeAlias::Id;
using Voice = VoiceAlias::Id;

// Unlike the lookups built on ByPlayer, a value outside the enum gives None here and not Brugo's
// entry.
CharacterAlias::Id GetCharacterId(PlayerCharacterId id) {
    switch (id) {
        case PlayerCharacterId::Jexon: return CharacterAlias::Id::Jexon;
        case PlayerCharacterId::Brugo: return CharacterAlias::Id::Brugo;
    }
    return CharacterAlias::Id::None;
}
Effect GetEffectIdOfMove(PlayerCharacterId id) {
    return ByPlayer(id, Effect::QST_LD_MOVE_JEXON, Effect::QST_LD_MOVE_BRUGO);
}
Effect GetEffectIdOfCharge(PlayerCharacterId id) {
    return ByPlayer(id, Effect::QST_LD_SP_CHARGE_JEXON, Effect::QST_LD_SP_CHARGE_BRUGO);
}
Effect GetEffectIdOfAura(PlayerCharacterId id) {
    return ByPlayer(id, Effect::QST_LD_SP_AURA_JEXON, Effect::QST_LD_SP_AURA_BRUGO);
}
Effect GetEffectIdOfSpecialAttack(PlayerCharacterId id) {
    return ByPlayer(id, Effect::QST_LD_SP_ATTACK_JEXON, Effect::QST_LD_SP_ATTACK_BRUGO);
}
Effect GetEffectIdOfSpecialAttackArea(PlayerCharacterId id) {
    return ByPlayer(id, Effect::QST_LD_SP_CHARGE_AREA_JEXON, Effect::QST_LD_SP_CHARGE_AREA_BRUGO);
}
Effect GetEffectIdOfMoveSmoke(EnemyCharacterId id) {
    return id == EnemyCharacterId::Trundlor ? Effect::QST_LD_ENEMY_MOVE_TRUNDLOR : Effect::QST_LD_ENEMY_MOVE_BUNZEL;
}
Se GetSoundIdOfAttack(PlayerCharacterId id) {
    return ByPlayer(id, Se::SE_QUEST_LDEF_ATTACK_JEXON, Se::SE_QUEST_LDEF_ATTACK_BRUGO);
}
Se GetSoundIdOfCharge(PlayerCharacterId id) {
    return ByPlayer(id, Se::SE_QUEST_LDEF_CHARGE_JEXON, Se::SE_QUEST_LDEF_CHARGE_BRUGO);
}
Se GetSoundIdOfChargeFinish(PlayerCharacterId id) {
    return ByPlayer(id, Se::SE_QUEST_LDEF_CHARGE_END_JEXON, Se::SE_QUEST_LDEF_CHARGE_END_BRUGO);
}
Se GetSoundIdOfSpecialAttack(PlayerCharacterId id) {
    return ByPlayer(id, Se::SE_QUEST_LDEF_CHARGEATTACK_JEXON, Se::SE_QUEST_LDEF_CHARGEATTACK_BRUGO);
}
Se GetSoundIdOfMove(EnemyCharacterId id) {
    return id == EnemyCharacterId::Trundlor ? Se::SE_QUEST_LDEF_MOVE_TRDL : Se::SE_QUEST_LDEF_MOVE_BUNZEL;
}
Se GetSoundIdOfExplosion(EnemyCharacterId id) {
    return id == EnemyCharacterId::Trundlor ? Se::SE_QUEST_LDEF_EXPLOSION_TRDL : Se::SE_QUEST_LDEF_EXPLOSION_BUNZEL;
}
// The language is asked for on each call, and only for Jexon, so a changed setting applies from
// the next charge.
Voice GetVoiceIdOfCharge(PlayerCharacterId id) {
    if (id != PlayerCharacterId::Jexon) return Voice::CHARGE;
    const bool japanese = AppSaveDataUtility::GetLanguageId() == ToInt(LanguageCodeAlias::Id::JPN);
    return japanese ? Voice::DASH01 : Voice::POWERUP;
}
// A caller that needs the same voice twice has to keep the returned id, since a second call may
// pick the other one.
Voice GetVoiceIdOfAttack(PlayerCharacterId) {
    return EitherOf(Voice::ACTION01, Voice::ACTION04);
}
Voice GetVoiceIdOfDamage(PlayerCharacterId) {
    return EitherOf(Voice::DAMAGE01, Voice::DAMAGE02);
}
// The character makes no difference here or in the special attack's voice; both share one id.
Voice GetVoiceIdOfChargeFinish(PlayerCharacterId) {
    return Voice::SPACTION1;
}
Voice GetVoiceIdOfSpecialAttack(PlayerCharacterId) {
    return Voice::SPACTION2;
}
Voice GetVoiceIdOfResult(PlayerCharacterId, bool success) {
    return success ? Voice::SUCCESS02 : Voice::RESULT03;
}

}  // namespace Utilities

}  // namespace App::Sequence::QuestLineDefense

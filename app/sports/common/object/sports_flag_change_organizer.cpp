/*
 * Decides whose flags hang in the stadium, loads a texture for each chosen character and spreads
 * the textures over the flag renderers. `Initialize` runs these steps in that order and waits for
 * the loads in between. The handles are kept in the organizer until `Release`.
 */
#include "app/sports/common/object/sports_flag_change_organizer.h"

#include "app/data/character_data_utility.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/sports/common/sports_information.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "framework/resource/resource_organizer.h"
#include "schema/master_data/stage.pb.h"

namespace App::Sports {
namespace {

using Character = CharacterAlias::Id;

/// The status of the guide "MordaxAttack" once its scene has been seen.
constexpr int GUILD_IN_POWER = 2;

// All four have to hold: a normal boot, the guide at status 2, a stage not yet cleared, and one
// that is not a guardian's.
bool IsHeldByGuild(const SportsBootParameter& boot) {
    return !boot.bootStatusBit.Test(SportsBootStatus::Bit::DebugBoot) &&
           AppSaveDataUtility::GetEventGuideId(EventGuideId::MordaxAttack) == GUILD_IN_POWER &&
           !AppSaveDataUtility::IsStageAndQuestClear(boot.stageId) &&
           !StageAndQuestDataUtility::IsGuardian(boot.stageId);
}

std::string FlagPath(Character characterId) {
    if (characterId == Character::None) characterId = Character::Tavrin;
    if (characterId == Character::Ostrel) characterId = Character::Mordax;
    return "Textures/FlagImages/icon_flag_" + CharacterDataUtility::GetFileName(characterId);
}

}  // namespace

std::vector<Character> SportsFlagChangeOrganizer::ChooseCharacters() {
    const SportsBootParameter& boot = SportsInformation::bootParameter();
    // Under the guild the list has a single character: on a boss stage the one booted at index 1,
    // elsewhere the boss that the master data names for the current area.
    if (IsHeldByGuild(boot)) {
        if (StageAndQuestDataUtility::IsBoss(boot.stageId)) return {SportsInformation::GetBootCharacterId(1)};
        return {Character(
            MasterDataManager::instance().area().GetRecord(AppSaveDataUtility::GetNowAreaId()).bosscharacterid())};
    }
    std::vector<Character> entrants;
    for (int index = 0; index < boot.entryCount; ++index)
        entrants.push_back(SportsInformation::GetBootCharacterId(index));
    return entrants;
}

Task SportsFlagChangeOrganizer::Initialize() {
    const Ref<GameObject> flagRoot = SportsInformation::flagRoot();
    if (!flagRoot) co_return;
    for (const Character characterId : ChooseCharacters()) {
        // Handles are appended, so a second call without `Release` would mix the earlier flags in.
        m_FlagTextureResourceHandle.push_back(Fwk::ResourceOrganizer::Load<Texture>(FlagPath(characterId)));
    }
    // `Dress` takes the textures out of the handles, so each load has to be done first.
    co_await Until([this] { return std::ranges::all_of(m_FlagTextureResourceHandle, &Fwk::ResourceHandle::isDone); });
    Dress(*flagRoot);
}

void SportsFlagChangeOrganizer::Dress(const GameObject& flagRoot) const {
    // The random start varies who gets the first flag. With two textures and a start of 1, the
    // flags take textures 1, 0, 1, 0 and so on.
    const int first = Random::looks().Range(0, 3);
    for (int index = 0;
         const Ref<MeshRenderer>& flag : flagRoot.GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
        const auto& picture = m_FlagTextureResourceHandle[(first + index) % m_FlagTextureResourceHandle.size()];
        ShaderValues values;
        values.SetTexture("_AlbedoMap", picture->asset<Texture>());
        // The flags get 2, 3, 4 and so on, so no two share a cycle.
        values.SetFloat("_WaveCycle", float(index + 2));
        flag->SetOverrides(values);
        ++index;
    }
}

}  // namespace App::Sports

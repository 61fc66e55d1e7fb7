/*
 * Builds the addresses of a character's model and animation controller, starts loading both, and
 * hands them out once they have arrived. The addresses follow the running sport in the boot
 * parameters and, for models, the quality setting, so the boot parameters must be set before a
 * character is initialised. A caller then polls `isLoadCompleted` before it uses the two results.
 * Apart from that, the player controllers of the built sports are declared up front as asset
 * requests.
 */
#include "app/sports/common/player/player_resource.h"

#include "app/data/character_data_utility.h"
#include "app/data/sports/sports_constants.h"
#include "app/data/sports_data_utility.h"
#include "app/general/performance/performance_settings_data.h"
#include "app/sports/common/sports_assets.h"
#include "app/sports/common/sports_information.h"
#include "engine/core/asset_requests.h"
#include "framework/resource/resource_organizer.h"

namespace App::Sports {
namespace {

/// The controller of each character who may take a slot of a sport whose module is built.
std::vector<AssetRequest> ListAnimations() {
    std::vector<AssetRequest> requests;
    for (const SportsAlias::Id sportsId : SportsAssets::BuiltSports()) {
        for (int slot = 0; slot < SportsConstants::RegisterCharacterCountMax; ++slot) {
            const auto characterId = SportsDataUtility::GetSportsPlayerCharacterIdFromIndex(sportsId, slot);
            // An empty slot is passed over rather than ending the search, as later slots may be
            // filled.
            if (characterId == CharacterAlias::Id::None) continue;
            requests.push_back(
                AssetRequest::Of<AnimatorController>(PlayerResource::GetPlayerAnimationPath(sportsId, characterId)));
        }
    }
    return requests;
}

// Initialising this constant makes the declaration; the function is handed over, not a finished
// list.
const bool REQUESTED = AssetRequests::Declare(ListAnimations);

}  // namespace

// The quality is read at each call, so the same character can give another address after the
// setting changes.
std::string PlayerResource::GetModelPath(CharacterAlias::Id characterId) {
    const auto type = CharacterConstants::GetCharacterModelType(
        SportsConstants::GetSportsPlayerResource_ModelCategory(SportsInformation::bootParameter().sportsId),
        PerformanceSettingsData::SharedInstance().GetCharaModelQuality());
    return fmt::format("Prefabs/Characters/chr_{}_{}", CharacterDataUtility::GetFileName(characterId),
                       CharacterConstants::GetCharacterModelTypeName(type));
}

std::string PlayerResource::GetPlayerAnimationPath(CharacterAlias::Id characterId) {
    return GetPlayerAnimationPath(SportsInformation::bootParameter().sportsId, characterId);
}

std::string PlayerResource::GetPlayerAnimationPath(SportsAlias::Id sportsId, CharacterAlias::Id characterId) {
    return fmt::format("Prefabs/Characters/Animators/{}/{}_{}_animation",
                       SportsConstants::GetSportsPlayerResource_AnimationName(sportsId),
                       SportsConstants::GetModuleName(sportsId), CharacterDataUtility::GetPrefixName(characterId));
}

void PlayerResource::Initialize(const std::string& modelFilePath, const std::string& animationFilePath,
                                Ref<GameObject> parent) {
    m_AnimationResourceHandle = Fwk::ResourceOrganizer::Load<AnimatorController>(animationFilePath);
    m_ModelResourceHandle = Fwk::GameObjectOrganizer::CreateGameObject(modelFilePath, parent);
}

// The controller's address holds no sport, so a character has the same one in each event, while
// the model still follows the sport's outfit.
void PlayerResource::InitializeNonPlayer(CharacterAlias::Id characterId) {
    const std::string prefix = CharacterDataUtility::GetPrefixName(characterId);
    Initialize(GetModelPath(characterId), fmt::format("Prefabs/Characters/Animators/Npc/npc_{}_animation", prefix),
               SportsInformation::sportsWorldRoot());
}

void PlayerResource::InitializePlayer(CharacterAlias::Id characterId) {
    Initialize(GetModelPath(characterId), GetPlayerAnimationPath(characterId), SportsInformation::sportsWorldRoot());
}

// The model is tested first: before `Initialize` it is null, which ends the test before the unset
// animation handle is dereferenced.
bool PlayerResource::isLoadCompleted() const {
    return gameObject() && m_AnimationResourceHandle->isDone();
}

Ref<GameObject> PlayerResource::gameObject() const {
    return m_ModelResourceHandle ? m_ModelResourceHandle->gameObject() : nullptr;
}

std::shared_ptr<AnimatorController> PlayerResource::animatorController() const {
    return m_AnimationResourceHandle ? m_AnimationResourceHandle->asset<AnimatorController>() : nullptr;
}

}  // namespace App::Sports

/*
 * Builds the match's players from the boot parameters and takes them down again. StartLoads asks
 * for each slot's resources, Initialize waits until IsLoaded holds for all of them, Assemble joins
 * the loaded objects, and the players are then initialised one after another. The PlayerInfo list
 * in SportsInformation is the shared state: it holds the handles from before the wait, gets the
 * assembled players afterwards, and is what Release unloads from. m_InitializedCount records how
 * far the initialising came.
 */
#include "app/sports/common/player/player_creater.h"

#include "app/data/character_data_utility.h"
#include "app/data/sports/sports_constants.h"
#include "app/data/sports_data_utility.h"
#include "app/general/performance/performance_settings_data.h"
#include "app/sports/common/character/character_spring_bone_controller.h"
#include "app/sports/common/effect/effect_parameter.h"
#include "app/sports/common/player/player_base.h"
#include "app/sports/common/player/player_resource.h"
#include "app/sports/common/sports_information.h"
#include "engine/animation/animator.h"
#include "engine/core/promised.h"
#include "framework/effect/trail.h"
#include "framework/resource/resource_organizer.h"

namespace App::Sports {
namespace {

using Character = CharacterAlias::Id;
using Fwk::GameObjectOrganizer;
using Fwk::ResourceOrganizer;
using PlayerInfo = SportsInformation::PlayerInfo;

constexpr const char* SP_ACTION_MODEL_PATH = "Prefabs/Characters/chr_tavrin_l_spform";
constexpr const char* TRAIL_PATH = "Prefabs/Effects/Trails";

// Only slot 1 can be a ghost, and only in a challenge-letter match of a sport that plays its
// letters with one.
bool IsGhost(int playerIndex) {
    return playerIndex == 1 && SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter) &&
           ChallengeLetterConstants::IsGhostPlayer(SportsInformation::sportsId());
}

std::string ItemControllerPath(Character characterId, const std::string& animatorFileName) {
    const SportsAlias::Id sportsId = SportsInformation::sportsId();
    return fmt::format("Prefabs/Characters/Animators/{}/{}_{}_{}", SportsConstants::GetModuleName_PascalCase(sportsId),
                       SportsConstants::GetModuleName(sportsId), CharacterDataUtility::GetPrefixName(characterId),
                       animatorFileName);
}

std::string SpringBonePath(Character characterId) {
    // Indexed by the model quality: 0 gives 's' and 2 gives 'l'. at() throws for a setting beyond
    // these three, so a new quality needs a letter here.
    constexpr std::array SIZE_LETTERS{'s', 'm', 'l'};
    return fmt::format("ScriptableObjects/SpringBone/{}_chr_{}_{}_springbone",
                       SportsDataUtility::GetSportsIdName_PascalCase(SportsInformation::sportsId()),
                       CharacterDataUtility::GetReplaceFileName(characterId),
                       SIZE_LETTERS.at(ToInt(PerformanceSettingsData::SharedInstance().GetCharaModelQuality())));
}

void LoadItems(PlayerInfo& info, Character characterId) {
    for (const CharacterBase::SetupItemInfo& item : SportsInformation::setupItemInfo()) {
        info.itemResource.push_back(GameObjectOrganizer::CreateGameObject(
            fmt::format("Prefabs/Items/itm_{}_{}", CharacterDataUtility::GetFileName(characterId), item.fileName)));
        // An item without an animator still gets a null entry, because GiveItems reads both lists
        // with the same index.
        info.itemAnimatorOverrideControllerResource.push_back(
            item.animatorFileName.empty()
                ? nullptr
                : ResourceOrganizer::Load<AnimatorController>(ItemControllerPath(characterId, item.animatorFileName)));
    }
}

PlayerInfo StartLoads(int playerIndex) {
    const SportsAlias::Id sportsId = SportsInformation::sportsId();
    const Character characterId = SportsInformation::GetBootCharacterId(playerIndex);
    const bool isGhost = IsGhost(playerIndex);
    PlayerInfo info;
    info.playerResource = GameObjectOrganizer::CreateGameObject(
        isGhost ? ChallengeLetterConstants::GetGhostModelResoureName() : PlayerResource::GetModelPath(characterId),
        SportsInformation::sportsWorldRoot());
    const std::string controllerPath = PlayerResource::GetPlayerAnimationPath(characterId);
    // A letter may name a character who does not take part in this sport, and a ghost shows no motions anyway.
    if (!isGhost || Assets::Exists(controllerPath))
        info.animatorControllerResource = ResourceOrganizer::Load<AnimatorController>(controllerPath);
    // A ghost gets no items, special model, trail or springs. Their handles stay null, which
    // IsLoaded counts as done and Assemble skips.
    if (isGhost) return info;

    LoadItems(info, characterId);
    if (characterId == Character::Tavrin && SportsConstants::IsSportsPlayerResource_SpActionModelUse(sportsId)) {
        info.spActionModelResource = GameObjectOrganizer::CreateGameObject(SP_ACTION_MODEL_PATH);
    }
    if (SportsConstants::IsSportsPlayerResource_TrailUse(sportsId))
        info.trailResource = GameObjectOrganizer::CreateGameObject(TRAIL_PATH);
    // The spring setting is optional: where the asset does not exist the handle stays null and
    // Assemble leaves the spring controller uninitialised.
    if (const std::string path = SpringBonePath(characterId);
        ResourceOrganizer::AddressableResourceExists<CharacterSpringBoneSetting>(path)) {
        info.springBoneResource = ResourceOrganizer::Load<CharacterSpringBoneSetting>(path);
    }
    return info;
}

// A null handle was never asked for and counts as done. True means that the loads have ended, not
// that each one found its asset; a missing controller shows up only in RequireController.
bool IsLoaded(const PlayerInfo& info) {
    const auto exists = [](const Fwk::GameObjectHandlePtr& handle) { return !handle || handle->IsDone(); };
    const auto isOver = [](const Fwk::ResourceHandlePtr& handle) { return !handle || handle->isDone(); };
    return exists(info.playerResource) && exists(info.spActionModelResource) && exists(info.trailResource) &&
           isOver(info.animatorControllerResource) && isOver(info.springBoneResource) &&
           std::ranges::all_of(info.itemResource, exists) &&
           std::ranges::all_of(info.itemAnimatorOverrideControllerResource, isOver);
}

/// Null when none was asked for.
std::shared_ptr<AnimatorController> RequireController(const Fwk::ResourceHandlePtr& handle) {
    // Keeps two cases apart: no handle means that no controller was wanted, while a handle without
    // an asset is a data error and throws.
    if (!handle) return nullptr;
    if (auto controller = handle->asset<AnimatorController>()) return controller;
    throw DataError(fmt::format("there is no animation controller \"{}\"", handle->filePath()));
}

// Slot 1 with kind "Player" and an object named "abc" becomes "Player01[abc]"; the number is the
// index counted from 0.
void Rename(GameObject& object, std::string_view kind, int playerIndex) {
    object.SetName(fmt::format("{}{:02}[{}]", kind, playerIndex, object.name()));
}

// Pairs each loaded object with the setup entry of the same index, so setupItemInfo must not
// change between LoadItems and this call. Items start inactive, and a ghost is given an empty
// list.
void GiveItems(PlayerInfo& info, PlayerBase& player, int playerIndex) {
    std::vector<CharacterBase::ItemInfo> items;
    for (size_t index = 0; index < info.itemResource.size(); ++index) {
        const Ref<GameObject> item = info.item.emplace_back(info.itemResource[index]->gameObject());
        Rename(*item, "PlayerItem", playerIndex);
        item->SetActive(false);
        items.push_back({SportsInformation::setupItemInfo().at(index), item});
        const auto controller = RequireController(info.itemAnimatorOverrideControllerResource[index]);
        info.itemAnimatorOverrideController.push_back(controller);
        if (controller) item->GetOrAddComponent<Animator>()->SetController(controller);
    }
    player.SetItemInfo(std::move(items));
}

void GiveTrail(GameObject& trail, PlayerBase& player, Character characterId) {
    const Ref<Transform> bone = player.transform()->FindDescendant("bone_root");
    // When this check fails the trail is neither attached nor handed over, and the player's
    // trail() stays empty.
    if (!Promised(bone, &player)) return;
    trail.transform()->SetParent(bone, Keep::LocalPose);
    Vec3 position = trail.transform()->localPosition();
    // Only the height depends on the character; x and z stay as the prefab has them. It is set
    // after the parenting, since a local position counts from the parent.
    position.y = Effect::EffectParameter::GetTrailHeight(characterId);
    trail.transform()->SetLocalPosition(position);
    player.SetTrail(trail.GetComponentInChildren<Fwk::TrailComponent>());
}

// Needs finished loads. The controller is fetched first, so a missing one throws before the
// player's object is renamed or given components. The player component has to be added before the
// steps below it, which all hand their parts to it.
void Assemble(PlayerInfo& info, int playerIndex) {
    info.animatorController = RequireController(info.animatorControllerResource);
    info.player = info.playerResource->gameObject();
    Rename(*info.player, "Player", playerIndex);
    info.player->SetTag(std::string(PlayerBase::TAG));
    // The event's own class is looked up by module, so this code knows it only as a PlayerBase.
    PlayerBase& player =
        *info.player->AddComponent(SportsInformation::GetModuleClass("Player").Create<PlayerBase>()).As<PlayerBase>();

    GiveItems(info, player, playerIndex);
    if (info.spActionModelResource) {
        player.SetSpActionModel(info.spActionModelResource->gameObject());
        player.spActionModel()->transform()->SetParent(player.transform(), Keep::LocalPose);
    }
    if (info.trailResource)
        GiveTrail(*info.trailResource->gameObject(), player, SportsInformation::GetBootCharacterId(playerIndex));
    player.SetSpringBoneController(info.player->GetOrAddComponent<CharacterSpringBoneController>());
    if (info.springBoneResource) info.springBoneSetting = info.springBoneResource->asset<CharacterSpringBoneSetting>();
    if (info.springBoneSetting) player.springBoneController()->Initialize(info.springBoneSetting);
    // The controller can be null here for a ghost whose character has none in this sport.
    if (const Ref<Animator> animator = info.player->GetComponent<Animator>()) {
        animator->SetController(info.animatorController);
        // Keeps the motion in the clips from moving the object, so its place stays under the
        // control of code.
        animator->SetApplyRootMotion(false);
    }
}

void PlaceOnMark(Transform& player, int playerIndex) {
    // Marks are numbered from 1, so slot 0 looks for a name ending in "Start01". Without a mark
    // the player stays where it was created.
    const Ref<GameObject> mark = GameObject::Find(fmt::format(
        "{}Start0{}", SportsConstants::GetModuleName_PascalCase(SportsInformation::sportsId()), playerIndex + 1));
    if (!mark) return;
    player.SetPosition(mark->transform()->position());
    player.SetRotation(mark->transform()->rotation());
}

// Usable only once Initialize has stored the assembled list, as `player` is not set in the one
// stored before the wait.
Ref<PlayerBase> PlayerAt(int playerIndex) {
    return SportsInformation::playerInfo().at(playerIndex).player->GetComponent<PlayerBase>();
}

// The trail and the special model go before the player's object, to which Assemble attached them.
// Works on a copy of the entry, so the list itself still has to be cleared by the caller.
void Unload(PlayerInfo info) {
    GameObjectOrganizer::RemoveGameObject(info.trailResource);
    GameObjectOrganizer::RemoveGameObject(info.spActionModelResource);
    ResourceOrganizer::Unload(info.springBoneResource);
    for (Fwk::ResourceHandlePtr& controller : info.itemAnimatorOverrideControllerResource)
        ResourceOrganizer::Unload(controller);
    for (const Fwk::GameObjectHandlePtr& item : info.itemResource) GameObjectOrganizer::RemoveGameObject(item);
    ResourceOrganizer::Unload(info.animatorControllerResource);
    GameObjectOrganizer::RemoveGameObject(info.playerResource);
}

}  // namespace

Task PlayerCreater::Initialize() {
    const int count = SportsInformation::bootParameter().playableCount;
    std::vector<PlayerInfo> players;
    for (int index = 0; index < count; ++index) players.push_back(StartLoads(index));
    // Stored before the wait so that a Release during the loading finds the handles to unload.
    SportsInformation::SetPlayerInfo(players);
    co_await Until([&] { return std::ranges::all_of(players, IsLoaded); });

    for (int index = 0; index < count; ++index) Assemble(players[index], index);
    // Replaces the earlier copy with the entries that Assemble filled in. `players` is given away
    // here, so the code below goes through PlayerAt.
    SportsInformation::SetPlayerInfo(std::move(players));
    // The member is the loop's counter and grows only after a player's Initialize has finished. If
    // slot 1 throws, it stays at 1 and Release calls only slot 0.
    for (m_InitializedCount = 0; m_InitializedCount < count; ++m_InitializedCount) {
        const Ref<PlayerBase> player = PlayerAt(m_InitializedCount);
        PlaceOnMark(*player->transform(), m_InitializedCount);
        co_await player->Initialize(SportsInformation::bootParameter().playerSetupParameter.at(m_InitializedCount));
    }
    // A loop of its own, so that no player updates while another is still being initialised.
    for (int index = 0; index < count; ++index) PlayerAt(index)->SetUpdateStart(true);
}

void PlayerCreater::Release() {
    // Players are released while their objects still exist. The unloading after it covers all
    // slots, including those whose Initialize never finished.
    for (int index = 0; index < m_InitializedCount; ++index) PlayerAt(index)->Release();
    m_InitializedCount = 0;
    std::ranges::for_each(SportsInformation::playerInfo(), Unload);
    // Emptied last, as both steps above read the list; afterwards no entry refers to an unloaded
    // object.
    SportsInformation::SetPlayerInfo({});
}

}  // namespace App::Sports

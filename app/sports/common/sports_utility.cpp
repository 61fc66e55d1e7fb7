#include "app/sports/common/sports_utility.h"

#include "app/data/alias/bgm_alias.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports_data_utility.h"
#include "app/general/app_result_view_camera.h"
#include "app/general/camera/grab_object_camera.h"
#include "app/general/message_sender.h"
#include "app/general/performance/performance_settings_data.h"
#include "app/general/user_settings.h"
#include "app/sports/common/sports_constants.h"
#include "app/sports/common/sports_information.h"
#include "schema/master_data/character.pb.h"

namespace App::Sports::SportsUtility {
namespace {

using Bgm = BgmAlias::Id;
using Character = CharacterAlias::Id;
using Sport = SportsAlias::Id;

constexpr std::pair<Character, Bgm> m_BossBgmDictionary[] = {
    {Character::Vorlune, Bgm::BGM_BOSS_VOR}, {Character::Quenth, Bgm::BGM_BOSS_QUE},
    {Character::Pimbo, Bgm::BGM_BOSS_PIM},   {Character::Mordax, Bgm::BGM_BOSS_MOR},
    {Character::Stelvix, Bgm::BGM_BOSS_STE}, {Character::Harlo, Bgm::BGM_BOSS_HARLO},
    {Character::Tessaly, Bgm::BGM_BOSS_TES}, {Character::Tazzle, Bgm::BGM_BOSS_TAZ},
};

float LevelRate(int aiLevel) {
    return float(aiLevel) / float(SportsConstants::AiLevelMax - 1);
}

bool Draw(float percent) {
    return Random::Range(0.0f, 100.0f) <= percent;
}

}  // namespace

float GetComParameter(int aiLevel, float param0, float param99) {
    return Lerp(param0, param99, LevelRate(aiLevel));
}

float GetComParameter(int aiLevel, float param0, float param99, const Curve& curve) {
    return LerpUnclamped(param0, param99, curve.Evaluate(LevelRate(aiLevel)));
}

bool IsComRateRandom(int aiLevel, float param0, float param99) {
    return Draw(GetComParameter(aiLevel, param0, param99));
}

bool IsComRateRandom(int aiLevel, float param0, float param99, const Curve& curve) {
    return Draw(GetComParameter(aiLevel, param0, param99, curve));
}

void SendTutorialEvent(int eventId) {
    MessageSender::Broadcast(TutorialEventData(eventId));
}

int GetBossBgmId(Character characterId) {
    for (const auto& [boss, bgm] : m_BossBgmDictionary) {
        if (boss == characterId) return ToInt(bgm);
    }
    return 0;
}

int GetRivalBgmId(Sport sportsId) {
    if (sportsId == Sport::None) return 0;
    const bool isRace = sportsId <= Sport::Athhun || sportsId == Sport::Cycbmn;
    return ToInt(isRace ? Bgm::BGM_RIVAL_DAS2 : Bgm::BGM_RIVAL_DAS1);
}

int GetSportsDefaultBgmId(Sport sportsId, bool isBoss, bool isRival) {
    if (sportsId == Sport::None) return 0;
    if (isBoss) return GetBossBgmId(SportsDataUtility::GetSportsBossCharacterId(sportsId));
    return isRival ? GetRivalBgmId(sportsId) : SportsConstants::GetSportsDefaultBgmId(sportsId);
}

int GetSportsSelectedBgmId(Sport sportsId, bool isBoss, bool isRival) {
    if (sportsId == Sport::None) return 0;
    const int chosen = AppSaveDataUtility::GetSelectedBgmId(sportsId);
    return chosen == SportsConstants::GetSportsDefaultBgmId(sportsId) ? GetSportsDefaultBgmId(sportsId, isBoss, isRival)
                                                                      : chosen;
}

int GetUnlockSpActionId(SportsAlias::Id sportsId, CharacterAlias::Id characterId, bool sub) {
    const auto* athlete = MasterDataManager::instance().characterParameter().FindFirst(
        [&](const auto& row) { return row.sportsid() == ToInt(sportsId) && row.characterid() == ToInt(characterId); });
    if (!athlete) return 0;
    return sub ? athlete->spactionid2() : athlete->spactionid1();
}

void PerformanceSettingChangeStart(bool playPhase) {
    const UserSettings& user = UserSettings::SharedInstance();
    PerformanceSettingsData& performance = PerformanceSettingsData::SharedInstance();
    performance.ChangeSettings(ToInt(SportsInformation::sportsId()), user.graphicsQualityLevel(), user.frameRateType());
    if (!playPhase) return;
    if (performance.IsWaterQualityLow() && GrabObjectCamera::isExistInstance()) GrabObjectCamera::instance().Off();
    AppResultViewCamera::SwitchMaterial(SportsInformation::sportsId());
}

void PerformanceSettingChangeEnd(bool playPhase) {
    if (playPhase) AppResultViewCamera::SwitchDefaultMaterial();
    const UserSettings& user = UserSettings::SharedInstance();
    PerformanceSettingsData::SharedInstance().ChangeDefaultSettings(user.graphicsQualityLevel(), user.frameRateType());
}

}  // namespace App::Sports::SportsUtility

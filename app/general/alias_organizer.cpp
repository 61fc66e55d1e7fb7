#include "app/general/alias_organizer.h"

#include "app/general/save_data/app_save_data_utility.h"

namespace App {

void AliasOrganizer::SetAliasAchievement(const Achievements& achievements) {
    m_AliasAchievement = m_AliasAchievementOld = achievements;
}

void AliasOrganizer::ReflectLoginServerTime() {
    if (m_LastLoginServerTime != 0) AppSaveDataUtility::CheckLoginDataAfter(m_LastLoginServerTime);
}

}  // namespace App

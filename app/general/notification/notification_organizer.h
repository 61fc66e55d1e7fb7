#pragma once

#include "framework/core/singleton.h"

namespace App {

/// Decides which buttons of the footer and the collection hub carry a "new" mark, and gives the hub its totals.
/// Only the special actions' mark is worked out on the device; the other counts would come from the server.
class NotificationOrganizer : public Fwk::Singleton<NotificationOrganizer> {
public:
    Task CheckHomeNew();
    Task CheckCollectionTopNew();
    bool IsHomeNewFinish() const { return m_IsHomeNewFinish; }

    bool IsFooterStageListNew() const { return false; }
    bool IsFooterCollectionNew() const;
    bool IsFooterRankingNew() const { return false; }
    bool IsFooterFriendListNew() const { return false; }
    bool IsFooterChallengeLetterNew() const { return false; }

    bool IsCollectionTopAliasNew() const { return m_AliasNewCount > 0; }
    bool IsCollectionTopInteractionMarksNew() const { return m_InteractionMarksNewCount > 0; }
    bool IsCollectionTopBadgesNew() const { return m_BadgesNewCount > 0; }
    bool IsCollectionTopSpActionsNew() const { return ExistLocalNewSpAction(); }

    int collectionTopAliasCount() const;
    int collectionTopInteractionMarksCount() const;
    int collectionTopBadgesCount() const;
    int collectionTopSpActionCount() const { return CalculateLocalUnlockedSpActionCount(); }
    int friendListCount() const { return m_LastCheckFriendListCount; }

    /// The price in TP of one more special action for a character who has mastered this many.
    static int GetCostTp(int masteredSpActionCount);
    static int CalculateLocalUnlockedSpActionCount();
    /// Whether some character could master a special action now.
    static bool ExistLocalNewSpAction();

private:
    bool m_IsHomeNewFinish = false;
    int m_AliasNewCount = 0;
    int m_InteractionMarksNewCount = 0;
    int m_BadgesNewCount = 0;
    int m_LastCheckFriendListCount = 0;
};

}  // namespace App

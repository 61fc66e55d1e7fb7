#pragma once

#include "framework/prelude.h"

namespace App {

/// The game's debug switches. Until a page has been added, as in a release, each answers its default.
class SubDebugMenu {
public:
    /// What the page's controls do in the game, which the kit cannot see.
    struct Actions {
        Callback<> refreshFooter;
        Callback<> installSoundPacks;
        Callback<> clearSoundPacks;
        Callback<> showReviewWindow;
        Callback<> takeMemorySnapshot;
        bool isShaderCacheEnabled = true;
        Callback<bool> setShaderCacheEnabled;
    };

    /// Both start from fresh values. Removing drops the values and leaves the page.
    static void AddDebugMenu(const Actions& actions);
    static void AddReleasePlusMenu();
    static void RemoveDebugMenu() { m_Implement.reset(); }
    static void RemoveReleasePlusMenu() { m_Implement.reset(); }

    static bool isDebugFooterForceOpen() { return values().isDebugFooterForceOpen; }
    static bool isEnableMemoryLog() { return values().isEnableMemoryLog; }
    static bool disconnectedToNetworkForcibly() { return values().disconnectedToNetworkForcibly; }
    static bool isDebugForceMordaxAtatckLoop() { return values().isDebugForceMordaxAtatckLoop; }
    static bool enableCheckTwitter() { return values().enableCheckTwitter; }
    static bool enableOfflineConsent() { return values().enableOfflineConsent; }
    /// 0: the normal rule; 1: every area is occupied; 2: none is.
    static int debugOccupationType() { return values().debugOccupationType; }
    /// The least number of seconds for which a loading tip shows.
    static int tipsLimitTimer() { return values().tipsLimitTimer; }
    /// Raises the flag while challenge letters are forced to be corrupt.
    static void SetCorruptedChallengeLetter(bool& isCorrupted) {
        isCorrupted |= values().forceCorruptedChallengeLetter;
    }

private:
    struct Implement;
    struct Values {
        bool forceCorruptedChallengeLetter = false;
        bool isDebugFooterForceOpen = false;
        bool isEnableMemoryLog = false;
        bool disconnectedToNetworkForcibly = false;
        int debugOccupationType = 0;
        bool isDebugForceMordaxAtatckLoop = false;
        bool webViewWithoutJs = false;
        bool enableCheckTwitter = false;
        bool enableOfflineConsent = false;
        int tipsLimitTimer = 3;
    };

    static const Values& values();

    static std::shared_ptr<Implement> m_Implement;
};

}  // namespace App

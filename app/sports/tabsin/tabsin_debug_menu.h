#pragma once

#include "app/sports/common/sports_debug_page.h"
#include "app/sports/common/sports_debug_view.h"

namespace App::Sports::Tabsin {

/// The switches that the table-tennis page sets, by key.
enum class DebugKey {
    ShotLeftSide,
    ShotRightSide,
    ForcePowerShot,
    ForceSpinShot,
    ForceCutShot,
    ForceMissShot,
    ForceSmash,
    FullStamina,
    VisibleDebugView,
    LowSpeed,
    SoukiDan,
    StopShot,
    VisibleStaminaUI,
    OneShotPlay,
    ComForceMissShot,
    ComIgnoreSwing,
    EnableEvaluationSlider,
    Max
};

/// The label of a switch on the page, and the group it belongs to there ("General" or "Com").
struct DebugKeyNameAttribute {
    const char* name;
    const char* categoryName;
};

DebugKeyNameAttribute DebugKeyName(DebugKey key);

/// The switches of the table-tennis page and its evaluation slider. A release reads them all off and the slider 0.
/// Each switch starts from the preference named after its key, which the page's save button writes and its reset
/// button deletes; switching it only changes the table.
struct TabsinDebugSwitches {
    std::array<bool, ToInt(DebugKey::Max)> DebugValueTable{};
    /// The power that every shot takes while the slider is on.
    float evaluationPower = 0;

    static TabsinDebugSwitches Release() { return {}; }
    void Build(DebugMenu::SwitchPage& page);

    /// Whether the preference of the key holds 1.
    static bool GetValue(DebugKey key);
    static void SaveValue(DebugKey key, int value);
    static void DeleteKey(DebugKey key);
    /// The preference under which a key's switch is kept: the key's own name.
    static std::string PreferenceKey(DebugKey key);
};

/// The table-tennis page of the debug menu, there from a match's start to its end in a development build.
class TabsinDebugMenu {
public:
    static void AddDebugMenu();
    static void RemoveDebugMenu();
    static bool GetDebugValue(DebugKey key);
    static float evaluationPower();

    /// With `SoukiDan` on, the keyboard steers: the share of the frame time that the ball's flight runs is 1 while the
    /// left arrow key is held, -1 while the right one is and 0 otherwise, halved while the left shift key is held. It
    /// is 1 with the switch off.
    static float FlightTimeRate();
    /// With `SoukiDan` on, the user's step in this frame: 0.01 along `forward` for W and back for S, along `right`
    /// for D and back for A. Zero with the switch off.
    static Vec3 SteeringStep(Vec3 forward, Vec3 right);

    /// With `StopShot` on, holds the game still at a return of the user, as a break would, until `UpdateShotBreak`
    /// sees a later touch go down.
    static void BreakOnShot();
    static void UpdateShotBreak(bool touchDown);
    static bool isShotBreak() { return s_ShotBreakAt >= 0; }

private:
    /// The real time at which the game was held, or below 0 while it runs.
    static inline float s_ShotBreakAt = -1;
};

/// The match's diagnostic text, drawn while the page's `VisibleDebugView` is on. The work adds it to itself; the play
/// phase appends its lines through `onDebugUpdateEvent`.
class TabsinDebugView : public SportsDebugView {
    REFLECT(TabsinDebugView, SportsDebugView)

public:
    void Initialize() { SportsDebugView::Initialize("TabsinDebugView"); }

private:
    bool IsVisible() const override;
};

/// A recording of a player's touches, for replaying a rally while tuning. Nothing records or plays one yet.
struct InputRecordData {
    std::vector<int> inputBuffer;

    /// Where a player's recording is kept among the development files.
    static std::string GetFullPath(int playerIndex);
    static InputRecordData CreateInstance(int playerIndex);
    /// Recordings are not written yet.
    void Save() const {}
};

}  // namespace App::Sports::Tabsin

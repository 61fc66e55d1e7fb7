/*
 * Runs the table-tennis debug page and answers the match's questions about it. Building the page
 * loads the saved switches into one static table, which the toggles then edit and `GetDebugValue`
 * reads. On top of that table sit the keyboard steering of the ball and the shot break, a pause
 * that `BreakOnShot` starts and either a later touch or the removal of the menu ends.
 */
#include "app/sports/tabsin/tabsin_debug_menu.h"

#include "debug/kit/debug_toast.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "framework/core/time_manager.h"

namespace App::Sports::Tabsin {
namespace {

constinit SportsDebugPage<TabsinDebugSwitches> s_Page("Tabsin");

constexpr const char* GENERAL = "General";
constexpr const char* COM = "Com";

/// The page's labels and groups, by key.
constexpr std::array<DebugKeyNameAttribute, ToInt(DebugKey::Max)> NAMES{{
    {"左方向に打つ", GENERAL},
    {"右方向に打つ", GENERAL},
    {"絶対パワーショット", GENERAL},
    {"絶対スピンショット", GENERAL},
    {"絶対カットショット", GENERAL},
    {"絶対ミスショット", GENERAL},
    {"絶対スマッシュ", GENERAL},
    {"スタミナ無限", GENERAL},
    {"DebugView可視化", GENERAL},
    {"玉の速度を遅くする", GENERAL},
    {"繰気弾", GENERAL},
    {"打つ度にポーズする", GENERAL},
    {"スタミナUI表示", GENERAL},
    {"一発勝負", GENERAL},
    {"Com絶対ミスショット", COM},
    {"COMに空振りをさせない", COM},
    {"評価スライダー有効", GENERAL},
}};

// Casts each index to a key, which relies on the enum counting up from 0 without gaps; `Max`
// itself is left out.
constexpr auto KEYS = [] {
    std::array<DebugKey, ToInt(DebugKey::Max)> keys{};
    for (size_t i = 0; i < keys.size(); ++i) keys[i] = DebugKey(i);
    return keys;
}();

}  // namespace

// Looks the label up by the key's number, so the label table must keep the enum's order:
// `SoukiDan` is number 10 and takes the eleventh entry. Passing `Max` throws.
DebugKeyNameAttribute DebugKeyName(DebugKey key) {
    return NAMES.at(size_t(ToInt(key)));
}

// Renaming a key in the enum also renames its preference, so a value saved under the old name is
// no longer found.
std::string TabsinDebugSwitches::PreferenceKey(DebugKey key) {
    return std::string(EnumName(key));
}

bool TabsinDebugSwitches::GetValue(DebugKey key) {
    return Preferences::GetInt(PreferenceKey(key)) == 1;
}

void TabsinDebugSwitches::SaveValue(DebugKey key, int value) {
    Preferences::SetInt(PreferenceKey(key), value);
}

void TabsinDebugSwitches::DeleteKey(DebugKey key) {
    Preferences::DeleteKey(PreferenceKey(key));
}

void TabsinDebugSwitches::Build(DebugMenu::SwitchPage& page) {
    for (const DebugKey key : KEYS) {
        bool& value = DebugValueTable.at(size_t(ToInt(key)));
        value = GetValue(key);
        page.Toggle(DebugKeyName(key).name, value);
    }
    // The slider's power has no preference of its own, so the save button does not keep it.
    page.Slider("評価スライダー", evaluationPower, 0, 100);
    // The general and the computer's switches share one page, so one pair of buttons serves both groups.
    page.Button("デバッグフラグ保存", Bind(&page.owner(), [this] {
                    for (const DebugKey key : KEYS) SaveValue(key, DebugValueTable.at(size_t(ToInt(key))) ? 1 : 0);
                    Preferences::TrySave();
                }));
    // Deletes only the preferences; the table keeps its current switches until `Build` next loads
    // it.
    page.Button("デバッグフラグリセット", Bind(&page.owner(), [] {
                    for (const DebugKey key : KEYS) DeleteKey(key);
                    Preferences::TrySave();
                }));
}

void TabsinDebugMenu::AddDebugMenu() {
    s_Page.AddDebugMenu();
}

void TabsinDebugMenu::RemoveDebugMenu() {
    s_Page.RemoveDebugMenu();
    // A match that ends while held must not leave the game still.
    if (isShotBreak() && Fwk::TimeManager::isExistInstance()) Fwk::TimeManager::instance().PauseBreak();
    // The mark is static and outlives the match. Left set, it would make `BreakOnShot` refuse to
    // hold the next one.
    s_ShotBreakAt = -1;
}

bool TabsinDebugMenu::GetDebugValue(DebugKey key) {
    return s_Page.values().DebugValueTable.at(size_t(ToInt(key)));
}

float TabsinDebugMenu::evaluationPower() {
    return s_Page.values().evaluationPower;
}

float TabsinDebugMenu::FlightTimeRate() {
    using Engine::Input::IsKeyHeld, Engine::Key;
    if (!GetDebugValue(DebugKey::SoukiDan)) return 1;
    // The right arrow is tested first and wins when both are held; with left shift as well the
    // rate is -0.5.
    const float rate = IsKeyHeld(Key::Right) ? -1.0f : IsKeyHeld(Key::Left) ? 1.0f : 0.0f;
    return IsKeyHeld(Key::LeftShift) ? rate * 0.5f : rate;
}

Vec3 TabsinDebugMenu::SteeringStep(Vec3 forward, Vec3 right) {
    using Engine::Input::IsKeyHeld, Engine::Key;
    constexpr float STEP = 0.01f;
    if (!GetDebugValue(DebugKey::SoukiDan)) return Vec3(0);
    Vec3 step{0};
    // The keys add up: W and S together cancel out, while W and D with perpendicular unit vectors
    // give a step of about 0.014. The step is per call and is not scaled by the frame time.
    if (IsKeyHeld(Key::W)) step += forward * STEP;
    if (IsKeyHeld(Key::S)) step -= forward * STEP;
    if (IsKeyHeld(Key::D)) step += right * STEP;
    if (IsKeyHeld(Key::A)) step -= right * STEP;
    return step;
}

void TabsinDebugMenu::BreakOnShot() {
    if (!GetDebugValue(DebugKey::StopShot) || isShotBreak() || !Fwk::TimeManager::isExistInstance()) return;
    Fwk::TimeManager& time = Fwk::TimeManager::instance();
    // A pause that something else started is left alone; marking it as a shot break would let the
    // next touch end it.
    if (time.IsPause()) return;
    time.Pause();
    // Real time, since the hold is measured while the game is paused.
    s_ShotBreakAt = Time::realTime();
    Fwk::DebugToast::SharedInstance().PopupMessage("Shot break: touch to go on");
}

void TabsinDebugMenu::UpdateShotBreak(bool touchDown) {
    if (!isShotBreak()) return;
    // The touch that made the return does not end the break it started.
    constexpr float HOLD_AT_LEAST = 0.1f;
    // A touch 0.05 seconds into the hold is ignored, and one at 0.2 seconds ends it.
    if (!touchDown || Time::realTime() - s_ShotBreakAt < HOLD_AT_LEAST) return;
    s_ShotBreakAt = -1;
    if (Fwk::TimeManager::isExistInstance()) Fwk::TimeManager::instance().PauseBreak();
}

REGISTER(TabsinDebugView);

bool TabsinDebugView::IsVisible() const {
    return TabsinDebugMenu::GetDebugValue(DebugKey::VisibleDebugView);
}

std::string InputRecordData::GetFullPath(int playerIndex) {
    return fmt::format("Assets/SandBox/Player{}_RecordData.asset", playerIndex);
}

InputRecordData InputRecordData::CreateInstance(int /*playerIndex*/) {
    return {};
}

}  // namespace App::Sports::Tabsin

#include "app/sports/tabsin/tabsin_debug_menu.h"

namespace App::Sports::Tabsin {
namespace {

constinit SportsDebugPage<TabsinDebugSwitches> s_Page("Tabsin");

/// The page's labels, by key.
constexpr std::array<const char*, ToInt(DebugKey::Max)> LABELS{
    "左方向に打つ",       "右方向に打つ",     "絶対パワーショット", "絶対スピンショット", "絶対カットショット",
    "絶対ミスショット",   "絶対スマッシュ",   "スタミナ無限",       "DebugView可視化",    "玉の速度を遅くする",
    "繰気弾",             "打つ度にポーズする", "スタミナUI表示",   "一発勝負",           "Com絶対ミスショット",
    "COMに空振りをさせない", "評価スライダー有効"};

}  // namespace

void TabsinDebugSwitches::Build(DebugMenu::SwitchPage& page) {
    for (size_t key = 0; key < values.size(); ++key) page.Toggle(LABELS.at(key), values[key]);
    page.Slider("評価スライダー", evaluationPower, 0, 100);
}

void TabsinDebugMenu::AddDebugMenu() {
    s_Page.AddDebugMenu();
}

void TabsinDebugMenu::RemoveDebugMenu() {
    s_Page.RemoveDebugMenu();
}

bool TabsinDebugMenu::GetDebugValue(DebugKey key) {
    return s_Page.values().values.at(size_t(ToInt(key)));
}

float TabsinDebugMenu::evaluationPower() {
    return s_Page.values().evaluationPower;
}

}  // namespace App::Sports::Tabsin

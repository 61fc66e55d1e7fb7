/*
 * Builds the debug page and holds the values that its controls change. The controls write straight
 * into the current `Implement`, and the getters read from it through `values()`. Both ways of
 * adding the page put a fresh object in place before they look for a menu, so the values exist, at
 * their defaults, even when there is no menu to show them.
 */
#include "debug/kit/sub_debug_menu.h"

#include "debug/kit/debug_menu.h"
#include "engine/canvas/label.h"

namespace App {
namespace {

constexpr const char* PAGE = "サブ";

}  // namespace

/// The controls are bound to this object, so they do nothing once it is dropped.
struct SubDebugMenu::Implement : Trackable, Values {
    // `value` is captured by reference, so it must be a member of this object: the binding to
    // `this` is what keeps a late toggle from writing to freed memory. `onChanged` runs after the
    // write and so sees the new state.
    void AddSwitch(const std::string& label, bool& value, Callback<> onChanged = {}) {
        const auto set = [&value, onChanged](bool isOn) {
            value = isOn;
            onChanged();
        };
        DebugMenu::Manager::instance().AddToggle(PAGE, label, Bind(this, set), value);
    }

    void AddReleasePlusMenu() { AddSwitch("挑戦状破損", forceCorruptedChallengeLetter); }

    void AddDebugMenu(const Actions& actions) {
        auto& menu = DebugMenu::Manager::instance();
        AddReleasePlusMenu();
        AddOccupationSlider();
        AddSwitch("Mordax襲来強制ループ", isDebugForceMordaxAtatckLoop);
        AddSwitch("フッター強制オープン", isDebugFooterForceOpen, actions.refreshFooter);
        menu.AddButton(PAGE, "サウンドダウンロード", actions.installSoundPacks);
        menu.AddButton(PAGE, "ダウンロードサウンド削除", actions.clearSoundPacks);
        menu.AddButton(PAGE, "レビュー誘導", actions.showReviewWindow);
        AddSwitch("競技メモリログ有効", isEnableMemoryLog);
        AddSwitch("強制ローカル表示", disconnectedToNetworkForcibly);
        menu.AddButton(PAGE, "メモリスナップ", actions.takeMemorySnapshot);
        menu.AddToggle(PAGE, "シェーダーキャッシュ", actions.setShaderCacheEnabled, actions.isShaderCacheEnabled);
        AddSwitch("ウェブビューテスト", webViewWithoutJs);
        AddSwitch("Twitterテスト", enableCheckTwitter);
        AddSwitch("規約オフライン", enableOfflineConsent);
        menu.AddSlider(PAGE, "TIPS待ち時間", Bind(this, [this](float value) { tipsLimitTimer = RoundToInt(value); }),
                       static_cast<float>(tipsLimitTimer), 0, 20, true);
    }

    // The label has to be found before `SetOccupation` runs, since that writes to it. The call at
    // the end shows the name of the starting choice before anyone moves the slider.
    void AddOccupationSlider() {
        const auto start = static_cast<float>(debugOccupationType);
        const Ref<GameObject> slider = DebugMenu::Manager::instance().AddSlider(
            PAGE, "強制占領", Bind(this, &Implement::SetOccupation), start, 0, 2, true);
        occupationText = slider->GetComponentInChildren<Label>(Inactive::Include);
        SetOccupation(start);
    }

    void SetOccupation(float value) {
        debugOccupationType = RoundToInt(value);
        // The value is an index into the names, and `at` throws for one outside 0 to 2. The
        // slider's range must therefore grow together with the array.
        occupationText->SetText(m_OccupationName.at(debugOccupationType));
    }

    // The order is that of `debugOccupationType`: default, forced occupied, forced unoccupied.
    static constexpr std::array m_OccupationName{"占領デフォルト", "強制占領", "強制非占領"};
    Ref<Label> occupationText;
};

std::shared_ptr<SubDebugMenu::Implement> SubDebugMenu::m_Implement;

void SubDebugMenu::AddDebugMenu(const Actions& actions) {
    m_Implement = std::make_shared<Implement>();
    if (DebugMenu::Manager::isExistInstance()) {
        m_Implement->AddDebugMenu(actions);
    }
}

// Shares its object with the full page, so calling this after `AddDebugMenu` puts all values back
// to their defaults and cuts off the earlier controls.
void SubDebugMenu::AddReleasePlusMenu() {
    m_Implement = std::make_shared<Implement>();
    if (DebugMenu::Manager::isExistInstance()) {
        m_Implement->AddReleasePlusMenu();
    }
}

// The reference into `m_Implement` holds only until the object is replaced or removed, so read a
// field at once and don't keep it.
const SubDebugMenu::Values& SubDebugMenu::values() {
    static const Values DEFAULTS;
    return m_Implement ? *m_Implement : DEFAULTS;
}

}  // namespace App

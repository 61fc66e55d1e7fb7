// Making and releasing the home screen's UI, and the look of an area.

#include "app/data/alias/area_alias.h"
#include "app/data/campaign/home_utility.h"
#include "app/data/master_data_manager.h"
#include "app/sequence/home/home_sequence.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"
#include "schema/master_data/stage.pb.h"

namespace App::Home {
namespace {

// Creates and releases the parts of the home screen: the map with its backdrop, and the popup
// windows above it. Elements are loaded through Create or CreateHidden, and whatever touches the
// finished object is put in the callback given to them. Names of the layout and the map images are
// built from the alias of the current area. Windows that hang a callback on the footer, or hold
// more than one resource, have a matching destroy method that undoes this too. The remaining
// methods bring the map image, the objects and the flag in line with the occupation in the save
// data.
const AssetAddress UI_HOME_WINDOW_GET_SP_ACTION_POPUP_PATH =
    AssetAddress::Of<Template>("Prefabs/UI/Collection/SpAction/UIHomeWindowGetSpActionPopup");

using Fwk::ResourceOrganizer;
using HomeConstants::PopupWindow;

std::string HomePath(std::string_view name) {
    return fmt::format("Prefabs/UI/Home/{}", name);
}

std::string NowAreaName() {
    return MasterDataManager::instance().area().GetRecord(Save::GetNowAreaId()).idalias();
}

}  // namespace

// Setup that needs the loaded object sits in the callbacks, because m_IconPlayer and m_Background
// can't be used before their templates are there.
void HomeSequence::CreateBackdrop() {
    m_IconPlayer.Create(HomePath("UIHomeIconPlayer/UIHomeIconPlayer"), HomeConstants::Player,
                        Bind(this, [this] { m_IconPlayer->Initialize(&m_HomeWork); }));
    m_ScreenEffect.Create(HomePath("UIHomeScreenEffect/UIHomeScreenEffect"), HomeConstants::ScreenEffect);
    m_Background.Create(HomePath("UIHomeBackground_Map/UIHomeBackground_Map_Base"), HomeConstants::BackGround,
                        Bind(this, [this] { m_Background->SetWater(IsWaterArea(Save::GetNowAreaId())); }));
}

void HomeSequence::CreateForegroundUI() {
    const auto connect = [this] {
        m_Foreground->Initialize(&m_HomeWork);
        m_Foreground->onClickNotice = Bind(this, &HomeSequence::OnClickNoticeButton);
        m_Foreground->onClickOption = Bind(this, &HomeSequence::OnClickOptionButton);
        m_Foreground->onClickNextStage = Bind(this, &HomeSequence::OnClickNextStageButton);
        // The flag belongs to the foreground, so it can be set only once that has been created;
        // later changes go through ReflectOccupation.
        ChangeOccupationFlagFromSaveData();
    };
    m_Foreground.Create(HomePath("UIHomeForeground/UIHomeForeground"), HomeConstants::Foreground, Bind(this, connect));
}

void HomeSequence::CreateLayoutUI() {
    const auto connect = [this] {
        // The two handlers are attached before Initialize, so the layout already has them while it
        // sets itself up.
        m_Layout->changeNowSymbol = Bind(this, &HomeSequence::ChangeNowSymbolWithPlaySe);
        m_Layout->decideSelectWindow = Bind(this, &HomeSequence::DecideSelectWindow);
        m_Layout->Initialize(&m_HomeWork);
    };
    m_Layout.Create(HomePath(GetLayoutResourceName()), HomeConstants::Layout, Bind(this, connect));
}

std::string HomeSequence::GetLayoutResourceName() {
    return "UIHomeLayout_Map/UIHomeLayout_Map_" + NowAreaName();
}

// Image names use the alias in lower case, unlike the layout's name. An alias of Halvessa gives
// Map/areamap_halvessa here, but a layout name that ends in _Halvessa.
std::string HomeSequence::GetMapResourceName() {
    std::string name = NowAreaName();
    for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    return "Map/areamap_" + name;
}

// Loads one of the two map images, free or occupied. The index is appended with two digits, so
// index 1 with the alias Halvessa loads Prefabs/UI/Home/Map/areamap_halvessa01.
void HomeSequence::CreateMapImageSprite(bool isFirst) {
    // Remembers which image fits the occupation at the first load; it is stored before
    // MapImageIndex is asked for the index.
    if (isFirst) m_MapImageFirstLoadIndex = HomeUtility::IsOccupation() ? Occupied : Free;
    const int index = MapImageIndex(isFirst);
    // The slot stays null until the callback delivers the texture, so an image of an earlier area
    // can't be mistaken for the new one.
    m_MapImageTexture[index] = nullptr;
    m_MapImageSpriteResourceHandle[index] = ResourceOrganizer::Load<Texture>(
        fmt::format("{}{:02}", HomePath(GetMapResourceName()), index),
        Bind(this, [this, index](std::shared_ptr<Texture> image) { m_MapImageTexture[index] = std::move(image); }));
}

// Unloading the handles is not enough: the shared pointers would keep the old textures referenced,
// so they are dropped as well.
void HomeSequence::DestroyMapImageSprite() {
    for (auto& handle : m_MapImageSpriteResourceHandle) ResourceOrganizer::Unload(handle);
    m_MapImageTexture = {};
}

// The footer's button is connected only when the window exists, so a press can't reach a selector
// that is still loading.
void HomeSequence::CreateWindowStageAndQuestSelectorUI() {
    const auto connect = [this] {
        FindFooter()->onClickButtonStageList = Bind(this, &HomeSequence::OnClickStageAndQuestMoveButton);
    };
    m_WindowStageAndQuestSelector.CreateHidden(UI::Home::UIHomeWindowStageAndQuestSelectorController::TEMPLATE_PATH,
                                               PopupWindow, Bind(this, connect));
}

// The footer is not owned here and may already be gone, hence the test. Its callback is cleared
// before the window goes, so that the button no longer leads to a destroyed window.
void HomeSequence::DestroyWindowStageAndQuestSelectorUI() {
    if (const auto footer = FindFooter()) footer->onClickButtonStageList = {};
    m_WindowStageAndQuestSelector.Destroy();
}

void HomeSequence::CreateWindowAreaProgressUI() {
    const auto connect = [this] {
        // The window is filled with the area progress as it stands when loading finishes, and the
        // button is connected after that.
        m_WindowAreaProgress->SetupInTurn(UI::Home::AreaProgressDataCreator::Create());
        FindFooter()->onClickButtonAreaProgress = Bind(this, &HomeSequence::OnClickAreaProgressButton);
    };
    m_WindowAreaProgress.CreateHidden(UI::Home::UIWindowHomeAreaProgress::TEMPLATE_PATH, PopupWindow,
                                      Bind(this, connect));
}

void HomeSequence::DestroyWindowAreaProgressUI() {
    if (const auto footer = FindFooter()) footer->onClickButtonAreaProgress = {};
    m_WindowAreaProgress.Destroy();
}

void HomeSequence::CreateWindowCharacterPopupUI() {
    m_WindowCharacterPopup.CreateHidden(UIWindowHomePopupController::TEMPLATE_PATH, PopupWindow);
}

void HomeSequence::CreateWindowGoldMedalPopupUI() {
    m_WindowGoldMedalPopup.CreateHidden(UIWindowHomeGoldMedalPopupController::TEMPLATE_PATH, PopupWindow);
}

void HomeSequence::CreateWindowButtonExplainPopupUI() {
    m_WindowButtonExplainPopup.CreateHidden(UIWindowHomeButtonExplainPopupController::TEMPLATE_PATH, PopupWindow);
}

// Starts two independent loads, the popup and the icon settings, which may finish in either order.
// StateUnlockSpActionUpdate therefore waits on IsLoadWindowGetSpActionPopupUI instead of testing
// the popup alone.
void HomeSequence::CreateWindowGetSpActionPopupUI() {
    using UI::Settings::IconChrSetting;
    m_WindowGetSpActionPopup.CreateHidden(UI_HOME_WINDOW_GET_SP_ACTION_POPUP_PATH, PopupWindow);
    m_SpActionIconChrSettingHandle = ResourceOrganizer::Load<IconChrSetting>(
        "ScriptableObjects/IconChrMasterSpActionSettings",
        Bind(this, [this](std::shared_ptr<IconChrSetting> icons) { m_SpActionIconChrSetting = std::move(icons); }));
}

void HomeSequence::DestroyWindowGetSpActionPopupUI() {
    ResourceOrganizer::Unload(m_SpActionIconChrSettingHandle);
    m_SpActionIconChrSetting = nullptr;
    m_WindowGetSpActionPopup.Destroy();
}

// Unlike the other windows made here, this one goes to the ForeGround root layer and not to
// PopupWindow.
void HomeSequence::CreateWindowNoticeUI() {
    m_WindowNotice.CreateHidden(UI::Common::UIWindowNoticeController::PATH, 0, {}, UIRoot::RootLayer::ForeGround);
}

void HomeSequence::CreateWindowAdvertisingUI() {
    m_WindowAdvertising.CreateHidden(UIWindowHomeAdvertisingController::TEMPLATE_PATH, PopupWindow);
}

// The OptionLoad bit is down for as long as the menu is being created. The pointer is set before
// that, so it can't serve as a sign of readiness; BeginInputOnceLoaded tests the bit instead.
Task HomeSequence::CreateWindowOptionMenuUI() {
    m_StatusBit.Reset(HomeStatus::Bit::OptionLoad);
    m_WindowOptionMenu = std::make_unique<OptionMenuUI>();
    co_await m_WindowOptionMenu->Create(false);
    m_StatusBit.Set(HomeStatus::Bit::OptionLoad);
}

// The bit falls together with the menu, which keeps the map from taking input until a menu has
// been created again.
void HomeSequence::DestroyWindowOptionMenuUI() {
    m_WindowOptionMenu.reset();
    m_StatusBit.Reset(HomeStatus::Bit::OptionLoad);
}

// Four of the windows go through their own destroy methods, since calling Destroy on the element
// alone would leave footer callbacks, the icon settings or the OptionLoad bit behind.
void HomeSequence::DestroyWindows() {
    m_WindowAdvertising.Destroy();
    DestroyWindowGetSpActionPopupUI();
    DestroyWindowOptionMenuUI();
    m_WindowNotice.Destroy();
    m_WindowWebView.Destroy();
    m_WindowButtonExplainPopup.Destroy();
    m_WindowGoldMedalPopup.Destroy();
    m_WindowCharacterPopup.Destroy();
    DestroyWindowStageAndQuestSelectorUI();
    DestroyWindowAreaProgressUI();
    m_WindowYesNoPopup.Destroy();
}

void HomeSequence::DestroyMap() {
    m_ObjectManager.Destroy();
    m_Layout.Destroy();
    m_Foreground.Destroy();
    DestroyMapImageSprite();
    m_Background.Destroy();
    m_ScreenEffect.Destroy();
    m_IconPlayer.Destroy();
}

bool HomeSequence::IsWaterArea(int areaId) {
    using enum AreaAlias::Id;
    const AreaAlias::Id area{areaId};
    return area == Dunmarrow || area == Halvessa || area == Orvalle || area == Corlinde;
}

// Takes the texture from its slot without loading it, so the image for the current occupation
// should have arrived before this is called.
void HomeSequence::ChangeMapImageFromSaveData() {
    m_Background->SetImage(m_MapImageTexture[HomeUtility::IsOccupation() ? Occupied : Free]);
}

// Without an occupation the flag shows Tavrin.
void HomeSequence::ChangeOccupationFlagFromSaveData() {
    m_Foreground->SetOccupationFlagCharacterId(HomeUtility::IsOccupation() ? HomeUtility::GetOccupationCharacterId(true)
                                                                           : ToInt(CharacterAlias::Id::Tavrin));
}

void HomeSequence::ReflectOccupation() {
    ChangeMapImageFromSaveData();
    m_ObjectManager.ChangeOccupationTypeFromSaveData();
    ChangeOccupationFlagFromSaveData();
}

void HomeSequence::EnableMainUIByStory() {
    // The organizer may no longer exist when a story ends, for example while the screen is being
    // torn down, so its instance is tested first.
    if (UILayerOrganizer::isExistInstance()) UILayerOrganizer::instance().SetActiveLayer(true);
}

void HomeSequence::DisableMainUIByStory() {
    // Everything is switched off first and the background and story layers are switched on again
    // after it; in the opposite order the story would be hidden as well.
    UILayerOrganizer::instance().SetActiveLayer(false);
    UILayerOrganizer::instance().SetActiveLayer(true, {HomeConstants::BackGround, UILayerOrganizer::Story});
}

}  // namespace App::Home

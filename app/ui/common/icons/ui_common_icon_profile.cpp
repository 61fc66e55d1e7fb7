/*
 * Shows a profile badge as a framed picture. Setup records the wanted id, has the shared settings
 * loaded and passes on to LoadPicture, which sets the frame and requests the texture. Both loads
 * can finish late, so their callbacks compare their id with m_ProfileIconId and drop what is no
 * longer wanted. The settings and the list of waiting callbacks are static, shared by the
 * controllers; ProfileIconLoader keeps textures by file name for callers that pass one in.
 */
#include "app/ui/common/icons/ui_common_icon_profile.h"

#include "app/data/master_data_manager.h"
#include "engine/canvas/canvas.h"
#include "framework/resource/resource_organizer.h"
#include "schema/master_data/account.pb.h"

namespace App::UI::Common {
namespace {

using Fwk::ResourceLevel;
using Fwk::ResourceOrganizer;
using General = UICommonIconProfileController::GeneralIconSettings;

constexpr const char* SETTINGS_PATH = "ScriptableObjects/ProfileIconSettings";

// The three are reset together: a handle left without settings would make Load queue callbacks for
// a load that has already ended.
const ResetHook s_Reset([] {
    General::profileIconSettings = nullptr;
    General::s_SettingsResourceHandle = nullptr;
    General::s_OnLoaded.Clear();
});

void OnSettingsLoaded(std::shared_ptr<Settings::ProfileIconSettings> settings) {
    // Set before the callbacks run, because LoadPicture reads the settings through this pointer.
    General::profileIconSettings = std::move(settings);
    General::s_OnLoaded();
    General::s_OnLoaded.Clear();
}

}  // namespace

REGISTER(UICommonIconProfileController);

void UICommonIconProfileController::GeneralIconSettings::Load(Callback<> onFinish) {
    if (profileIconSettings) return onFinish();
    // Queued before the load starts, so that even a load that finishes at once finds the callback.
    // If a load is already running, queuing is all that is needed.
    s_OnLoaded += std::move(onFinish);
    if (s_SettingsResourceHandle) return;
    s_SettingsResourceHandle =
        ResourceOrganizer::Load<Settings::ProfileIconSettings>(SETTINGS_PATH, &OnSettingsLoaded, ResourceLevel::GLOBAL);
}

void UICommonIconProfileController::Setup(int profileIconId, bool isGlobal, Ref<ILoader> loader) {
    // The same id again does nothing, even with another `isGlobal` or `loader`. An unknown id is
    // recorded too, so a late picture of the previous badge is dropped.
    if (std::exchange(m_ProfileIconId, profileIconId) == profileIconId) return;
    m_FrameCanvasGroup->SetAlpha(0);
    if (!MasterDataManager::instance().profileIcon().Contains(profileIconId)) return ShowPicture(nullptr);
    GeneralIconSettings::Load(Bind(this, [=, this] {
        if (m_ProfileIconId == profileIconId) LoadPicture(profileIconId, isGlobal, loader);
    }));
}

void UICommonIconProfileController::LoadPicture(int profileIconId, bool isGlobal, Ref<ILoader> loader) {
    const auto& badge = MasterDataManager::instance().profileIcon().GetRecord(profileIconId);
    // Null both for setting id 0 and for an id that the settings lack; the path then uses the
    // badge's own resource id.
    const Setting* setting =
        badge.settingid() == 0 ? nullptr : GeneralIconSettings::profileIconSettings->TryGet(badge.settingid());
    ShowFrame(badge.rarity());
    // The old picture is taken off the image before its handle is unloaded.
    ShowPicture(nullptr);
    Unload();

    const std::string path = ROOT_DIRECTORY_ICON + (setting ? setting->m_ResourceName : badge.resourceid());
    const OnTexture onLoaded = Bind(this, [=, this](std::shared_ptr<Texture> texture) {
        if (m_ProfileIconId != profileIconId) return;
        if (setting) ApplySetting(*setting);
        ShowPicture(std::move(texture));
    });
    // With a loader the texture's handle belongs to the loader, so m_ResourceHandle and `isGlobal`
    // are not used.
    if (loader) return loader->Load(path, onLoaded);
    m_ResourceHandle =
        ResourceOrganizer::Load<Texture>(path, onLoaded, isGlobal ? ResourceLevel::GLOBAL : ResourceLevel::SEQUENCE);
}

void UICommonIconProfileController::Unload() {
    ResourceOrganizer::Unload(m_ResourceHandle);
}

void UICommonIconProfileController::SetupByEditor(std::shared_ptr<Texture> texture, const Setting& setting) {
    ShowPicture(std::move(texture));
    ApplySetting(setting);
    ShowFrame(1);
}

void UICommonIconProfileController::ShowFrame(int rarity) {
    // Rarity counts from 1. With 3 frames, rarity 1 takes frame 0, and 0 or 5 is clamped to frame
    // 0 or 2. The list must not be empty.
    m_ImageFrame->SetSprite(m_FrameSprites.at(Clamp(rarity - 1, 0, static_cast<int>(m_FrameSprites.size()) - 1)));
    m_FrameCanvasGroup->SetAlpha(1);
}

void UICommonIconProfileController::ShowPicture(std::shared_ptr<Texture> texture) {
    m_IconCanvasGroup->SetAlpha(texture ? 1 : 0);
    m_ImageIcon->SetTexture(std::move(texture));
}

void UICommonIconProfileController::ApplySetting(const Setting& setting) {
    RectTransform& icon = m_ImageIcon->rectTransform();
    icon.SetLocalScale(Vec3(setting.m_Scale));
    // Scales the offset with the width of this icon: at twice DefaultSize, (10, -4) becomes (20,
    // -8).
    icon.SetAnchoredPosition(setting.m_Position * (rectTransform().size().x / DefaultSize));
    m_ImageBackground->SetColor(setting.m_BackgroundColor);
}

void ProfileIconLoader::Load(const std::string& fileName, UICommonIconProfileController::OnTexture onFinish) {
    if (m_IsDisposed) return;
    // Creates an empty entry for a new name, so each file is requested once and later calls share
    // its handle.
    Fwk::ResourceHandlePtr& handle = m_HandleDictionary[fileName];
    if (!handle) handle = ResourceOrganizer::Load<Texture>(fileName);
    if (const std::shared_ptr<Texture> texture = handle->asset<Texture>()) return onFinish(texture);
    handle->AddCallBack(Bind(this, [this, fileName, onFinish] {
        // The flag is checked first because Dispose empties the dictionary, and at() would then
        // throw.
        if (!m_IsDisposed) onFinish(m_HandleDictionary.at(fileName)->asset<Texture>());
    }));
}

void ProfileIconLoader::Dispose() {
    // Set before the unloading, so that callbacks still pending do nothing. The loader cannot be
    // used again afterwards.
    m_IsDisposed = true;
    for (auto& [fileName, handle] : m_HandleDictionary) ResourceOrganizer::Unload(handle);
    m_HandleDictionary.clear();
}

}  // namespace App::UI::Common

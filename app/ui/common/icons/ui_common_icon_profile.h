#pragma once

#include "app/ui/common/icons/icon_settings.h"
#include "framework/resource/resource_handle.h"

namespace Engine {
class CanvasGroup;
}

namespace App::UI::Common {

/// A player's badge in the frame of its rarity. The picture is loaded when it is asked for.
class UICommonIconProfileController : public UIComponent {
    REFLECT(UICommonIconProfileController, UIComponent,
            FIELDS(m_IconCanvasGroup, m_FrameCanvasGroup, m_ImageIcon, m_ImageFrame, m_ImageBackground, m_FrameSprites))

public:
    using OnTexture = Callback<std::shared_ptr<Texture>>;
    using Setting = Settings::ProfileIconSettings::Setting;

    /// The width for which the positions of the settings are authored.
    static constexpr float DefaultSize = 100;
    static constexpr const char* ROOT_DIRECTORY_ICON = "Textures/BadgeImages/";

    /// Loads pictures for many icons.
    class ILoader : public Trackable {
    public:
        virtual void Load(const std::string& fileName, OnTexture onFinish) = 0;
        virtual void Dispose() = 0;
    };

    /// The settings that all icons share, loaded once.
    struct GeneralIconSettings {
        static void Load(Callback<> onFinish);

        static inline std::shared_ptr<Settings::ProfileIconSettings> profileIconSettings;
        static inline Event<> s_OnLoaded;
        static inline Fwk::ResourceHandlePtr s_SettingsResourceHandle;
    };

    /// An id that the tables lack shows nothing. Without a loader the icon loads its own picture, which with
    /// `isGlobal` outlasts the screen.
    void Setup(int profileIconId, bool isGlobal, Ref<ILoader> loader);
    void Setup(int profileIconId, Ref<ILoader> loader = {}) { Setup(profileIconId, false, loader); }
    void SetActive(bool active) { gameObject()->SetActive(active); }
    /// Releases the icon's own load.
    void Unload();

    /// For previews: these show a picture, a layout or a frame that the tables need not have.
    void SetupByEditor(std::shared_ptr<Texture> texture, const Setting& setting);
    void UpdateByEditor(const Setting& setting) { ApplySetting(setting); }
    void SetRarityByEditor(int rarity) { ShowFrame(rarity); }
    std::pair<Ref<RawImage>, Color> GetByEditor() const { return {m_ImageIcon, m_ImageBackground->color()}; }

private:
    void OnDestroy() override { Unload(); }

    void LoadPicture(int profileIconId, bool isGlobal, Ref<ILoader> loader);
    void ShowFrame(int rarity);
    void ShowPicture(std::shared_ptr<Texture> texture);
    void ApplySetting(const Setting& setting);

    int m_ProfileIconId = -1;
    Fwk::ResourceHandlePtr m_ResourceHandle;
    Ref<CanvasGroup> m_IconCanvasGroup, m_FrameCanvasGroup;
    Ref<RawImage> m_ImageIcon;
    Ref<Image> m_ImageFrame, m_ImageBackground;
    /// From rarity 1.
    std::vector<std::shared_ptr<Sprite>> m_FrameSprites;
};

/// Loads each badge once for all the rows of a list. The screen that shows the list owns it.
class ProfileIconLoader : public UICommonIconProfileController::ILoader {
public:
    ProfileIconLoader() = default;
    ProfileIconLoader(const ProfileIconLoader&) = delete;
    ProfileIconLoader& operator=(const ProfileIconLoader&) = delete;
    ~ProfileIconLoader() override { ProfileIconLoader::Dispose(); }

    void Load(const std::string& fileName, UICommonIconProfileController::OnTexture onFinish) override;
    /// Releases the loads; nothing is loaded or called back afterwards.
    void Dispose() override;

private:
    bool m_IsDisposed = false;
    std::map<std::string, Fwk::ResourceHandlePtr> m_HandleDictionary;
};

}  // namespace App::UI::Common

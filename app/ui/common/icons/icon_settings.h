#pragma once

#include "engine/canvas/image.h"
#include "framework/prelude.h"

namespace Engine {
class SpriteRenderer;
}

/// Sprite tables. A setter given an index or key that its table lacks answers false and leaves its target alone.
namespace App::UI::Settings {

/// One picture of each character, by character id.
class IconChrSetting : public Asset {
    REFLECT(IconChrSetting, Asset, FIELDS(m_Sprites, m_Textures))

public:
    bool SetSprite(Image& image, int index) const;
    bool SetSprite(SpriteRenderer& spriteRenderer, int index) const;
    bool SetTexture(RawImage& image, int index) const;

private:
    std::vector<std::shared_ptr<Sprite>> m_Sprites;
    std::vector<std::shared_ptr<Texture>> m_Textures;
};

/// A picture and a colour of each character, by character id.
class IconChrColorSetting : public Asset {
    REFLECT(IconChrColorSetting, Asset, FIELDS(m_CharacterSpriteColor))

public:
    struct CharacterSpriteColor {
        REFLECT_RECORD(FIELDS(m_Sprite, m_Color))
        std::shared_ptr<Sprite> m_Sprite;
        Color m_Color;
    };

    std::shared_ptr<Sprite> GetSprite(int index) const;
    Color GetColor(int index) const;
    bool SetSprite(Image& image, int index) const { return SetSpriteOverrideColor(image, index, GetColor(index)); }
    bool SetSprite(SpriteRenderer& spriteRenderer, int index) const;
    bool SetSpriteOverrideColor(Image& image, int index, Color col) const;

private:
    std::vector<CharacterSpriteColor> m_CharacterSpriteColor;
};

/// The pictogram of each sport, by sports id.
class IconPictgramSetting : public Asset {
    REFLECT(IconPictgramSetting, Asset, FIELDS(m_Params))

public:
    struct Param {
        REFLECT_RECORD(FIELDS(sprite, position, size))
        std::shared_ptr<Sprite> sprite;
        Vec3 position{0};
        Vec2 size{0};
    };

    std::shared_ptr<Sprite> GetSprite(int index) const;
    /// A `rect` takes the entry's position and size.
    bool SetSprite(Image& image, int index, Ref<RectTransform> rect = {}) const;
    const std::vector<Param>& settingParams() const { return m_Params; }

private:
    std::vector<Param> m_Params;
};

/// The flag of each team code.
class NationalFlagsSetting : public Asset {
    REFLECT(NationalFlagsSetting, Asset, FIELDS(m_Settings))

public:
    struct Setting {
        REFLECT_RECORD(FIELDS(id, sprite))
        std::string id;
        std::shared_ptr<Sprite> sprite;
    };

    /// Null for an unknown code.
    std::shared_ptr<Sprite> GetSprite(std::string_view id) const;
    bool SetSprite(Image& image, std::string_view id) const;
    void SetupSprites(std::vector<Setting> settings);

private:
    void OnLoaded() override;

    std::vector<Setting> m_Settings;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> m_Dictionary;
};

/// How badges that need it are placed in their frame.
class ProfileIconSettings : public Asset {
    REFLECT(ProfileIconSettings, Asset, FIELDS(m_Settings))

public:
    struct Setting {
        REFLECT_RECORD(FIELDS(m_Id, m_Scale, m_Position, m_BackgroundColor, m_ResourceName))
        bool isValid() const { return !m_ResourceName.empty(); }

        int m_Id = 0;
        float m_Scale = 1;
        /// For an icon 100 wide.
        Vec2 m_Position{0};
        Color m_BackgroundColor;
        std::string m_ResourceName;
    };

    /// Both are null when there is none. Of two settings with one id, the later counts.
    const Setting* TryGet(int settingId) const;
    const Setting* TryGetElement(int index) const;

private:
    std::vector<Setting> m_Settings;
};

/// The portraits of the dialogues, by character and expression.
class TalkEventIconSetting : public Asset {
    REFLECT(TalkEventIconSetting, Asset, FIELDS(m_Settings))

public:
    enum class IconType { Default = 1, Anger, Smile, Silhouette };

    struct SpriteSetting {
        REFLECT_RECORD(FIELDS(m_Id, m_Sprite))
        int m_Id = 0;
        std::shared_ptr<Sprite> m_Sprite;
    };

    struct Setting {
        REFLECT_RECORD(FIELDS(m_CharacterId, m_SpriteSettings))
        int characterId() const { return m_CharacterId; }
        /// An expression that has no picture gets the first that there is.
        std::shared_ptr<Sprite> GetSprite(int id) const;

        int m_CharacterId = 0;
        std::vector<SpriteSetting> m_SpriteSettings;
    };

    /// Null for character 0 and for one without portraits.
    const Setting* TryGetSetting(int characterId) const;

private:
    std::vector<Setting> m_Settings;
};

}  // namespace App::UI::Settings

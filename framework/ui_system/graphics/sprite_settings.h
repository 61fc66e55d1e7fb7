#pragma once

#include <map>

#include "engine/canvas/image.h"
#include "framework/prelude.h"

namespace Fwk::Graphics::UI {

/// Sprites by index.
class SpriteSetting : public Asset {
    REFLECT(SpriteSetting, Asset, FIELDS(m_Sprites))

public:
    /// Null outside the list.
    std::shared_ptr<Sprite> GetSprite(int index) const { return Has(index) ? m_Sprites[index] : nullptr; }
    /// False, with no change, outside the list.
    bool SetSprite(Ref<Image> image, int index) const;

private:
    bool Has(int index) const { return index >= 0 && index < std::ssize(m_Sprites); }

    std::vector<std::shared_ptr<Sprite>> m_Sprites;
};

/// What a table gives to an image besides the sprite.
enum class SpriteExtras { None, Color, Scale, ColorAndScale };

/// An entry of a sprite table. Only the fields that its table uses can be authored; `Key` is void for one by index.
template <class Key, SpriteExtras EXTRAS>
struct SpriteEntry {
    static constexpr bool HAS_COLOR = EXTRAS == SpriteExtras::Color || EXTRAS == SpriteExtras::ColorAndScale;
    static constexpr bool HAS_SCALE = EXTRAS == SpriteExtras::Scale || EXTRAS == SpriteExtras::ColorAndScale;

    template <class List>
    void DescribeRecord(List& members) {
        if constexpr (!std::is_void_v<Key>) FIELDS(id);
        FIELDS(sprite);
        if constexpr (HAS_COLOR) FIELDS(color);
        if constexpr (HAS_SCALE) FIELDS(scale);
    }

    void ApplyTo(Image& image) const {
        image.SetSprite(sprite);
        if (HAS_COLOR) image.SetColor(color);
        if (HAS_SCALE) image.transform()->SetLocalScale(scale);
    }

    std::conditional_t<std::is_void_v<Key>, int, Key> id{};
    std::shared_ptr<Sprite> sprite;
    Color color;
    Vec3 scale{1};
};

template <SpriteExtras EXTRAS>
class SpriteIndexTable : public Asset {
    REFLECT_TEMPLATE(Asset, FIELDS(m_Settings))

public:
    using Setting = SpriteEntry<void, EXTRAS>;

    /// False, with no change, outside the list.
    bool SetSprite(Ref<Image> image, int index) const {
        if (index < 0 || index >= std::ssize(m_Settings)) return false;
        m_Settings[index].ApplyTo(*image);
        return true;
    }

private:
    std::vector<Setting> m_Settings;
};

template <class Key, SpriteExtras EXTRAS>
class SpriteIdTable : public Asset {
    REFLECT_TEMPLATE(Asset, FIELDS(m_Settings))

public:
    using Setting = SpriteEntry<Key, EXTRAS>;

    /// The sprite, colour and scale of an id; null when the table does not have it.
    const Setting* Find(const Key& id) const {
        const auto found = m_Dictionary.find(id);
        return found != m_Dictionary.end() ? &m_Settings[found->second] : nullptr;
    }
    /// Null when the table does not have the id.
    std::shared_ptr<Sprite> GetSprite(const Key& id) const { return Find(id) ? Find(id)->sprite : nullptr; }
    /// False, with no change, when the table does not have the id.
    bool SetSprite(Ref<Image> image, const Key& id) const {
        const Setting* setting = Find(id);
        if (setting) setting->ApplyTo(*image);
        return setting != nullptr;
    }

private:
    void OnLoaded() override {
        m_Dictionary.clear();
        for (size_t i = 0; i < m_Settings.size(); ++i) {
            if (!m_Dictionary.emplace(m_Settings[i].id, i).second)
                throw DataError(fmt::format("the id {} is there twice", m_Settings[i].id));
        }
    }

    std::vector<Setting> m_Settings;
    std::map<Key, size_t> m_Dictionary;
};

// The sprite tables that templates name: by index or by id, with what each entry carries besides its sprite.

class SpriteColorSetting : public SpriteIndexTable<SpriteExtras::Color> {
    REFLECT(SpriteColorSetting, SpriteIndexTable)
};

class SpriteColorScaleSetting : public SpriteIndexTable<SpriteExtras::ColorAndScale> {
    REFLECT(SpriteColorScaleSetting, SpriteIndexTable)
};

class SpriteDictionarySetting : public SpriteIdTable<int, SpriteExtras::None> {
    REFLECT(SpriteDictionarySetting, SpriteIdTable)
};

class SpriteColorDictionarySetting : public SpriteIdTable<int, SpriteExtras::Color> {
    REFLECT(SpriteColorDictionarySetting, SpriteIdTable)
};

class SpriteScaleDictionarySetting : public SpriteIdTable<int, SpriteExtras::Scale> {
    REFLECT(SpriteScaleDictionarySetting, SpriteIdTable)
};

class SpriteColorScaleDictionarySetting : public SpriteIdTable<int, SpriteExtras::ColorAndScale> {
    REFLECT(SpriteColorScaleDictionarySetting, SpriteIdTable)
};

class SpriteStringDictionarySetting : public SpriteIdTable<std::string, SpriteExtras::None> {
    REFLECT(SpriteStringDictionarySetting, SpriteIdTable)
};

/// An image and the sprites that it can show: a record for a screen's own fields.
class ImageSpritesSetting {
    REFLECT_RECORD(FIELDS(m_Image, m_SpriteArray))

    Ref<Image> image() const { return m_Image; }
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return m_SpriteArray; }
    /// An index outside the list changes nothing.
    void SetSpriteIndex(int index);

private:
    Ref<Image> m_Image;
    std::vector<std::shared_ptr<Sprite>> m_SpriteArray;
};

}  // namespace Fwk::Graphics::UI

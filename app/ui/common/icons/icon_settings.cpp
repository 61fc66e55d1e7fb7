/*
 * Looks up pictures, colours and placements in asset tables and applies them to images and
 * renderers. Tables by index go through At, which answers null for a miss; the Show overloads turn
 * that null into false before touching the target. Flags are found through a map that OnLoaded
 * builds from the stored list, and the remaining tables are searched by id.
 */
#include "app/ui/common/icons/icon_settings.h"

#include "engine/canvas/world_graphics.h"

namespace App::UI::Settings {
namespace {

// The signed size makes the comparison right for negative indices: in a list of 3, index 2 gives
// the last element, -1 and 3 give null. The pointer points into the list and is valid only while
// the list is unchanged.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

// `member` is the field to compare, so &SpriteSetting::m_Id searches by id. Among duplicates the
// first wins.
template <class T, class Member>
const T* FindFirst(const std::vector<T>& list, Member member, int value) {
    const auto found = std::ranges::find(list, value, member);
    return found == list.end() ? nullptr : &*found;
}

// Null means that the table has no such entry. An entry whose sprite is empty is still applied and
// answers true.
template <class Target>
bool Show(Target& target, const std::shared_ptr<Sprite>* sprite) {
    if (sprite) target.SetSprite(*sprite);
    return sprite != nullptr;
}

// The colour is separate from the entry so that SetSpriteOverrideColor can replace the stored one.
template <class Target>
bool Show(Target& target, const IconChrColorSetting::CharacterSpriteColor* entry, Color color) {
    if (!entry) return false;
    target.SetSprite(entry->m_Sprite);
    target.SetColor(color);
    return true;
}

}  // namespace

REGISTER(IconChrSetting);
REGISTER(IconChrColorSetting);
REGISTER(IconPictgramSetting);
REGISTER(NationalFlagsSetting);
REGISTER(ProfileIconSettings);
REGISTER(TalkEventIconSetting);

bool IconChrSetting::SetSprite(Image& image, int index) const {
    return Show(image, At(m_Sprites, index));
}

bool IconChrSetting::SetSprite(SpriteRenderer& spriteRenderer, int index) const {
    return Show(spriteRenderer, At(m_Sprites, index));
}

bool IconChrSetting::SetTexture(RawImage& image, int index) const {
    const auto* texture = At(m_Textures, index);
    if (texture) image.SetTexture(*texture);
    return texture != nullptr;
}

std::shared_ptr<Sprite> IconChrColorSetting::GetSprite(int index) const {
    const auto* entry = At(m_CharacterSpriteColor, index);
    return entry ? entry->m_Sprite : nullptr;
}

Color IconChrColorSetting::GetColor(int index) const {
    const auto* entry = At(m_CharacterSpriteColor, index);
    // For a missing entry the setters pass this white on, but Show returns before using it.
    return entry ? entry->m_Color : COLOR_WHITE;
}

bool IconChrColorSetting::SetSprite(SpriteRenderer& spriteRenderer, int index) const {
    return Show(spriteRenderer, At(m_CharacterSpriteColor, index), GetColor(index));
}

bool IconChrColorSetting::SetSpriteOverrideColor(Image& image, int index, Color col) const {
    return Show(image, At(m_CharacterSpriteColor, index), col);
}

std::shared_ptr<Sprite> IconPictgramSetting::GetSprite(int index) const {
    const Param* param = At(m_Params, index);
    return param ? param->sprite : nullptr;
}

bool IconPictgramSetting::SetSprite(Image& image, int index, Ref<RectTransform> rect) const {
    const Param* param = At(m_Params, index);
    if (!param) return false;
    image.SetSprite(param->sprite);
    if (rect) {
        // The stored position has three components; the anchored position takes only x and y.
        rect->SetAnchoredPosition(Vec2(param->position));
        rect->SetSizeDelta(param->size);
    }
    return true;
}

std::shared_ptr<Sprite> NationalFlagsSetting::GetSprite(std::string_view id) const {
    const auto found = m_Dictionary.find(id);
    return found == m_Dictionary.end() ? nullptr : found->second;
}

bool NationalFlagsSetting::SetSprite(Image& image, std::string_view id) const {
    const std::shared_ptr<Sprite> sprite = GetSprite(id);
    // A known code whose sprite is empty counts as a miss here, because GetSprite answers null for
    // both.
    return Show(image, sprite ? &sprite : nullptr);
}

void NationalFlagsSetting::SetupSprites(std::vector<Setting> settings) {
    m_Settings = std::move(settings);
    // Rebuilds the map, which would otherwise still answer from the previous list.
    OnLoaded();
}

void NationalFlagsSetting::OnLoaded() {
    m_Dictionary.clear();
    for (const Setting& setting : m_Settings) {
        // emplace does not replace an existing key, so a repeated code is noticed here and stops
        // the load instead of hiding one of the flags.
        if (!m_Dictionary.emplace(setting.id, setting.sprite).second)
            throw DataError("two flags have the code " + setting.id);
    }
}

const ProfileIconSettings::Setting* ProfileIconSettings::TryGet(int settingId) const {
    // Searches from the back, which is what makes the later of two equal ids win.
    const auto found = std::find_if(m_Settings.rbegin(), m_Settings.rend(),
                                    [=](const Setting& each) { return each.m_Id == settingId; });
    return found == m_Settings.rend() ? nullptr : &*found;
}

const ProfileIconSettings::Setting* ProfileIconSettings::TryGetElement(int index) const {
    return At(m_Settings, index);
}

std::shared_ptr<Sprite> TalkEventIconSetting::Setting::GetSprite(int id) const {
    const SpriteSetting* wanted = FindFirst(m_SpriteSettings, &SpriteSetting::m_Id, id);
    // An entry can exist without a picture, so both are checked. If 1 is empty, 2 has A and 3 has
    // B, then id 3 gives B, while id 1 or an unknown 9 gives A.
    if (wanted && wanted->m_Sprite) return wanted->m_Sprite;
    for (const SpriteSetting& other : m_SpriteSettings) {
        if (other.m_Sprite) return other.m_Sprite;
    }
    return nullptr;
}

const TalkEventIconSetting::Setting* TalkEventIconSetting::TryGetSetting(int characterId) const {
    // Zero is also the default of m_CharacterId, so without this check an entry left unfilled
    // would match.
    return characterId == 0 ? nullptr : FindFirst(m_Settings, &Setting::m_CharacterId, characterId);
}

}  // namespace App::UI::Settings

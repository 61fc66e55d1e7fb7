/*
 * Swaps an image's sprite for one picked by index. An index outside the list leaves the image as
 * it is, and the image is dereferenced only after that check, so it must be valid whenever the
 * index is.
 */
#include "framework/ui_system/graphics/sprite_settings.h"

namespace Fwk::Graphics::UI {

REGISTER(SpriteSetting);
REGISTER(SpriteColorSetting);
REGISTER(SpriteColorScaleSetting);
REGISTER(SpriteDictionarySetting);
REGISTER(SpriteColorDictionarySetting);
REGISTER(SpriteScaleDictionarySetting);
REGISTER(SpriteColorScaleDictionarySetting);
REGISTER(SpriteStringDictionarySetting);

bool SpriteSetting::SetSprite(Ref<Image> image, int index) const {
    if (Has(index)) image->SetSprite(m_Sprites[index]);
    return Has(index);
}

void ImageSpritesSetting::SetSpriteIndex(int index) {
    if (index >= 0 && index < std::ssize(m_SpriteArray)) m_Image->SetSprite(m_SpriteArray[index]);
}

}  // namespace Fwk::Graphics::UI

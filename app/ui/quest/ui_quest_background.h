#pragma once

#include "app/ui/common/ui_element.h"
#include "app/ui/quest/quest_stage_data.h"
#include "framework/resource/resource_handle.h"

namespace Engine {
class RawImage;
}

namespace App::UI::Quest {

/// The part of a puzzle layout's model that loads the stage's background, and keeps each texture by its address.
class UIQuestBackgroundModel : public Component {
    REFLECT(UIQuestBackgroundModel, Component)

public:
    struct BgData {
        std::shared_ptr<Texture> texture;
        App::Quest::BGSetting setting;
    };

    /// `onFinish` runs once the background has loaded, or at once when there is none to load.
    void PreloadTextures(const App::Quest::BGSetting* setting, Callback<> onFinish);
    const std::optional<BgData>& GetBg() const { return m_BgData; }
    /// Shows the loaded background, if any, in `image`, and places `node` by its setting.
    void ApplyBg(const Ref<RawImage>& image, const Ref<RectTransform>& node) const;

protected:
    void OnDestroy() override;

private:
    struct TextureData {
        Fwk::ResourceHandlePtr handle;
        std::shared_ptr<Texture> texture;
    };

    void LoadTexture(const std::string& address, Callback<std::shared_ptr<Texture>> onFinish);

    std::optional<BgData> m_BgData;
    std::map<std::string, TextureData> m_TextureDictionary;
};

}  // namespace App::UI::Quest

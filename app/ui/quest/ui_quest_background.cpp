/*
 * Loads a stage background's texture and shows it at the setting's scale and position.
 * PreloadTextures goes through LoadTexture, which keeps an entry for each address, and stores the
 * result in m_BgData; ApplyBg reads that and does nothing while it is empty. OnDestroy gives the
 * handles back.
 */
#include "app/ui/quest/ui_quest_background.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "framework/resource/resource_organizer.h"

namespace App::UI::Quest {

REGISTER(UIQuestBackgroundModel);

void UIQuestBackgroundModel::PreloadTextures(const App::Quest::BGSetting* setting, Callback<> onFinish) {
    if (!setting || !setting->isValid()) return onFinish();
    // The load may end after this call has returned, when the caller's setting could be gone, so
    // the callback holds a copy.
    const App::Quest::BGSetting kept = *setting;
    LoadTexture(kept.resourceName(), Bind(this, [this, kept, onFinish](std::shared_ptr<Texture> texture) {
                    m_BgData = BgData{std::move(texture), kept};
                    onFinish();
                }));
}

void UIQuestBackgroundModel::LoadTexture(const std::string& address, Callback<std::shared_ptr<Texture>> onFinish) {
    if (const auto found = m_TextureDictionary.find(address); found != m_TextureDictionary.end()) {
        return onFinish(found->second.texture);
    }
    m_TextureDictionary[address].handle = Fwk::ResourceOrganizer::Load<Texture>(
        address, Bind(this, [this, address, onFinish](std::shared_ptr<Texture> texture) {
            m_TextureDictionary[address].texture = texture;
            onFinish(texture);
        }));
}

void UIQuestBackgroundModel::ApplyBg(const Ref<RawImage>& image, const Ref<RectTransform>& node) const {
    if (!m_BgData) return;
    if (image) image->SetTexture(m_BgData->texture);
    if (node) {
        node->SetLocalScale(Vec3(m_BgData->setting.scale(), m_BgData->setting.scale(), 1));
        node->SetAnchoredPosition(m_BgData->setting.position());
    }
}

void UIQuestBackgroundModel::OnDestroy() {
    m_BgData.reset();
    // Handles are unloaded nowhere else, so an entry must stay in the map until this point.
    for (auto& [address, entry] : m_TextureDictionary) Fwk::ResourceOrganizer::Unload(entry.handle);
    m_TextureDictionary.clear();
}

}  // namespace App::UI::Quest

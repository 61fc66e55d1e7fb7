#pragma once

#include "app/ui/common/ui_element.h"

namespace Engine {
class CanvasGroup;
}

namespace App::UI::Common {
class UICommonBackButtonController;
}

namespace App::UI::Collection {

/// The hub's entries, one per collection.
enum class CollectionButtonType { SpAction, ProfileIcon, PopularName, InteractionMark, Story, BGM, Item };

constexpr int COLLECTION_BUTTON_COUNT = static_cast<int>(CollectionButtonType::Item) + 1;

class UICollectionModel : public Component {
    REFLECT(UICollectionModel, Component)

public:
    /// Each is called with the index of the entry that changed.
    Callback<int> onChangeTextButton, onChangeTextProgress, onChangeProgress;

    void SetTextButton(int index, const std::string& text);
    void SetTextProgress(int index, const std::string& text);
    void SetProgress(int index, float value);

    const std::string& textButton(int index) const { return m_TextButton.at(index); }
    const std::string& textProgress(int index) const { return m_TextProgress.at(index); }
    float progress(int index) const { return m_Progress.at(index); }

private:
    std::array<std::string, COLLECTION_BUTTON_COUNT> m_TextButton;
    std::array<std::string, COLLECTION_BUTTON_COUNT> m_TextProgress;
    std::array<float, COLLECTION_BUTTON_COUNT> m_Progress{-1, -1, -1, -1, -1, -1, -1};
};

class UICollectionView : public UIView<UICollectionModel> {
    REFLECT(UICollectionView, Component, FIELDS(m_TextButton, m_TextProgress, m_ImageProgress, m_ImageSp))

    void OnSetup() override;

    std::vector<Ref<Label>> m_TextButton, m_TextProgress;
    std::vector<Ref<Image>> m_ImageProgress;
    /// The special-action entry's two pictures: the first shows, the second waits hidden.
    std::vector<Ref<CanvasGroup>> m_ImageSp;
};

/// The collection hub: seven entries, four of them with an owned/total gauge and a "new" mark.
class UICollectionController : public UIController<UICollectionModel, UICollectionView> {
    REFLECT(UICollectionController, UIBase, FIELDS(m_BackButton, m_IsNew),
            METHODS(OnClickButtonSpAction, OnClickButtonProfileIcon, OnClickButtonPopularName,
                    OnClickButtonInteractionMark, OnClickButtonStory, OnClickButtonBGM, OnClickButtonItem))

public:
    Callback<CollectionButtonType> onClickButton;
    Callback<>& onClickButtonBack();

    /// The progress is set only for the entries that show one, and the mark only for those that have one.
    void SetupButton(CollectionButtonType type, const std::string& textButton, const std::string& textProgress,
                     float progress, bool isNew);

    static bool HasProgress(CollectionButtonType type);
    static bool HasNewMark(CollectionButtonType type);

private:
    void OnClickButton(CollectionButtonType type);
    void OnClickButtonSpAction() { OnClickButton(CollectionButtonType::SpAction); }
    void OnClickButtonProfileIcon() { OnClickButton(CollectionButtonType::ProfileIcon); }
    void OnClickButtonPopularName() { OnClickButton(CollectionButtonType::PopularName); }
    void OnClickButtonInteractionMark() { OnClickButton(CollectionButtonType::InteractionMark); }
    void OnClickButtonStory() { OnClickButton(CollectionButtonType::Story); }
    void OnClickButtonBGM() { OnClickButton(CollectionButtonType::BGM); }
    void OnClickButtonItem() { OnClickButton(CollectionButtonType::Item); }

    Ref<Common::UICommonBackButtonController> m_BackButton;
    std::vector<Ref<GameObject>> m_IsNew;
};

}  // namespace App::UI::Collection

#pragma once

#include "app/general/screen_base.h"

namespace App::UI::Collection {
class UICollectionController;
enum class CollectionButtonType;
}  // namespace App::UI::Collection

namespace App::Sequence {

/// What a hub entry shows of its collection: "owned/total" and the share owned, 0 when the total is.
struct CollectionProgress {
    std::string text;
    float ratio = 0;

    static CollectionProgress Of(int owned, int total);
};

/// The collection hub, stacked over the map by the footer. Each entry leads to its collection's own screen.
class Collection : public ScreenBase {
    REFLECT(Collection, ScreenBase)

public:
    static CollectionProgress GetSpActionProgress();
    static CollectionProgress GetProfileIconProgress();
    static CollectionProgress GetInteractionMarkProgress();
    static CollectionProgress GetPopularNameProgress();
    /// The distinct special actions of every character but the guardian.
    static int CountSpActions();

private:
    Task Setup() override;
    Task CreateUI();
    void SetupButtons();
    void OnClickButton(UI::Collection::CollectionButtonType type);
    void Leave(std::string sequenceName, bool stack);
    void GoHomeSequence();

    Ref<UI::Collection::UICollectionController> m_UICollection;
};

}  // namespace App::Sequence

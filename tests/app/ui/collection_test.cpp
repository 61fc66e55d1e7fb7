#include "app/sequence/collection/collection.h"
#include "app/ui/collection/ui_collection.h"
#include "tests/app/ui/ui_fixture.h"

namespace App::UI::Collection {
namespace {

using Sequence::CollectionProgress;

TEST(CollectionProgress, ReadsOwnedOverTotalAndAnEmptyTableAsAnEmptyGauge) {
    struct Case {
        int owned, total;
        const char* text;
        float ratio;
    };
    for (const Case& c :
         {Case{12, 40, "12/40", 0.3f}, Case{0, 75, "0/75", 0}, Case{24, 24, "24/24", 1}, Case{0, 0, "0/0", 0}}) {
        const CollectionProgress progress = CollectionProgress::Of(c.owned, c.total);
        EXPECT_EQ(progress.text, c.text);
        EXPECT_FLOAT_EQ(progress.ratio, c.ratio) << c.text;
    }
}

TEST(UICollectionModel, TellsTheViewOnlyOfChanges) {
    UICollectionModel model;
    static std::vector<int> changed;
    changed.clear();
    model.onChangeTextButton = [](int index) { changed.push_back(index); };
    model.onChangeProgress = [](int index) { changed.push_back(10 + index); };
    model.SetTextButton(2, "Titles");
    model.SetTextButton(2, "Titles");
    model.SetProgress(3, 0.5f);
    model.SetProgress(3, 0.5f);
    model.SetProgress(4, 0);
    EXPECT_EQ(changed, (std::vector<int>{2, 13, 14}));
}

TEST(UICollectionController, OnlyTheFourCountedCollectionsHaveAGaugeAndAMark) {
    for (int i = 0; i < COLLECTION_BUTTON_COUNT; ++i) {
        const auto type = static_cast<CollectionButtonType>(i);
        const bool counted = type != CollectionButtonType::Story && type != CollectionButtonType::BGM &&
                             type != CollectionButtonType::Item;
        EXPECT_EQ(UICollectionController::HasProgress(type), counted) << i;
        EXPECT_EQ(UICollectionController::HasNewMark(type), counted) << i;
    }
}

}  // namespace
}  // namespace App::UI::Collection

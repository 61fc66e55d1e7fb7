#include "app/sequence/collection/collection.h"
#include "app/general/save_data/app_save_data_utility.h"
#include "app/sequence/collection_item/collection_item.h"
#include "app/ui/collection/ui_collection.h"
#include "schema/master_data/item.pb.h"
#include "tests/app/ui/ui_fixture.h"

#include <google/protobuf/text_format.h>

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

TEST_F(UITest, TheItemListKeepsTableOrderAmongEqualsAndReadsAKindTheSaveLacksAsNone) {
    auto& master = MasterDataManager::instance();
    Data::IMasterDataBase& items = *master.pbfList().at(ToInt(MasterDataManager::PbfType::ItemList)).table;
    const std::string shipped = master.itemList().message().SerializeAsString();
    masterData::itemList table;
    ASSERT_TRUE(
        google::protobuf::TextFormat::ParseFromString("records { id: 1 type: 1 itemId: 2 priority: 5 }"
                                                      "records { id: 2 type: 6 itemId: 1 priority: 1 }"
                                                      "records { id: 3 type: 1 itemId: 9 priority: 5 }"
                                                      "records { id: 4 type: 1 itemId: 1 priority: 1 }"
                                                      "records { id: 5 type: 1 itemId: 0 priority: 9 }",
                                                      &table));
    items.Setup(table.SerializeAsString());
    AppSaveDataUtility::SetMaterialCount(1, 3);
    AppSaveDataUtility::SetMaterialCount(2, 12);

    std::vector<std::pair<int, int>> listed;
    for (const auto& info : Sequence::CollectionItem::GetItemInfos()) listed.emplace_back(info.id, info.count);
    items.Setup(shipped);
    EXPECT_EQ(listed, (std::vector<std::pair<int, int>>{{2, 0}, {4, 3}, {1, 12}, {3, 0}, {5, 0}}));
}

}  // namespace
}  // namespace App::UI::Collection

/*
 * Checks how the world ranking's rows present a place, a score and the player's own share from the
 * top. The fixture opens the layout's world layer on stage 101, and each test hands it a fresh
 * page of records through Show, then reads the texts and visible nodes by path. The own row and
 * the listed rows are filled from separate records in that page.
 */
#include "app/ui/ranking_list/ui_ranking_list_layout.h"
#include "tests/app/ui/ui_fixture.h"

namespace App::UI::RankingList {
namespace {

constexpr const char* WORLD = "Layers/World/Records/";
// The smallest size that a text of the screens may be squeezed to and still read comfortably.
constexpr float COMFORTABLE_SIZE = 17;

bool Shown(const std::string& path) {
    const auto node = GameObject::Find(path, Inactive::Include);
    // A node that does not exist counts as not shown, just like one that is off or lies under an
    // inactive parent.
    return node && node->activeInHierarchy();
}

// The share fills two fields at once, the flag that there is one and its value, so the two cannot
// disagree.
Record Player(int ranking, int score, std::optional<int> percentFromTop = std::nullopt) {
    return {"Player " + std::to_string(ranking),
            "Harbour Rookie",
            ranking,
            score,
            RecordTypeAlias::Id::TimeType_XX_XXX,
            1,
            1010,
            percentFromTop.has_value(),
            percentFromTop};
}

/// The ranking screen's layout with the world layer open on the first stage.
class RankingListRowsTest : public UITest {
protected:
    RankingListRowsTest() {
        m_Layout = Create<UIRankingListLayoutController>("Prefabs/UI/RankingList/UIRankingListLayout", 0);
        m_Layout->Setup();
        m_Layout->OpenLayer(LayerKind::WorldRanking, PageType::CurrentWeek, {.stageWork = StageWork::Create(101)}, {});
    }

    void Show(std::vector<Record> records, Record own) {
        auto page = std::make_shared<WorldLayerData>();
        page->stageWork = StageWork::Create(101);
        page->records = std::move(records);
        page->userRecord = std::move(own);
        m_Layout->SetLayerData(page, LayerKind::WorldRanking);
        // The rows are read by path right after this, so the layout first gets time to apply the
        // new page.
        Settle();
    }

    Ref<UIRankingListLayoutController> m_Layout;
};

TEST_F(RankingListRowsTest, TheOwnRowShowsTheShareFromTheTopOnlyPastTheHundredthPlace) {
    struct Case {
        int ranking, percent;
        const char* placing;
        const char* share;
    };
    // The cases close in on the border: place 100 still uses the plain node and 101 is the first
    // with a share. Each case has a percentage, so it is the place that decides.
    for (const Case& c : {Case{120, 5, "OwnPlacing", "(Top 5%)"}, Case{55, 10, "Placing", nullptr},
                          Case{101, 99, "OwnPlacing", "(Top 99%)"}, Case{100, 10, "Placing", nullptr}}) {
        Show({Player(1, 8888)}, Player(c.ranking, 9000, c.percent));
        const std::string own = std::string(WORLD) + "You/Body/";
        EXPECT_TRUE(Shown(own + c.placing)) << c.ranking;
        EXPECT_EQ(TextOf(own + c.placing + "/Number"), std::to_string(c.ranking));
        if (!c.share) continue;
        EXPECT_FALSE(Shown(own + "Placing")) << c.ranking;
        const Ref<Label> share = GameObject::Find(own + "OwnPlacing/Percent")->GetComponent<Label>();
        EXPECT_EQ(share->text(), c.share);
        EXPECT_FALSE(share->overflows()) << c.share;
        // Not overflowing is not enough, since a label could fit by shrinking its text; the size
        // it ends up with must stay at 17 or more.
        EXPECT_GE(share->fittedFontSize(), COMFORTABLE_SIZE) << c.share;
    }
}

TEST_F(RankingListRowsTest, RowsShowMedalsForTheFirstThreeAndDashesForWhatIsMissing) {
    // Rows go by position in this list, not by place: index 1 holds place 3 and index 2 holds
    // place 4. The last two carry a score of 0 and a place of 0, which are drawn as dashes.
    Show({Player(1, 1000), Player(3, 3000), Player(4, 0), Player(0, 5000)}, Player(55, 9000, 10));
    const auto row = [](int index) {
        // The leading 0 is fixed, so this names rows 0 to 9 only.
        return std::string(WORLD) + "List/Viewport/Content/0" + std::to_string(index) + "/";
    };
    EXPECT_TRUE(Shown(row(0) + "Body/Placing/Rank"));
    EXPECT_FALSE(Shown(row(0) + "Body/Placing/Number"));
    EXPECT_TRUE(Shown(row(1) + "Body/Placing/Rank"));
    EXPECT_EQ(TextOf(row(2) + "Body/Placing/Number"), "4");
    EXPECT_EQ(TextOf(row(2) + "Body/Score"), "---");
    EXPECT_EQ(TextOf(row(3) + "Body/Placing/Number"), "---");
    // The backgrounds alternate from the first row, which is odd.
    EXPECT_TRUE(Shown(row(0) + "Odd"));
    EXPECT_TRUE(Shown(row(1) + "Even"));
    EXPECT_TRUE(Shown(row(2) + "Odd"));
}

}  // namespace
}  // namespace App::UI::RankingList

/*
 * Builds the javelin event's HUD prefabs and checks what a player would see: label texts, colours
 * and which objects are active. Each test creates a controller, lets it settle so that its start
 * has run, calls its setters and then looks the objects up by path. The layout is the entry point
 * that hands out the smaller parts, while the aim and the touch guide are created on their own.
 */
#include "app/ui/sports/layout/athjan_layout.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "tests/app/ui/ui_fixture.h"

namespace App::UI::Sports {
namespace {

using namespace Parts;
using Layout::UILayoutAthjanController;

const std::string PARTS = "Prefabs/UI/Sports/Parts/";
constexpr auto DISTANCE = RecordTypeAlias::Id::DistanceType_XX_XX_XXX;

class AthjanHudTest : public UITest {
protected:
    // An inactive object counts as not shown, since the lookup does not ask for inactive ones as
    // `TextsUnder` does.
    static bool Shows(std::string_view path) { return bool(GameObject::Find(path)); }
    /// The texts of every label at and below `path`.
    static std::vector<std::string> TextsUnder(std::string_view path) {
        std::vector<std::string> texts;
        // Inactive labels are read too, so a text can be checked while its animation hides it. A
        // path that does not exist gives an empty list, which fails a `Contains` check.
        const Ref<GameObject> root = GameObject::Find(path, Inactive::Include);
        if (!root) return texts;
        for (const Ref<Label>& label : root->GetComponentsInChildren<Label>(Inactive::Include))
            texts.push_back(label->text());
        return texts;
    }
    // The path must lead to an active object with a `Graphic`, because neither lookup is checked
    // here.
    static Color ColorOf(std::string_view path) { return GameObject::Find(path)->GetComponent<Graphic>()->color(); }
};

TEST_F(AthjanHudTest, TheLayoutHandsOutEveryPartAndCountsTheEnds) {
    const auto layout = Create<UILayoutAthjanController>("Prefabs/UI/Sports/Layout/UILayoutAthjan", 0);
    Settle();
    EXPECT_EQ(layout->recordNodes().size(), 4u);
    EXPECT_EQ(layout->icon().size(), 4u);
    EXPECT_EQ(layout->distance().size(), 4u);
    // The size alone would also pass with empty references, so each slot is checked.
    for (const auto& distance : layout->distance()) EXPECT_TRUE(distance);
    EXPECT_TRUE(layout->eveluation() && layout->recordCount() && layout->recordDecided() && layout->endLineDistance() &&
                layout->windInfo() && layout->ringCount() && layout->airDashCount() && layout->openingInfoNode());

    // The end is counted from zero and displayed from one: 0 of 3 reads "1/3".
    layout->PlayAnnounceEndNum(0, 3);
    Step();
    EXPECT_THAT(TextsUnder("Announces/EndNum"), testing::Contains("1/3"));
    // Row index 1 is the object `Row2`. The value is in millionths of a ten-metre unit, so
    // 5'846'000 is 5.846 units, or 58.46 m.
    layout->SetRecord(1, 4, DISTANCE, 5'846'000);
    Step();
    EXPECT_THAT(TextsUnder("Row2/Distance"), testing::Contains("58.46 m"));
}

TEST_F(AthjanHudTest, TheLinesDistanceRedrawsOnlyANewDistanceAndANewColour) {
    const auto layout = Create<UILayoutAthjanController>("Prefabs/UI/Sports/Layout/UILayoutAthjan", 0);
    Settle();
    const Ref<UISportsAthjanDistanceCountController> count = layout->endLineDistance();
    count->SetActive(true);
    const Color own = ColorOf("EndLineDistance/Record");

    count->SetRecord(DISTANCE, 250'000);
    EXPECT_EQ(TextOf("EndLineDistance/Record"), "2.50 m");
    count->SetRecord(RecordTypeAlias::Id::TimeType_XX_XXX, 250'000);
    EXPECT_EQ(TextOf("EndLineDistance/Record"), "2.50 m") << "a new format alone draws nothing";
    // Zero is a distance like any other and must replace the old text.
    count->SetRecord(DISTANCE, 0);
    EXPECT_EQ(TextOf("EndLineDistance/Record"), "0.00 m");

    // An all-zero colour given first changes nothing, so the colour read before it must still be
    // there.
    count->SetTextColor(Color{0, 0, 0, 0});
    EXPECT_EQ(ColorOf("EndLineDistance/Record"), own) << "the template's colour stays until another is set";
    const Color red{1, 0, 0, 1};
    count->SetTextColor(red);
    EXPECT_EQ(ColorOf("EndLineDistance/Record"), red);
    EXPECT_EQ(ColorOf("EndLineDistance/Prefix"), red);
}

TEST_F(AthjanHudTest, TheAimColoursWhatItShowedAtItsStartAndTheGuideForgetsItsHold) {
    const auto aim = Create<UISportsAthjanAimController>(PARTS + "UISportsAthjanAim", 0);
    Settle();
    // An image that comes after the start keeps its own colour.
    const Ref<GameObject> late = GameObject::Create("Late");
    // The image joins after `Settle`, when the aim has already gathered the graphics it will
    // colour.
    late->transform()->SetParent(GameObject::Find("UISportsAthjanAim/Inner")->transform());
    const Color own = late->AddComponent<Image>()->color();
    const Color hit{1, 0.2f, 0.2f, 1};
    aim->ChangeColor(hit);
    EXPECT_EQ(ColorOf("UISportsAthjanAim/Ring"), hit);
    EXPECT_EQ(ColorOf("UISportsAthjanAim/Inner/Spot"), hit);
    EXPECT_EQ(late->GetComponent<Image>()->color(), own);
    aim->SetInnerScale(0.5f);
    // Only width and height are scaled; depth stays 1.
    EXPECT_EQ(GameObject::Find("UISportsAthjanAim/Inner")->transform()->localScale(), Vec3(0.5f, 0.5f, 1));

    const auto guide =
        Create<UISportsAthjanInputNaviLongTouchController>(PARTS + "UISportsAthjanInputNaviLongTouch", 0);
    Settle();
    EXPECT_TRUE(Shows("Press/Normal") && !Shows("Press/Special"));
    guide->SetUseSpecial(true);
    EXPECT_TRUE(Shows("Press/Special") && !Shows("Press/Normal"));
    guide->OnPointerDown();
    EXPECT_TRUE(guide->isButtonDown());
    // One reset clears both the hold and the special look. The second reset below must leave the
    // normal look in place.
    guide->ResetFlag();
    EXPECT_FALSE(guide->isButtonDown());
    EXPECT_TRUE(Shows("Press/Normal") && !Shows("Press/Special"));
    guide->ResetFlag();
    EXPECT_TRUE(Shows("Press/Normal"));
}

}  // namespace
}  // namespace App::UI::Sports

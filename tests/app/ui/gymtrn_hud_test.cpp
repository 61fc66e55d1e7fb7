// The trampoline's HUD: the two rows of gestures, the bonus row, and the time displays.

#include "app/ui/sports/layout/gymtrn_layout.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "tests/app/ui/ui_fixture.h"

namespace App::UI::Sports::Layout {
namespace {

using I = GymtrnInputType;

// Puts the HUD prefab under the foreground layer for each test. The tests set the gestures or the
// time through m_Layout and read the result from the scene: Row turns the icons into a short
// string, so that one comparison covers a whole row.
class GymtrnHudTest : public UITest {
protected:
    GymtrnHudTest() {
        m_Layout =
            Instantiate("Prefabs/UI/Sports/Layout/UILayoutGymtrn", GameObject::Find("UI/ForeGround")->transform())
                ->GetComponent<UILayoutGymtrnController>();
    }

    /// The active icons of a row, as the state of the shown setting of each: "V" still to come, "A" the current one,
    /// "b"/"B" the same for a bonus gesture, and "-" for one that is done or hidden.
    std::string Row(std::string_view row) const {
        std::string states;
        for (int icon = 1; icon <= 5; ++icon) {
            // Inactive icons are looked up as well, so that the pointer is valid for the check
            // below even when the icon or its row is hidden.
            const Ref<GameObject> node =
                GameObject::Find(fmt::format("UILayoutGymtrn/Input/{}/Icon{}", row, icon), Inactive::Include);
            // A hidden icon adds no letter, so the length of the string is the number of icons in
            // use: two gestures in a row give "VV", not "VV---".
            if (!node->activeInHierarchy()) continue;
            char state = '-';
            // The names are tried in this order and a later match overwrites an earlier one, so
            // with several on at once the last in the list decides. With none on, the state stays
            // '-'.
            for (const auto& [name, letter] : std::vector<std::pair<std::string, char>>{
                     {"Valid", 'V'}, {"Accepting", 'A'}, {"BonusValid", 'b'}, {"BonusAccepting", 'B'}}) {
                for (const Transform* setting : node->transform()->Find("Body")->childList()) {
                    // A setting may lack some of these names, so the result is tested before use.
                    // The setting must be active too, as its children keep their own flags while
                    // it is off.
                    const Ref<Transform> shown = setting->Find(name);
                    if (setting->gameObject()->activeSelf() && shown && shown->gameObject()->activeSelf())
                        state = letter;
                }
            }
            states += state;
        }
        return states;
    }

    Ref<UILayoutGymtrnController> m_Layout;
};

TEST_F(GymtrnHudTest, ALongListPreviewsItsRestAndMovesItUpWhenTheFirstRowIsDone) {
    const std::vector types{I::FlickR, I::FlickL, I::Tap, I::FlickU, I::FlickD, I::LongTap, I::FlickUR};
    m_Layout->input()->SetActive(true);
    // Seven gestures fill a row of five and leave two for the preview. The second list names the
    // bonus gestures: Tap stands third in the plan, hence the "b" in "AVbVV".
    m_Layout->input()->SetupInputTypes(types, {I::Tap}, false, 2);
    Step();
    EXPECT_EQ(Row("Row0"), "AVbVV");
    EXPECT_EQ(Row("Row1"), "VV");
    // The index counts from 0, so 3 marks the first three as done and makes the fourth current:
    // "---AV".
    m_Layout->input()->SetCurrentInput(3);
    StepSeconds(0.5f);
    EXPECT_EQ(Row("Row0"), "---AV");
    // Index 5 is the first gesture of the second row. That row moves up into Row0, and the preview
    // is switched off because nothing is left for it.
    m_Layout->input()->SetCurrentInput(5);
    Step();
    EXPECT_EQ(Row("Row0"), "AV");
    EXPECT_FALSE(GameObject::Find("UILayoutGymtrn/Input/Row1", Inactive::Include)->activeSelf());
    // Lookup follows the move: gesture 6 is now the second icon of the upper row, as 6 - 5 = 1
    // counted from 0.
    EXPECT_EQ(m_Layout->input()->GetInputObject(6)->name(), "Icon2");
    // One past the last index, 6, means the whole plan is done, so no icon is current.
    m_Layout->input()->SetCurrentInput(7);
    StepSeconds(0.5f);
    EXPECT_EQ(Row("Row0"), "--");
}

TEST_F(GymtrnHudTest, ASpecialPlanShowsItsMarkAndAListThatFitsOneRowShowsOne) {
    m_Layout->input()->SetActive(true);
    // Five is the most that one row holds, so this is the last length without a preview. The bonus
    // list is empty, and the same Tap that read "b" above reads as a plain gesture here.
    m_Layout->input()->SetupInputTypes(std::vector{I::Tap, I::Tap, I::Tap, I::Tap, I::Tap}, {}, true, 0);
    Step();
    EXPECT_EQ(Row("Row0"), "AVVVV");
    EXPECT_FALSE(GameObject::Find("UILayoutGymtrn/Input/Row1", Inactive::Include)->activeSelf());
    EXPECT_TRUE(GameObject::Find("UILayoutGymtrn/Input/Special", Inactive::Include)->activeSelf());
    EXPECT_FALSE(GameObject::Find("UILayoutGymtrn/Input/Difficulty", Inactive::Include)->activeSelf());
}

TEST_F(GymtrnHudTest, TimesShowTwoDigitsAndThreeDecimalsOfWhatIsLeft) {
    EXPECT_EQ(GymtrnSeconds(65.5f), "65.500");
    EXPECT_EQ(GymtrnSeconds(4.25f), "04.250");
    m_Layout->inputTimer()->SetActive(true);
    // The first value is the time used and the second the limit. 25 - 30 would be -5, so both the
    // text and the gauge stop at zero.
    m_Layout->inputTimer()->SetTime(30, 25);
    EXPECT_EQ(TextOf("UILayoutGymtrn/InputTimer/Time"), "00.000");
    EXPECT_EQ(GameObject::Find("UILayoutGymtrn/InputTimer/Gauge/Fill")->GetComponent<Image>()->fillAmount(), 0);
    // 10 - 2.5 leaves 7.5 seconds, padded to "07.500", and the gauge shows the share that is left:
    // 7.5 / 10 = 0.75.
    m_Layout->inputTimer()->SetTime(2.5f, 10);
    EXPECT_EQ(TextOf("UILayoutGymtrn/InputTimer/Time"), "07.500");
    EXPECT_FLOAT_EQ(GameObject::Find("UILayoutGymtrn/InputTimer/Gauge/Fill")->GetComponent<Image>()->fillAmount(),
                    0.75f);
}

}  // namespace
}  // namespace App::UI::Sports::Layout

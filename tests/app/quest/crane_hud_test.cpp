/*
 * Checks the quest's screen parts on their own: the play and win counters, the picture of a won
 * prize, and the choice of level. The counters are filled with loose labels and called directly,
 * while the picture is made from a small template, so its link to the image is resolved as the
 * template is instantiated. The level choice is a plain function of the quest level.
 */
#include "app/quest/crane_game/crane_game_controller.h"
#include "app/ui/quest/crane_game/ui_quest_crane_game_layout.h"
#include "engine/canvas/image.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "tests/support/engine_fixture.h"

namespace App::UI::QuestCraneGame {
namespace {

class CraneHudTest : public Testing::EngineTest {
protected:
    static Ref<Label> NewLabel(const char* text) {
        const Ref<Label> label = GameObject::Create<RectTransform>("Label")->AddComponent<Label>();
        // The first text plays the part of what the template shows before a setter has written to
        // the label.
        label->SetText(text);
        return label;
    }
};

TEST_F(CraneHudTest, TheCountersShowThePlaysLeftAndTheWinsInTwoDigitsAndWriteOnlyWhatChanged) {
    UIQuestCraneGameLayoutView::PlayStatsSetting stats;
    stats.m_TextPlayableCountLeft = NewLabel("left");
    stats.m_TextSuccessfulCountNumerator = NewLabel("won");
    stats.m_TextSuccessfulCountDenominator = NewLabel("needed");
    // The counters remember what they last showed and begin at 0, so a first call with zeros
    // counts as unchanged.
    stats.SetPlayableCount(0, 0);
    stats.SetSuccessfulCount(0, 0);
    EXPECT_EQ(stats.m_TextPlayableCountLeft->text(), "left") << "a 0 leaves the template's text";
    EXPECT_EQ(stats.m_TextSuccessfulCountNumerator->text(), "won");
    stats.SetPlayableCount(2, 5);
    stats.SetSuccessfulCount(1, 3);
    // The plays left are 5 - 2 = 3, written without a leading zero; the two win counts are padded
    // to two digits.
    EXPECT_EQ(stats.m_TextPlayableCountLeft->text(), "3");
    EXPECT_EQ(stats.m_TextSuccessfulCountNumerator->text(), "01");
    EXPECT_EQ(stats.m_TextSuccessfulCountDenominator->text(), "03");
    // Changing the label behind the setter's back makes a needless rewrite visible: it would put
    // "3" back.
    stats.m_TextPlayableCountLeft->SetText("touched");
    stats.SetPlayableCount(2, 5);
    EXPECT_EQ(stats.m_TextPlayableCountLeft->text(), "touched") << "an unchanged count is not rewritten";
}

TEST_F(CraneHudTest, TheProductionPictureTakesItsTextureSizeAndIsOffWithout) {
    Template window;
    // The m_RawImage field holds the name of the child whose image the component is to drive.
    window.root = Value::ParseJson(R"({"name": "ProduceCharacter", "components": [{"type": "RectTransform"},
        {"type": "UIProduceCharacter", "m_RawImage": "Picture"}],
        "children": [{"name": "Picture", "components": [{"type": "RectTransform"}, {"type": "RawImage"}]}]})");
    const Ref<GameObject> object = window.Instantiate();
    const Ref<UIProduceCharacter> produce = object->GetComponent<UIProduceCharacter>();
    const Ref<RawImage> picture = object->transform()->Find("Picture")->GetComponent<RawImage>();
    produce->SetTexture(std::make_shared<RenderTexture>(300, 500));
    EXPECT_TRUE(picture->enabled());
    EXPECT_EQ(picture->rectTransform().sizeDelta(), (Vec2{300, 500}));
    produce->SetTexture(nullptr);
    EXPECT_FALSE(picture->enabled());
    EXPECT_FALSE(picture->texture());
}

TEST_F(CraneHudTest, TheQuestLevelPicksTheLevelIndex) {
    using Sequence::QuestCraneGame::QuestCraneGame;
    // The index is 2 minus the quest level and stops at 0: level 5 would give -3 and gets 0.
    EXPECT_EQ(QuestCraneGame::LevelIndex(0), 2) << "the map's level plays Normal";
    EXPECT_EQ(QuestCraneGame::LevelIndex(1), 1);
    EXPECT_EQ(QuestCraneGame::LevelIndex(2), 0);
    EXPECT_EQ(QuestCraneGame::LevelIndex(5), 0);
}

}  // namespace
}  // namespace App::UI::QuestCraneGame

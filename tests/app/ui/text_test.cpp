#include "app/data/text.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/text_tag.h"
#include "app/ui/text/font_organizer.h"
#include "app/ui/text/text_animator.h"
#include "app/ui/text/text_setting.h"
#include "framework/resource/resource_loader.h"
#include "tests/support/canvas_fixture.h"

namespace App {
namespace {

using Language = LanguageCodeAlias::Id;

constexpr int TEXT_CANCEL = 1050;

class TextTest : public Testing::CanvasTest {
protected:
    TextTest() {
        GameObject::Create()->AddComponent<Fwk::ResourceLoader>();
        Build(R"({"components": [{"type": "FontOrganizer", "m_FontSetting": "Fonts/TextFontSetting"}]})");
        GameObject::Create()->AddComponent<AppSaveData>()->StartTask(AppSaveData::LoadAll());
        AppSaveDataUtility::SetLanguageId(ToInt(Language::ENG));
        MasterDataManager::instance().LoadImmediately();
    }

    static FontOrganizer& fonts() { return FontOrganizer::instance(); }
    static void Finish(Task task) {
        const TaskHandle running = fonts().StartTask(std::move(task));
        ASSERT_TRUE(StepUntil([&] { return !running.running(); }, 1));
    }
    static void Choose(Language language) {
        AppSaveDataUtility::SetLanguageId(ToInt(language));
        Finish(fonts().SetupLocalizeFont(ToInt(language)));
    }

    Label& AddLabel(std::string_view font, std::string_view setting) {
        return *Show(Node("Label", Box(400, 200),
                          fmt::format(R"({{"type": "Label", "m_Text": "a\nb", "m_Font": "Fonts/{}"}}, {{{}}})", font,
                                      setting)))
                    ->GetComponent<Label>();
    }
};

TEST_F(TextTest, ApplicationTagsAreExpandedAndAllOthersLeft) {
    TextTag::RegisterApplicationTag("id", [](const TextTagData&) { return std::to_string(TEXT_CANCEL); });
    TextTag::RegisterApplicationTag("again", [](const TextTagData&) { return std::string("x<again>"); });
    const std::pair<const char*, const char*> cases[] = {
        {"a <text:1050> b", "a Cancel b"}, {"> < <te\nxt:1050:more>", "> < Cancel"}, {"</text:<id>>", "Cancel"},
        {"<again>", "xxxxxxxxxx<again>"},  {"<alias_cond_num:1010>", "0"},
    };
    for (const auto& [text, expanded] : cases) EXPECT_EQ(TextTag::Replace(text), expanded);
    for (const char* text :
         {"", "<>", "<text>", "<text:>", "<text:x>", "<text:7777777>", "<alias_cond_num:7>", "<b>a</b>"})
        EXPECT_EQ(TextTag::Replace(text), text);
    TextTag::UnregigsterApplicationTag("id");
    TextTag::UnregigsterApplicationTag("again");
}

TEST_F(TextTest, OnlyTheFacesOfTheLanguageStayLoaded) {
    Choose(Language::KOR);
    EXPECT_FALSE(fonts().GetLanguageFontDataNormal(FontType::Body));
    EXPECT_EQ(fonts().GetLanguageFontNormal(std::make_shared<Font>(), Language::KOR)->name(), "KoreanDemiBold");
    Finish(fonts().LoadAll());
    EXPECT_TRUE(fonts().GetLanguageFontDataSdf(FontType::Body));
    fonts().ReleaseAll();
    EXPECT_FALSE(fonts().GetLanguageFontDataSdf(FontType::Body));
    EXPECT_TRUE(fonts().GetLanguageFontDataSdf(FontType::KoreanBold));
}

TEST_F(TextTest, AFontThatFailsIsReportedAndNotWaitedFor) {
    LoseContentFiles();
    Choose(Language::ENG);
    EXPECT_THAT(Faults::Take(), testing::Contains(testing::HasSubstr("Fonts/Body")));
}

TEST_F(TextTest, ALabelFollowsTheLanguageFromItsAuthoredFace) {
    Choose(Language::ENG);
    Label& heavy = AddLabel("Heavy", R"("type": "TextSetting", "m_Id": 1050)");
    Label& hidden = AddLabel("Body SDF", R"("type": "TextSetting", "m_SingleLine": true)");
    Label& emptied = AddLabel("Body", R"("type": "TextSetting", "m_Id": -1)");
    Step();
    EXPECT_EQ(heavy.text(), "Cancel");
    EXPECT_EQ(hidden.text(), "a\nb");
    EXPECT_EQ(hidden.mesh().quadCount(), 1u);
    EXPECT_EQ(emptied.text(), "");

    hidden.gameObject()->SetActive(false);
    for (const auto& [language, face] :
         {std::pair(Language::CHI, "SimplifiedBold"), {Language::FRA, "Heavy"}, {Language::RUS, "CyrillicBlack"}}) {
        Choose(language);
        MasterDataManager::instance().LoadImmediately();
        heavy.SetText("stale");
        TextSetting::LocalizeAll();
        EXPECT_EQ(heavy.font()->name(), face);
        EXPECT_EQ(heavy.text(), GetText(TEXT_CANCEL));
    }
    hidden.gameObject()->SetActive(true);
    EXPECT_EQ(hidden.font()->name(), "CyrillicMedium SDF");
}

TEST_F(TextTest, AFaceThatArrivesLateLeavesWhatCodeHasWritten) {
    Label& label = AddLabel("Heavy", R"("type": "TextSetting", "m_Id": 1050)");
    Step();
    label.SetText("written");
    Choose(Language::ENG);
    TextSetting::LocalizeAll();
    EXPECT_EQ(label.font()->name(), "Heavy");
    EXPECT_EQ(label.text(), "written");
}

TEST_F(TextTest, TypingShowsOneCharacterAnIntervalAndFinishesOnce) {
    Label& label = AddLabel("Body", R"("type": "TextAnimator", "m_CharacterInterval": 0.09)");
    TextAnimator& typing = *label.GetComponent<TextAnimator>();
    int finished = 0;
    typing.onFinish() += Unowned([&] { ++finished; });
    typing.SetText("<b>a</b> 港");
    typing.Play();
    for (const auto& [ticks, shown] : {std::pair(5, 0u), {1, 1u}, {5, 1u}, {1, 2u}}) {
        EXPECT_EQ(finished, 0);
        Step(ticks);
        EXPECT_EQ(label.mesh().quadCount(), shown);
    }
    typing.Skip();
    EXPECT_EQ(finished, 1);
    typing.Clear();
    Step();
    EXPECT_EQ(label.mesh().quadCount(), 0u);
}

}  // namespace
}  // namespace App

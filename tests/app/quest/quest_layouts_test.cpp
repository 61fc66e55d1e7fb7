// The shared quest widgets and the puzzle layouts as their templates make them.

#include "app/quest/electronic_lock/ui_electronic_lock_layout.h"
#include "app/quest/pelmanism/ui_pelmanism_layout.h"
#include "app/ui/quest/ui_quest_widgets.h"
#include "tests/app/ui/ui_fixture.h"

namespace App::UI {
namespace {

using QuestElectronicLock::UIQuestElectronicLockLayoutController;
using QuestPelmanism::UIPelmanismLayout::UIPelmanismLayoutController;

class QuestLayoutsTest : public UITest {};

TEST_F(QuestLayoutsTest, NumbersBecomeCharactersWithoutAText) {
    struct Case {
        int number;
        const char* text;
    };
    Quest::Num6DigitToCharArray converter;
    // Negative numbers become 0, and numbers over six digits stop at 999999 instead of losing
    // their leading digits. The zeros inside 40710 must stay.
    for (const Case c :
         {Case{0, "0"}, Case{-5, "0"}, Case{9, "9"}, Case{10, "10"}, Case{1234567, "999999"}, Case{40710, "40710"}}) {
        int digits = 0;
        // The length comes back through digits, and the string is built from it without relying on
        // a terminator.
        const auto& chars = converter.Get(c.number, digits);
        EXPECT_EQ(std::string(chars.data(), size_t(digits)), c.text) << c.number;
    }
}

TEST_F(QuestLayoutsTest, ABannerOutsideItsArrayFinishesAtOnce) {
    int finished = 0;
    const std::vector<Ref<Quest::UIQuestAnnounceController>> none;
    // The callback has to come even when there is no banner to play, or a caller waiting for it
    // would never go on. Both calls must have finished by the time they return.
    Quest::UIQuestAnnounceController::Play(3, none, Unowned([&] { ++finished; }));
    Quest::UIQuestAnnounceController::Play(-1, none, Unowned([&] { ++finished; }));
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(Quest::UIQuestAnnounceController::To(Quest::UIQuestAnnounceController::SoundType::None), 0);
}

TEST_F(QuestLayoutsTest, TheCardsTakeTheArrangementThatFitsThem) {
    const auto layout = Create<UIPelmanismLayoutController>(UIPelmanismLayoutController::PATH, 0);
    const auto view = layout->GetComponent<QuestPelmanism::UIPelmanismLayout::UIPelmanismLayoutView>();
    // The template holds arrangements of 8, 10, 12 and 16 places, in that order.
    for (const auto [cards, arrangement] : std::initializer_list<std::pair<int, int>>{
             {8, 0}, {10, 1}, {12, 2}, {16, 3}, {9, 1}, {14, 3}, {2, 0}, {20, 0}}) {
        EXPECT_EQ(view->ChooseCardSetting(cards), arrangement) << cards << " cards";
    }
}

TEST_F(QuestLayoutsTest, TheLockShowsItsMarksLivesAndMessages) {
    const auto lock = Create<UIQuestElectronicLockLayoutController>(UIQuestElectronicLockLayoutController::PATH, 0);
    ASSERT_EQ(lock->lockMarkCount(), 3);
    struct Case {
        int locks, shown;
    };
    // The count is held between 0 and the three marks, so -1 shows none and 5 shows three. Hidden
    // marks are locked as well.
    for (const Case c : {Case{2, 2}, Case{-1, 0}, Case{5, 3}}) {
        lock->SetLocks(c.locks);
        int shown = 0;
        for (int i = 0; i < 3; ++i) {
            shown += lock->lockMark(i)->isActive();
            EXPECT_TRUE(lock->lockMark(i)->isLocked());
        }
        EXPECT_EQ(shown, c.shown) << c.locks;
    }
    lock->Unlock(1);
    // No mark has this index, so the call must pass without touching one.
    lock->Unlock(7);
    EXPECT_FALSE(lock->lockMark(1)->isLocked());
    EXPECT_TRUE(lock->lockMark(0)->isLocked());

    lock->SetRemainingLives(2, false);
    EXPECT_EQ(lock->remainingLivesText(), "2");
    // The unlimited flag wins over the number, even a negative one.
    lock->SetRemainingLives(-3, true);
    EXPECT_EQ(lock->remainingLivesText(), "---");
    lock->ShowInfoMessage(UIQuestElectronicLockLayoutController::InfoMessageType::RememberPanel, 6);
    EXPECT_EQ(lock->infoMessage(), "Remember 6 panels!");

    lock->Setup(Sequence::QuestElectronicLock::LockType::Panel);
    EXPECT_EQ(std::string(lock->panel(0)->transform()->Find("Number")->GetComponent<Label>()->text()), "1");
    // Index 12 lands on 8, the last panel.
    lock->ShowPanel(12, QuestElectronicLock::PanelType::Example);
    EXPECT_EQ(lock->panel(8)->shownPanel(), QuestElectronicLock::PanelType::Example) << "the index is clamped";
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(lock->panel(8)->alpha(), 1.0f);
    // Starts at -1 so that an untouched run cannot pass for panel 0.
    int touched = -1;
    lock->onTouchPanel = Unowned([&](int index) { touched = index; });
    lock->SetEnableTouch(true);
    Step();
    Tap(lock->panel(4)->GetComponent<RectTransform>()->screenRect().center());
    Step(2);
    EXPECT_EQ(touched, 4);
}

}  // namespace
}  // namespace App::UI

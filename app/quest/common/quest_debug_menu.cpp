/*
 * Offers quest options on debug menu pages and hands the chosen values to the quests through free
 * functions. A single Implement, made when a page is first added, holds the values: toggles and
 * the slider write to it, the query functions read it. A list button opens the boot page, whose
 * start button fades out and requests the chosen sequence. The switches outlast the boot page so
 * that the started quest can read them; they are cleared when the common page is removed or a boot
 * page opens.
 */
#include "app/quest/common/quest_debug_menu.h"

#include "app/general/app_fade.h"
#include "app/general/screen_parameter.h"
#include "debug/kit/debug_menu.h"
#include "debug/kit/debug_menu_items.h"
#include "framework/sequence/sequence_manager.h"

namespace App::Quest::QuestDebugMenu {
namespace {

constexpr const char* DBG_PAGE_LIST = "クエスト";
constexpr const char* DBG_PAGE_BOOT_OPTION = "起動設定";
constexpr const char* DBG_PAGE_COMMON_OPTION = "クエスト設定";
// Named because it is also compared with the chosen sequence, to add the quiz's own toggles and
// boot parameter.
constexpr const char* QUIZ = "QuestQuiz";

struct QuestEntry {
    const char* label;
    const char* sequence;
};
constexpr QuestEntry QUESTS[] = {
    {"神経衰弱", "QuestPelmanism"},
    {"クイズ", QUIZ},
    {"ラインディフェンス", "QuestLineDefense"},
    {"ジャンプホッパー", "QuestJumpHopper"},
    {"電子ロック", "QuestElectronicLock"},
    {"クレーンゲーム", "QuestCraneGame"},
};

DebugMenu::Manager& menu() {
    return DebugMenu::Manager::instance();
}

class Implement : public Trackable {
public:
    // Read directly by the query functions below, and written through pointers held by the menu's
    // toggles.
    bool forceWin = false, forceLose = false, forceTutorial = false, autoRetry = false;
    int variation = 0;

    void AddBootPage() {
        const Ref<DebugMenu::RootListGroup> list = menu().AddListGroup(DBG_PAGE_LIST, "List", 512, 1000, 96);
        for (const QuestEntry& quest : QUESTS) {
            const std::string sequence = quest.sequence;
            list->AddButton(quest.label, Bind(this, [this, sequence](const std::string&) { OpenBootPage(sequence); }));
        }
    }

    void AddCommonPage() { AddSwitches(DBG_PAGE_COMMON_OPTION, false); }

    void ClearSwitches() { forceWin = forceLose = forceTutorial = autoRetry = false; }

private:
    void AddSwitches(const char* page, bool bootOrder) {
        struct Switch {
            const char* label;
            bool* value;
        };
        // Both pages bind the same four values; only the last two labels change places.
        const std::vector<Switch> switches = bootOrder ? std::vector<Switch>{{"強制勝利", &forceWin},
                                                                             {"強制敗北", &forceLose},
                                                                             {"自動リトライ", &autoRetry},
                                                                             {"強制チュートリアル", &forceTutorial}}
                                                       : std::vector<Switch>{{"強制勝利", &forceWin},
                                                                             {"強制敗北", &forceLose},
                                                                             {"強制チュートリアル", &forceTutorial},
                                                                             {"自動リトライ", &autoRetry}};
        for (const Switch& each : switches) {
            // The pointer is copied out because `each` belongs to a local list, while the toggle's
            // callback outlives this call. It points at a member, and the toggle starts from its
            // present value: a switch turned on in the boot page shows as on in the quest's page.
            bool* value = each.value;
            menu().AddToggle(page, each.label, Bind(this, [value](bool on) { *value = on; }), *value, false);
        }
    }

    void OpenBootPage(std::string sequence) {
        m_NextSequence = std::move(sequence);
        // Must come before AddSwitches, which reads the values as the toggles' starting positions.
        // Each boot page thus begins with everything off, whatever the last one left.
        ClearSwitches();
        variation = 0;
        menu().AddSlider(DBG_PAGE_BOOT_OPTION, "バリエーション",
                         Bind(this, [this](float value) { variation = int(value); }), 0, 0, 5, true, false);
        AddSwitches(DBG_PAGE_BOOT_OPTION, true);
        if (m_NextSequence == QUIZ) {
            // Reset along with the toggles, which are all added as off, so the info and the page
            // agree.
            m_DebugQuizBootInfo = {};
            const auto toggle = [this](const char* label, bool DebugQuizBootInfo::* field) {
                menu().AddToggle(DBG_PAGE_BOOT_OPTION, label,
                                 Bind(this, [this, field](bool on) { m_DebugQuizBootInfo.*field = on; }), false, false);
            };
            toggle("全問出題", &DebugQuizBootInfo::enableAllQuestions);
            toggle("終了しない", &DebugQuizBootInfo::enableNeverEnding);
            toggle("時間制限無し", &DebugQuizBootInfo::enableNoTimeLimit);
            toggle("クイズID表示", &DebugQuizBootInfo::enableShowQuestionId);
        }
        menu().AddButton(DBG_PAGE_BOOT_OPTION, "開始", Bind(this, &Implement::Start));
        menu().AddButton(DBG_PAGE_BOOT_OPTION, "戻る", Bind(this, &Implement::CloseBootPage));
        menu().ContentJump(DBG_PAGE_BOOT_OPTION);
        // Paging is turned off while the boot page shows; CloseBootPage turns it on again.
        menu().SetNextButtonActive(false);
        menu().SetPrevButtonActive(false);
    }

    void CloseBootPage() {
        menu().Remove(DBG_PAGE_BOOT_OPTION);
        menu().ContentJump(DBG_PAGE_LIST);
        menu().SetNextButtonActive(true);
        menu().SetPrevButtonActive(true);
    }

    void Start() {
        menu().OnClickClose();
        // A fade already under way means a change of screen is in progress, so no second one is
        // requested.
        if (AppFade::IsPlaying()) return;
        AppFade::OutWithBgmFade(Bind(this, [this] {
            // The page is removed only once the screen has faded out. m_NextSequence and the quiz
            // info are members, so they are still there for the request.
            CloseBootPage();
            Fwk::SequenceParameters parameters;
            if (m_NextSequence == QUIZ) parameters.Set(QUEST_DEBUG_BOOTSTRAP_NAME, m_DebugQuizBootInfo);
            Fwk::SequenceManager& sequences = Fwk::SequenceManager::instance();
            // From any sequence but "DebugTitle" the quest is requested directly. From there the
            // request goes to "AssetDownload" instead, with the quest's name and parameters packed
            // in as what comes next.
            if (sequences.sequenceName() != "DebugTitle") {
                return sequences.RequestChange(m_NextSequence, parameters, true, false);
            }
            const AssetDownloadBootParameter next{.nextSequenceName = m_NextSequence, .nextBootstrap = parameters};
            sequences.RequestChange("AssetDownload", {{AssetDownloadBootParameter::KEY, next}}, true, false);
        }));
    }

    std::string m_NextSequence;
    DebugQuizBootInfo m_DebugQuizBootInfo;
};

std::unique_ptr<Implement> s_Implement;
// Once this has run, valid() is false and the queries change nothing until a page is added again.
const ResetHook s_Reset([] { s_Implement.reset(); });

Implement& implement() {
    // Only adding a page creates the object. The queries test s_Implement themselves, so that
    // asking does not make one.
    if (!s_Implement) s_Implement = std::make_unique<Implement>();
    return *s_Implement;
}

}  // namespace

void AddBootDebugMenu() {
    if (DebugMenu::Manager::isExistInstance()) implement().AddBootPage();
}

void RemoveBootDebugMenu() {
    if (DebugMenu::Manager::isExistInstance()) menu().Remove(DBG_PAGE_LIST);
}

void AddCommonDebugMenu() {
    if (DebugMenu::Manager::isExistInstance()) implement().AddCommonPage();
}

void RemoveCommonDebugMenu() {
    // Done even when the menu itself is gone, so a forced win does not reach the next quest. The
    // variation is kept; the next boot page resets it.
    if (s_Implement) s_Implement->ClearSwitches();
    if (DebugMenu::Manager::isExistInstance()) menu().Remove(DBG_PAGE_COMMON_OPTION);
}

bool valid() {
    // True from the first added page until the reset, whether or not a page is showing now.
    return s_Implement != nullptr;
}

void TryIfForceWin(const Callback<>& onAction) {
    // The switch stays on afterwards, so each further call runs the action again.
    if (valid() && s_Implement->forceWin) onAction();
}

void TryIfForceLose(const Callback<>& onAction) {
    if (valid() && s_Implement->forceLose) onAction();
}

void SetForceTutorial(bool& tutorialMode) {
    // Only ever turns the mode on: with the switch off, a quest already in tutorial mode stays in
    // it.
    if (valid() && s_Implement->forceTutorial) tutorialMode = true;
}

void SetAutoRetry(bool& isRetry) {
    if (valid() && s_Implement->autoRetry) isRetry = true;
}

void SetVariation(int& variation, int questId) {
    // With the slider at 3, quest id 0 gets variation 3 while quest id 12 keeps its own. An
    // untouched slider counts too and sets 0.
    if (valid() && questId == 0) variation = s_Implement->variation;
}

}  // namespace App::Quest::QuestDebugMenu

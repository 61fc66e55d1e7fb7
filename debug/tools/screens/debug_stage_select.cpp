/*
 * Builds a menu page whose controls write straight into the screen's fields, and boots the
 * before-match screen from those fields. Moving a slider made by `AddNumber` runs `Refresh`, which
 * has `ChooseStage` turn stage number and area into `m_StageId` and `m_SportsId`, then fills the
 * labels from both. The switches and the tutorial slider only store their value, as no label drawn
 * by `Refresh` depends on them. `Launch` acts on what the last `Refresh` found, so new code that
 * changes the stage number or area must refresh too.
 */
#include "debug/tools/screens/debug_stage_select.h"

#include "app/data/character_data_utility.h"
#include "app/data/master_data_manager.h"
#include "app/data/sports_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/general/app_fade.h"
#include "app/sequence/stage_boot_parameters.h"
#include "app/ui/common/unavailable.h"
#include "debug/kit/debug_toast.h"
#include "debug/tools/menus/menu_initializer_base.h"
#include "schema/master_data/stage.pb.h"
#include "schema/master_data/story.pb.h"

namespace App::Sequence {
namespace {

namespace Stages = StageAndQuestDataUtility;

constexpr const char* NOTHING = "-";

// The id must be in the table, as the row is dereferenced at once; callers pass one that
// `ChooseStage` has looked up first.
const masterData::stageRecord& Stage(int stageId) {
    return *MasterDataManager::instance().stage()[stageId];
}

/// The lesson types of the tutorial table, in order.
std::vector<int> TutorialTypes() {
    // The set sorts the types and drops repeats: rows with 3, 1, 0 and 3 give {1, 3}.
    std::set<int> types;
    for (const auto& row : MasterDataManager::instance().tutorial().records())
        if (row.typeid_() != 0) types.insert(row.typeid_());
    return {types.begin(), types.end()};
}

}  // namespace

REGISTER(DebugStageSelect);

void DebugStageSelect::AddPage() {
    m_DebugMenu->AddSpace(PAGE, 15);
    AddNumber("StageNumber", m_StageNumber, 1, 50);
    // The row count serves as the highest id, which fits as long as area ids run from 1 without
    // gaps.
    AddNumber("AreaId", m_AreaId, 1, MasterDataManager::instance().area().count());
    m_CharacterNameText = AddNumber("キャラ", m_CharacterIndex, 0, 5);
    AddSwitch("チュートリアル", m_IsTutorial);
    AddTutorialTypes();
    AddSwitch("SPスキル強制アンロック", m_IsUnlockSpAction);
    m_DebugMenu->AddSpace(PAGE, 25);
    m_SportsNameText = AddInformation("競技名");
    m_VariationText = AddInformation("バリエーション");
    for (size_t com = 0; com < m_ComValueTexts.size(); ++com) {
        m_ComValueTexts[com] = AddInformation(fmt::format("COM VALUE{}", com));
    }
    m_DebugMenu->AddSpace(PAGE, 25);
    const auto list = m_DebugMenu->AddListGroup(PAGE, "Sequence List", 512, 192, 96);
    list->AddButton("ステージ起動", Bind(this, [this](const std::string&) { Launch(); }));
    list->AddButton("デバッグタイトル", [](const std::string&) { LeaveToDebugTitle(); });
    // Comes last because it writes to every label stored above.
    Refresh();
}

// The callback keeps the reference to `value` after this returns, so pass a field of the screen,
// not a local.
Ref<Label> DebugStageSelect::AddNumber(const char* name, int& value, int min, int max) {
    const auto set = [this, &value](float chosen) {
        value = RoundToInt(chosen);
        Refresh();
    };
    return LabelOf(m_DebugMenu->AddSlider(PAGE, name, Bind(this, set), static_cast<float>(value),
                                          static_cast<float>(min), static_cast<float>(max), true));
}

// The slider runs over positions in the list, not over ids, so ids may have gaps: with {1, 2, 5}
// it goes from 0 to 2, and position 2 stores 5.
void DebugStageSelect::AddTutorialTypes() {
    m_TutorialTypes = TutorialTypes();
    // With an empty table the field's default becomes the only entry, so that `front()` is valid
    // and the range is 0 to 0, not 0 to -1.
    if (m_TutorialTypes.empty()) m_TutorialTypes.push_back(m_TutorialTypeId);
    // The slider starts at position 0, so the field has to match that entry before anyone moves
    // it.
    m_TutorialTypeId = m_TutorialTypes.front();
    const auto type = [this](float chosen) {
        return m_TutorialTypes.at(size_t(std::clamp(RoundToInt(chosen), 0, int(m_TutorialTypes.size()) - 1)));
    };
    m_DebugMenu->AddSlider(
        PAGE, "チュートリアルタイプID", Bind(this, [this, type](float chosen) { m_TutorialTypeId = type(chosen); }),
        Delegate<std::string(float)>(Bind(this, [type](float chosen) { return std::to_string(type(chosen)); })), 0, 0,
        float(m_TutorialTypes.size() - 1), true);
}

// A button with an empty callback serves as a line of text.
Ref<Label> DebugStageSelect::AddInformation(const std::string& name) {
    return LabelOf(m_DebugMenu->AddButton(PAGE, name, {}));
}

void DebugStageSelect::AddSwitch(const char* name, bool& value) {
    m_DebugMenu->AddToggle(PAGE, name, Bind(this, [&value](bool isOn) { value = isOn; }), value);
}

// Both ids are cleared first, so an early return leaves nothing to launch from the previous
// choice.
std::string DebugStageSelect::ChooseStage() {
    m_StageId = NO_STAGE;
    m_SportsId = SportsAlias::Id::None;
    const int slotId = Stages::ConvertStageAndQuestId(m_StageNumber, m_AreaId);
    if (!Stages::IsExistStageAndQuestId(slotId) || !Stages::IsStage(slotId)) return NOTHING;

    const masterData::stageRecord& stage = Stage(slotId);
    m_SportsId = static_cast<SportsAlias::Id>(stage.sportsid());
    // The sport is already set here but the stage is not: a stage of another type still shows its
    // character, yet cannot be launched.
    if (stage.type() != Stages::Normal) return Stages::GetDebugStageTypeText(stage.type());
    m_StageId = slotId;
    return SportsDataUtility::GetSportsTextName(m_SportsId, Stages::IsExtraRule(stage.rule()));
}

void DebugStageSelect::Refresh() {
    // `ChooseStage` has to run before the rest, which reads the two ids it sets.
    m_SportsNameText->SetText(ChooseStage());
    const bool canLaunch = m_StageId != NO_STAGE;
    m_VariationText->SetText(canLaunch ? fmt::format("バリエーション:{}", Stage(m_StageId).variation()) : NOTHING);
    for (int com = 0; com < std::ssize(m_ComValueTexts); ++com) {
        m_ComValueTexts[com]->SetText(canLaunch ? fmt::format("COM{}:{}", com, Stages::GetComValue(m_StageId, com))
                                                : NOTHING);
    }
    const CharacterAlias::Id character = ChosenCharacter();
    m_CharacterNameText->SetText(character == CharacterAlias::Id::None ? "なし"
                                                                       : CharacterDataUtility::GetJapanName(character));
}

// The index is looked up within the chosen sport, so the same slider position can mean another
// character after the stage changes.
CharacterAlias::Id DebugStageSelect::ChosenCharacter() const {
    if (m_SportsId == SportsAlias::Id::None) return CharacterAlias::Id::None;
    return SportsDataUtility::GetSportsPlayerCharacterIdFromIndex(m_SportsId, m_CharacterIndex);
}

void DebugStageSelect::Launch() {
    if (m_StageId == NO_STAGE || m_Decided) return;
    if (const std::string sport = SportsAlias::Name(m_SportsId); Unavailable::Contains(sport)) {
        return Fwk::DebugToast::SharedInstance().PopupMessage(sport + " はありません");
    }
    // Set only after the sport has passed the check, so a refused choice leaves the screen usable;
    // from here on further presses do nothing.
    m_Decided = true;
    // An index that yields no character for this sport is sent as 0.
    const SportsBeforeBootParameter boot{
        m_StageId,
        {.stageId = m_StageId,
         .characterIndex = ChosenCharacter() == CharacterAlias::Id::None ? 0 : m_CharacterIndex,
         .enable = true,
         .isTutorial = m_IsTutorial,
         .tutorialTypeId = m_TutorialTypeId,
         .unlockSpAction = m_IsUnlockSpAction}};
    AppFade::Out(
        Bind(this, [boot] { sequences().RequestChange("SportsBefore", {{SportsBeforeBootParameter::KEY, boot}}); }));
}

}  // namespace App::Sequence

/*
 * Runs the screen before a match, which shows the stage, its records and the character choice and
 * leads on to the match or elsewhere. Bootstrap takes the stage id and derives the sport and rule
 * from it; Setup then reads the save, creates the templates, waits for them, fills them and opens
 * the panel. The character must be chosen before the selection window is filled, because that
 * window is built around the chosen id and index. The exits fade out first and request the next
 * screen from the fade's callback. OnDestroy gives back the voice sheets and UI handles.
 */
#include "app/sequence/sports_before/sports_before.h"

#include "app/data/campaign/home_utility.h"
#include "app/data/character_data_utility.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports/sports_record.h"
#include "app/data/sports/sports_table_utility.h"
#include "app/data/sports_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/general/app_fade.h"
#include "app/sequence/collection/collection_boot_parameters.h"
#include "app/sequence/ranking_list/ranking_list_boot_parameter.h"
#include "app/sequence/stage_boot_parameters.h"
#include "app/sound/character_voice.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sound/sound_bgm.h"
#include "app/sound/sound_voice.h"
#include "app/ui/common/common_ui_organizer.h"
#include "app/ui/common/notification_window.h"
#include "app/ui/common/ui_common_tips.h"
#include "app/ui/common/unavailable.h"
#include "app/ui/common/windows/ui_window_check_account_grade.h"
#include "app/ui/common/windows/ui_window_how_to_play.h"
#include "app/ui/sports_before/ui_sports_before.h"
#include "app/ui/sports_before/ui_window_chara_select.h"
#include "app/ui/sports_before/ui_window_check_tp.h"
#include "schema/master_data/account.pb.h"
#include "schema/master_data/character.pb.h"
#include "schema/master_data/sports.pb.h"
#include "schema/master_data/stage.pb.h"

namespace App::Sequence {
namespace {

namespace Save = AppSaveDataUtility;
namespace Stages = StageAndQuestDataUtility;

constexpr int TEXT_DAILY_CHALLENGE = 1381;
constexpr int TEXT_CHALLENGE = 1382;
constexpr int TEXT_CHARACTER_GUIDE_TITLE = 2136;
constexpr int TEXT_CHARACTER_GUIDE = 2137;
constexpr int TEXT_BGM_GUIDE_TITLE = 2138;
constexpr int TEXT_BGM_GUIDE = 2139;
constexpr int TEXT_NEEDS_GRADE = 5591;
constexpr int TEXT_NEEDS_SECOND_GRADE = 5600;
constexpr int IMAGE_CHARACTER_GUIDE = 1;
constexpr int IMAGE_BGM_GUIDE = 4;

constexpr int WINDOW_LAYER = 2;
constexpr int RANK_TOKEN_CLEARED = 4;
constexpr int SLOT_COUNT = SportsConstants::RegisterCharacterCountMaxByIgnoreGuardian;

const MasterDataManager& Tables() {
    return MasterDataManager::instance();
}

std::string ChallengeText(int stageId) {
    // The daily test comes first, so a daily stage gets its own text even if it also counts as a
    // challenge.
    if (Stages::IsDailyChallenge(stageId)) return GetText(TEXT_DAILY_CHALLENGE);
    return Stages::IsChallenge(stageId) ? GetText(TEXT_CHALLENGE) : "";
}

std::string UserTitle() {
    const auto* title = Tables().alias()[Save::GetAliasId()];
    return title ? GetText(title->aliasnametextid()) : "";
}

}  // namespace

REGISTER(SportsBefore);

const masterData::stageRecord& SportsBefore::stage() const {
    return Tables().stage().GetRecord(m_StageId);
}

void SportsBefore::Bootstrap(const Fwk::SequenceParameters& parameters, bool) {
    if (const auto* boot = parameters.Find<SportsBeforeBootParameter>(SportsBeforeBootParameter::KEY)) {
        m_StageId = boot->stageId;
        m_DebugBoot = boot->debugStageSelectBootInfo;
    }
    // Sport and rule both come from the stage's row, so the stage id must be settled by this
    // point. Without a boot parameter the id keeps the value it already had.
    m_SportsId = SportsAlias::Id(stage().sportsid());
    m_IsExtra = Stages::IsExtraRule(stage().rule());
}

Task SportsBefore::Setup() {
    const auto tips = CommonUIOrganizer::instance().tips();
    tips->SetActive(true);
    CRISoundManager::instance().PlayBGM(BgmAlias::Id::BGM_MENU_COMMON, false);
    SetupData();

    // The fields that the steps below dereference are filled only when this wait ends, so nothing
    // that touches the UI may move above it.
    co_await CreateUI();
    co_await m_UISportsBeforeBG->Setup(ToInt(m_SportsId), m_IsExtra);
    ShowStage();
    ShowRecords();
    ChooseCharacter();
    SetupButtons();
    SetupCharaSelect();
    SetupHowToPlay();
    LoadCueSheetVoice();

    // However quickly the loading went, the panel opens only once the tips report that their timer
    // has run out. The lambda holds its own copy of the tips reference.
    co_await Until([tips] { return tips->IsTimeoutLimitTimer(); });
    m_Initialized = true;
    // The guide check is handed over as the callback of the opening, so it is not run directly
    // from here.
    m_UISportsBefore->Open(Bind(this, &SportsBefore::OpenEventWindow));
}

void SportsBefore::OnDestroy() {
    UnloadCueSheetVoice();
    for (Fwk::ResourceHandlePtr& handle : m_ResourceHandles) UIOrganizer::ReleaseUI(handle);
    m_ResourceHandles.clear();
}

void SportsBefore::SetupData() {
    // Worked out once, then used twice: ShowStage displays it as the rank and NextSequence passes
    // it to the match.
    m_MedalId = Stages::ConvertDispMedalId(m_StageId, Save::GetStageAndQuestRank(m_StageId));
}

template <class T>
void SportsBefore::Create(Ref<T>& ui, int layerNo, bool isBackground) {
    ++m_RequestCreateCount;
    // The field is captured by reference because the load may finish after this method has
    // returned; it must therefore be a member of the screen, never a local. The layer number is a
    // parameter and is copied for the same reason.
    const auto keep = [this, &ui, layerNo](Ref<T> created) {
        ui = created;
        // Templates on the window layer start hidden and wait for their Open; the background and
        // the main panel are active at once.
        ui->SetActive(layerNo != WINDOW_LAYER);
        ++m_CompleteCreateCount;
    };
    const auto root = isBackground ? UIRoot::RootLayer::BackGround : UIRoot::RootLayer::Main;
    m_ResourceHandles.push_back(UIOrganizer::CreateUI<T>(T::PATH, Bind(this, keep), root, layerNo,
                                                         UIOrganizer::Level::SEQUENCE, !isBackground));
}

Task SportsBefore::CreateUI() {
    Create(m_UISportsBeforeBG, 0, true);
    Create(m_UISportsBefore, 0);
    Create(m_WindowCharaSelect, WINDOW_LAYER);
    Create(m_WindowHowToPlay, WINDOW_LAYER);
    Create(m_WindowCheckTP, WINDOW_LAYER);
    Create(m_WindowCheckAccountGrade, WINDOW_LAYER);
    // Every template is requested before the wait, so the loads can overlap. Each request raises
    // one counter and each arrival the other, so a further Create call above is covered without
    // changing this condition.
    co_await Until([this] { return m_CompleteCreateCount >= m_RequestCreateCount; });
}

void SportsBefore::ShowStage() {
    auto& panel = *m_UISportsBefore;
    const int bgmId = SportsUtility::GetSportsSelectedBgmId(m_SportsId, stage().isboss(), stage().isrival());
    panel.SetTP(Save::GetToken());
    panel.SetUseTP(m_Cost);
    panel.SetSportsId(ToInt(m_SportsId));
    panel.SetSportsNameText(SportsDataUtility::GetSportsTextName(m_SportsId, m_IsExtra));
    panel.SetBGMText(Sound::SoundBgm::GetTextName(BgmAlias::Id(bgmId)).value_or(""));
    panel.SetStageText(Stages::GetStageAndQuestName(m_StageId, true));
    panel.SetAreaText(GetText(Tables().area().GetRecord(Stages::GetAreaId(m_StageId)).nametextid()));
    panel.SetStageGrade(stage().difficulty());
    // A stage cleared with a token shows rank 4 in place of its medal.
    panel.SetRank(Save::IsTokenClearedStage(m_StageId) ? RANK_TOKEN_CLEARED : m_MedalId);
    panel.SetChallengeText(ChallengeText(m_StageId));
}

void SportsBefore::ShowRecords() {
    auto& panel = *m_UISportsBefore;
    const RecordTypeAlias::Id format = SportsDataUtility::GetSportsRecordType(m_SportsId, m_IsExtra);
    const int record = Save::GetRecord(m_StageId);
    // A record of 0 or less counts as none: name and title are then blank and the flag id is 0.
    const bool hasRecord = record > 0;
    panel.SetPBNameText(hasRecord ? Save::GetUserName() : "");
    panel.SetPBTitleText(hasRecord ? UserTitle() : "");
    panel.SetPersonalBestNationalFlagId(hasRecord ? Save::GetZorCountryId() : 0);
    panel.SetPersonalBestCharacterId(Save::GetRecordCharacter(m_StageId));
    panel.SetPersonalBestText(SportsRecord::GetRecordString(format, record));

    // The game keeps no world record.
    panel.SetWRNameText("");
    panel.SetWRTitleText("");
    panel.SetWorldRecordNationalFlagId(0);
    panel.SetWorldRecordCharacterId(0);
    // The foul value goes through the same formatter as the personal best, so the text follows the
    // sport's record type.
    panel.SetWorldRecordText(SportsRecord::GetRecordString(format, SportsRecord::RecordFoul));

    // Stages of a consecutive battle hide both record panels, although their texts have been
    // filled in above.
    const bool isChain = Stages::IsConsecutiveBattle(m_StageId);
    panel.SetActivePB(!isChain);
    panel.SetActiveWR(!isChain);
}

void SportsBefore::ChooseCharacter() {
    const bool isGuardian = Stages::IsGuardian(m_StageId);
    // The saved choice counts only on an ordinary stage that has been cleared. A first attempt at
    // a stage, or any guardian stage, takes the stage's default character and writes that slot
    // over the sport's saved choice.
    if (!isGuardian && Save::IsStageAndQuestClear(m_StageId)) {
        m_SelectCharaIndex = Save::GetSelectedCharacterIndex(m_SportsId);
        m_SelectCharaId = SportsDataUtility::GetSportsPlayerCharacterIdFromIndex(m_SportsId, m_SelectCharaIndex);
    } else {
        m_SelectCharaId = CharacterAlias::Id(stage().defaultcharacterid());
        const int slot = SportsDataUtility::GetSportsPlayerCharacterIndexFromId(m_SportsId, m_SelectCharaId);
        Save::SetSelectedCharacterIndex(m_SportsId, slot);
        // A guardian stage offers one character, who is then the first of the window's.
        m_SelectCharaIndex = isGuardian ? 0 : slot;
    }
    m_UISportsBefore->SetSelectCharaId(ToInt(m_SelectCharaId));
}

void SportsBefore::SetupButtons() {
    auto& panel = *m_UISportsBefore;
    panel.onClickButtonStart = Bind(this, &SportsBefore::OnClickButtonStart);
    panel.onClickButtonBGM = Bind(this, &SportsBefore::GotoCollectionBGM);
    panel.onClickButtonCharaSelect = Bind(this, [this] { m_WindowCharaSelect->Open(); });
    panel.onClickButtonPlayHelp = Bind(this, [this] { m_WindowHowToPlay->Open(); });
    panel.onClickButtonRanking = Bind(this, &SportsBefore::GoWorldToRanking);
    panel.SetBackButton(Bind(this, &SportsBefore::ReturnHome));
    // A daily challenge keeps its music and a consecutive battle its character, so the matching
    // button is switched off for each.
    panel.SetInteractableBGMButton(!Stages::IsDailyChallenge(m_StageId));
    panel.SetInteractableRankingButton(false);
    panel.SetInteractableCharacteraSelectButton(!Stages::IsConsecutiveBattle(m_StageId));
    m_WindowCheckAccountGrade->onClickButtonYes = Bind(this, &SportsBefore::ReturnHome);
}

void SportsBefore::SetupCharaSelect() {
    const bool isGuardian = Stages::IsGuardian(m_StageId);
    std::vector<UI::BeforeMatch::CharacterData> characters;
    // The window's indices follow the table's row order within the sport. On a guardian stage only
    // the character picked by ChooseCharacter passes, which is why that method must run earlier.
    for (const auto& row : Tables().characterParameter().records()) {
        if (row.sportsid() != ToInt(m_SportsId)) continue;
        if (!isGuardian || row.characterid() == ToInt(m_SelectCharaId)) characters.emplace_back(row);
    }

    auto& window = *m_WindowCharaSelect;
    const std::vector<CharacterAlias::Id> playable = Save::GetPlayableCharacterIds(m_StageId);
    const int count = isGuardian ? 1 : SLOT_COUNT;
    window.SetMaxCharacterCount(count);
    for (int index = 0; index < count; ++index) {
        // The list needs at least `count` entries, since at() throws on a shorter one.
        const auto id = CharacterAlias::Id(characters.at(index).parameterRecord().characterid());
        // The chosen character is never a silhouette, even when the stage's playable list lacks
        // it, as it may when the stage imposes its default.
        window.SetIconSilhouette(index, id != m_SelectCharaId && std::ranges::count(playable, id) == 0);
        window.SetTextCharaSelect(index, CharacterDataUtility::GetJapanName(id));
        window.SetIconCharacter(index, id);
    }
    window.SetSportsId(ToInt(m_SportsId));
    window.SetTextSportsName(SportsDataUtility::GetSportsTextName(m_SportsId, m_IsExtra));
    // The list is moved away here, so the loop that reads it has to come first.
    window.Setup(std::move(characters), m_SelectCharaIndex);
    window.onClickButtonDecide = Bind(this, &SportsBefore::OnDecideCharacter);
}

void SportsBefore::OnDecideCharacter(int index) {
    // Save, index, id and panel are updated together so that they go on naming the same character.
    Save::SetSelectedCharacterIndex(m_SportsId, index);
    m_SelectCharaIndex = index;
    m_SelectCharaId = SportsDataUtility::GetSportsPlayerCharacterIdFromIndex(m_SportsId, index);
    m_UISportsBefore->SetSelectCharaId(ToInt(m_SelectCharaId));
}

void SportsBefore::SetupHowToPlay() {
    const auto& sport = Tables().sports().GetRecord(m_SportsId);
    m_WindowHowToPlay->SetSportsId(ToInt(m_SportsId));
    m_WindowHowToPlay->SetTextSportsTitle(SportsDataUtility::GetSportsTextName(m_SportsId, m_IsExtra));
    // A sport has two rule texts, and the extra rule uses the second.
    m_WindowHowToPlay->SetTextDescription(GetText(m_IsExtra ? sport.rulenametextid2() : sport.rulenametextid1()));
}

void SportsBefore::OpenEventWindow() {
    using enum EventGuideId;
    // At most one guide is shown per opening, and the character guide goes first. If both are due,
    // the music guide waits for a later visit. A saved value of 0 means not yet seen.
    if (Save::IsStageAndQuestClear(m_StageId) && Save::GetEventGuideId(SportsBeforeCharacterSelect) == 0) {
        ShowGuide(SportsBeforeCharacterSelect, TEXT_CHARACTER_GUIDE_TITLE, TEXT_CHARACTER_GUIDE, IMAGE_CHARACTER_GUIDE);
    } else if (m_StageId == HomeUtility::GetEventGuideStageId(BgmChangeExplain, false) &&
               Save::GetEventGuideId(BgmChangeExplain) == 0 && !Unavailable::Contains("CollectionBGM")) {
        ShowGuide(BgmChangeExplain, TEXT_BGM_GUIDE_TITLE, TEXT_BGM_GUIDE, IMAGE_BGM_GUIDE);
    }
}

void SportsBefore::ShowGuide(EventGuideId guide, int titleTextId, int messageTextId, int image) {
    // Buttons are locked globally while the guide is up, and closing it is what unlocks them here.
    // The seen mark is saved at that same moment, so a guide that was never closed is due again.
    UIOrganizer::instance().SetIsButtonEnableGlobal(false);
    // Captures the guide id by value and nothing of the screen, so the callback does not depend on
    // the screen still existing.
    const auto onClosed = [guide] {
        Save::SetEventGuideId(guide, 1);
        UIOrganizer::instance().SetIsButtonEnableGlobal(true);
    };
    ButtonExplainWindow::Show(
        {{.titleMessage = GetText(titleTextId), .mainMessage = GetText(messageTextId), .onClosed = Unowned(onClosed)},
         image});
}

void SportsBefore::LoadCueSheetVoice() {
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        const CharacterAlias::Id id = SportsDataUtility::GetSportsPlayerCharacterIdFromIndex(m_SportsId, slot);
        if (!Sports::CharacterUtility::IsUseCharacterVoice(id)) continue;
        // The name is stored by the same step that loads the sheet, so the list holds just what
        // UnloadCueSheetVoice has to give back. Characters without a voice never enter it.
        CRISoundManager::instance().LoadCueSheet(m_LoadedCueSheets.emplace_back(Sound::SoundVoice::GetSheetName(id)));
    }
}

void SportsBefore::UnloadCueSheetVoice() {
    // The sound manager may already be gone when the screen is destroyed, and instance() must not
    // be reached then.
    if (!CRISoundManager::isExistInstance()) return;
    // The exchange empties the member before the loop, so a second call finds nothing to unload.
    for (const std::string& sheet : std::exchange(m_LoadedCueSheets, {})) {
        CRISoundManager::instance().UnloadCueSheet(sheet);
    }
}

void SportsBefore::CheckAccountGrade() {
    const int required = Tables().stageAndQuest().GetRecord(m_StageId).accountgradeid();
    if (Save::GetAccountGrade() >= required) return;
    // A requirement of grade 2 has its own text and the others share one. With grade 1 against a
    // required 2 the window opens with that text; with grade 2 the method has already returned.
    m_WindowCheckAccountGrade->SetTextId(required == 2 ? TEXT_NEEDS_SECOND_GRADE : TEXT_NEEDS_GRADE);
    m_WindowCheckAccountGrade->Open();
}

void SportsBefore::NextSequence() {
    // Asked before the fade starts, so a refusal leaves the player on this screen.
    if (Unavailable::Refuse(SportsAlias::Name(m_SportsId))) return;
    AppFade::OutWithBgmFade(Bind(this, [this] {
        // The return keeps the two boots exclusive: a debug boot never goes on to the normal one.
        if (m_DebugBoot.enable) return SportsBoot::DebugStageSelectBoot(m_DebugBoot);
        SportsBoot::NormalBoot({m_StageId, m_MedalId});
    }));
}

void SportsBefore::ReturnHome() {
    // Backing out of a chain's first battle gives the chain up.
    AppWork::instance().consecutiveBattleWork.End();
    // The callback uses nothing of the screen, so unlike the other exits it needs no Bind.
    AppFade::OutWithBgmFade([] { sequences().RequestChange("HomeSequence"); });
}

void SportsBefore::GotoCollectionBGM() {
    if (Unavailable::Refuse("CollectionBGM")) return;
    AppFade::OutWithBgmFade(Bind(this, [this] {
        // Sport, boss and rival are the same three values by which ShowStage finds the music's
        // name. They are read inside the callback, so the screen must still exist then, which is
        // why it is bound.
        const CollectionBGMBootParameter boot{ToInt(m_SportsId), stage().isboss() != 0, stage().isrival() != 0};
        sequences().RequestChange("CollectionBGM", {{CollectionBGMBootParameter::KEY, boot}});
    }));
}

void SportsBefore::GoWorldToRanking() {
    if (Unavailable::Refuse("RankingList")) return;
    // This exit uses the plain fade rather than the one that also fades the music.
    AppFade::Out(Bind(this, [this] {
        const RankingListBootParameter boot{m_StageId, Objective::WorldRanking};
        sequences().RequestChange("RankingList", {{RankingListBootParameter::KEY, boot}});
    }));
}

}  // namespace App::Sequence

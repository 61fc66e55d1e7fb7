/*
 * Draws one slot of the map: its flag, medal, opponent, rewards and select card. Initialize fixes
 * the slot's id and texts and must run first; the SetActive_ methods then decide, mostly from that
 * id and the save, whether a part that the layout asks for really shows. Two of them also set the
 * states that OnUpdate plays out, the gold medal's shine and the silhouette's hint. Separately,
 * OnLateUpdate fits the select card to the screen, and PlaceSelectWindow records each move for the
 * next fit.
 */
#include "app/ui/home/ui_home_symbol.h"

#include "app/data/campaign/home_utility.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/ui/home/home_parameter.h"
#include "app/ui/home/map_queries.h"
#include "engine/canvas/canvas.h"
#include "framework/core/strings.h"
#include "schema/master_data/stage.pb.h"

namespace App::UI::Home {

namespace Save = AppSaveDataUtility;
namespace Stages = StageAndQuestDataUtility;

namespace {

constexpr int TEXT_STAGES_TO_BOSS = 1385;
// Story slots with a higher progress number are left out of the count of stages to a boss.
constexpr int LAST_STORY_PROGRESS_NUMBER = 999;
constexpr float HINT_SECONDS = 4;
constexpr float FIRST_SHINE_SECONDS = 0.5f;
constexpr float SHINE_SECONDS = 2;
/// Canvas units: the room that the card keeps from the screen's sides, from its foot (the map's buttons) and from its
/// top (the header), how far it may slide, and how far up it goes to lie above the symbol and the player on it.
constexpr float CARD_MARGIN = 10, CARD_BOTTOM = 272, CARD_TOP = 220;
constexpr float MOST_CARD_SLIDE = 300, CARD_RISE = 430;
/// The tail stays this far inside the card's ends.
constexpr float TAIL_INSET = 34;

}  // namespace

REGISTER_UI(UIHomeSymbol);

void UIHomeSymbolController::OnCreate() {
    UIController::OnCreate();
    // The tail moves against the card, so it keeps its place over the symbol: a shift of 60 gives
    // card +60 and tail -60. Both resting places are read before PlaceSelectWindow first writes to
    // them; read later, they would include an offset.
    const Vec2 shift{m_SelectWindowShift, 0};
    const Ref<RectTransform> card = m_SelectWindow->GetComponent<RectTransform>();
    m_CardPosition = card->anchoredPosition() + shift;
    m_TailPosition = m_SelectWindowTail->anchoredPosition() - shift;
    PlaceSelectWindow(Vec2(0), false);
}

void UIHomeSymbolController::OnLateUpdate() {
    if (m_SelectWindow->activeInHierarchy()) FitSelectWindow();
}

void UIHomeSymbolController::FitSelectWindow() {
    const Ref<RectTransform> card = m_SelectWindow->GetComponent<RectTransform>();
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    const RectTransform* parent = RectTransform::Of(card->parent().get());
    if (!canvas || !parent) return;
    const float scale = canvas->scaleFactor();
    const Vec2 screen = canvas->size() * scale;
    // Where the card would lie with nothing in the way, in logical pixels.
    const Rect now = card->screenRect();
    // The card's present offset is measured in pixels and taken out again. Fitting the card where
    // it already lies would find nothing in the way, drop the offset and make it jump back and
    // forth.
    const Vec2 offsetPixels =
        parent->LocalToScreenPoint(m_CardPosition + m_CardOffset) - parent->LocalToScreenPoint(m_CardPosition);
    const Rect plain{now.x - offsetPixels.x, now.y - offsetPixels.y, now.width, now.height};
    if (plain.width <= 0) return;

    const float left = CARD_MARGIN * scale, right = screen.x - CARD_MARGIN * scale;
    const float bottom = CARD_BOTTOM * scale, top = screen.y - CARD_TOP * scale;
    float dx = 0;
    if (plain.x < left) dx = left - plain.x;
    // The right side is tested last, so it wins when the card is too wide for both. At scale 1, a
    // card at x -30 must start at 10, so dx is 40.
    if (plain.x + plain.width + dx > right) dx = right - plain.x - plain.width;
    // The lift is given in the parent's units, so its height in pixels is measured through the
    // parent.
    const float rise = parent->LocalToScreenPoint(m_CardPosition + Vec2(0, CARD_RISE)).y -
                       parent->LocalToScreenPoint(m_CardPosition).y;
    const Rect raised{plain.x + dx, plain.y + rise, plain.width, plain.height};
    const Rect onFigure = Intersection(raised, m_FigureScreenRect);
    // The card goes up only if it would hang below the foot limit, fits under the top limit when
    // raised, and misses the figure there. At scale 1 on a screen 1280 high the limits are 272 and
    // 1060: a card 300 high at y 200 would reach 930 and may rise, while one 450 high would reach
    // 1080 and stays down.
    const bool above =
        plain.y < bottom && plain.y + rise + plain.height <= top && onFigure.width * onFigure.height <= 0;

    const Vec2 origin = parent->LocalToScreenPoint(m_CardPosition);
    // Turns the slide from pixels into the parent's units; if that fails, the card stays as it is.
    const std::optional<Vec2> moved = parent->ScreenToLocalPoint(origin + Vec2(dx, 0));
    if (!moved) return;
    Vec2 offset{moved->x - m_CardPosition.x, 0};
    offset.x = Clamp(offset.x, -MOST_CARD_SLIDE, MOST_CARD_SLIDE);
    if (above) offset.y = CARD_RISE;
    if (glm::distance(offset, m_CardOffset) > 0.5f || above != m_IsCardAbove) PlaceSelectWindow(offset, above);
}

void UIHomeSymbolController::PlaceSelectWindow(Vec2 offset, bool above) {
    m_CardOffset = offset;
    m_IsCardAbove = above;
    const Ref<RectTransform> card = m_SelectWindow->GetComponent<RectTransform>();
    card->SetAnchoredPosition(m_CardPosition + offset);
    const float halfWidth = card->size().x / 2 - TAIL_INSET;
    // The tail moves against the slide to keep pointing at the symbol, but stops at the inset. For
    // a card 400 wide the limit is 200 - 34 = 166, so from a resting x of 0 a slide of 40 gives
    // -40 and one of 300 gives -166.
    const float tailX = Clamp(m_TailPosition.x - offset.x, -halfWidth, halfWidth);
    // A card below the symbol has its tail on the top edge. A raised one has it on the bottom
    // edge, with its y mirrored and the tail turned half round.
    const float edge = above ? 0.0f : 1.0f;
    m_SelectWindowTail->SetAnchors({0.5f, edge}, {0.5f, edge});
    m_SelectWindowTail->SetAnchoredPosition({tailX, above ? -m_TailPosition.y : m_TailPosition.y});
    m_SelectWindowTail->SetLocalEulerAngles({0, 0, above ? 180.0f : 0.0f});
}

void UIHomeSymbolController::Initialize(Ref<App::Home::HomeWork> homeWork, int stageAndQuestId) {
    m_HomeWork = homeWork;
    // A daily challenge is swapped for another stage id here, so the texts, the flag and both
    // click callbacks work with the swapped id.
    m_StageAndQuestId =
        Stages::IsDailyChallenge(stageAndQuestId) ? HomeUtility::GetDailyChallengeStageId() : stageAndQuestId;
    m_BaseScale = homeWork->parameter()->sequence.SymbolBaseScale;
    transform()->SetLocalScale({m_BaseScale, m_BaseScale, 1});

    m_SportsNameTextWindow->SetActive(true);
    m_SportsNameUpperText->SetText(Stages::GetStageAndQuestName(m_StageAndQuestId, false));
    ReflectSportsNameText();
    m_LandMarkNameText->SetText(GetLandMarkName(m_StageAndQuestId));
    ShowFlag();
}

void UIHomeSymbolController::ReflectSportsNameText() {
    m_SportsNameBottomText->SetText(HomeUtility::GetSportsNameText(m_StageAndQuestId, true, false));
}

// The first match wins, so the order counts: a daily challenge never gets the quest flag, and a
// quest is not asked whether it is cleared.
void UIHomeSymbolController::ShowFlag() {
    const int id = m_StageAndQuestId;
    const Ref<GameObject> shown = Stages::IsDailyChallenge(id)      ? m_DailyFlag
                                  : !Stages::IsStage(id)            ? m_QuestFlag
                                  : !Save::IsStageAndQuestClear(id) ? m_QuestionFlag
                                  : Save::IsExist1stZorCode(id)     ? m_NationalFlag
                                                                    : m_NoRankingFlag;
    for (const Ref<GameObject>& flag : {m_NationalFlag, m_QuestFlag, m_DailyFlag, m_QuestionFlag, m_NoRankingFlag})
        flag->SetActive(flag == shown);
    if (shown == m_NationalFlag) m_NationalFlagsSetting->SetSprite(*m_NationalFlagImage, Save::Get1stZorCode(id));
}

Color UIHomeSymbolController::GetSymbolColor(HomeSymbolColorSetting::ColorType colorType) const {
    using Kind = HomeSymbolColorSetting::Kind;
    const int id = m_StageAndQuestId;
    const Kind kind = !Stages::IsStage(id) ? Kind::Quest : Stages::IsBoss(id) ? Kind::Boss : Kind::Normal;
    return m_HomeSymbolColorSetting->GetColor(kind, colorType);
}

UIHomeSymbolController::Medal UIHomeSymbolController::EarnedMedal() const {
    const int id = m_StageAndQuestId;
    if (!Stages::IsStage(id)) return Save::GetStageAndQuestRank(id) == 0 ? QuestCleared : NoMedal;
    // A token clear comes before the saved medal. The range check below relies on the medal ids
    // running from Gold to Bronze; an id outside gives no medal.
    if (Save::IsTokenClearedStage(id)) return ClearedWithTp;
    const int medalId = Save::GetStageAndQuestMedalId(id);
    return medalId >= Gold && medalId <= Bronze ? Medal(medalId) : NoMedal;
}

void UIHomeSymbolController::SetActive_Medal(bool active) {
    const Medal medal = active ? EarnedMedal() : NoMedal;
    m_MedalRoot->SetActive(active);
    ShowOnly(m_MedalImage, medal);
    m_GoldMedalEffect->SetActive(medal == Gold);
    // Each redraw with a gold medal starts the shine over from its first wait.
    m_GoldMedalStatus = medal == Gold ? GoldMedalStatus::First : GoldMedalStatus::None;
}

int UIHomeSymbolController::OpponentId() const {
    const int id = m_StageAndQuestId;
    if (Stages::IsGuardian(id)) return ToInt(CharacterAlias::Id::Ostrel);
    if (Stages::IsRival(id)) return MasterDataManager::instance().stage().GetRecord(id).defaultcomid();
    return GetBossCharacterId(id);
}

void UIHomeSymbolController::SetActive_Boss(bool active) {
    const int id = m_StageAndQuestId;
    const bool shown =
        active && (!Stages::IsStage(id) || Stages::IsBoss(id) || Stages::IsGuardian(id) || Stages::IsRival(id));
    const Ref<Transform> frame = m_BossIcon->transform()->parent();
    frame->gameObject()->SetActive(shown);
    if (!shown) return;
    frame->SetLocalScale({m_BaseScale, m_BaseScale, 1});
    m_BossIcon->SetCharacterId(OpponentId(), Common::IconChrType::Home);
}

void UIHomeSymbolController::SetActive_Pictgram(bool active) {
    const int id = m_StageAndQuestId;
    // The pictogram and the lock exclude each other: the same IsUnlockedStage answer that shows
    // the lock in SetActive_LockIcon hides the pictogram here.
    const bool shown = active && Stages::IsStage(id) && !Stages::IsBoss(id) && !HomeUtility::IsUnlockedStage(id);
    m_PictgramRoot->SetActive(shown);
    if (shown) m_Pictgram->SetSportsId(GetStageSportsId(id));
}

void UIHomeSymbolController::SetActive_Material(bool active) {
    const bool shown = active && Stages::IsStage(m_StageAndQuestId);
    m_MaterialsWindowRoot->SetActive(shown);
    ShowRewards(m_MaterialsRewards, shown ? GetGoldRewards(m_StageAndQuestId) : MaterialRewards{});
}

void UIHomeSymbolController::SetActive_LockIcon(bool active) {
    m_LockIconRoot->SetActive(active);
    m_LockIcon->SetActive(active && HomeUtility::IsUnlockedStage(m_StageAndQuestId));
}

void UIHomeSymbolController::SetActive_StageTypeIcon(bool active, bool isSelect) {
    const bool daily = active && Stages::IsDailyChallenge(m_StageAndQuestId);
    m_IconRoot->SetActive(active);
    m_DailyIconSelect->SetActive(daily && isSelect);
    m_DailyIconNoSelect->SetActive(daily && !isSelect);
}

void UIHomeSymbolController::SetActive_SelectCollider(bool active, bool isSelect) {
    m_SelectCollider[0]->SetActive(active && isSelect);
    m_SelectCollider[1]->SetActive(active && !isSelect);
}

void UIHomeSymbolController::SetActive_LandMarkNameTextWindow(bool active) {
    m_LandMarkNameTextWindow->SetActive(active && !m_LandMarkNameText->text().empty());
}

void UIHomeSymbolController::SetActive_BossSilhouette(bool active) {
    const int id = m_StageAndQuestId;
    const bool shown = active && (!Stages::IsStage(id) || Stages::IsAreaBoss(id));
    m_BossSilhouette->SetActive(shown);
    m_BossSilhouetteText->SetActive(false);
    // A redraw ends a hint that is still up; once the status is no longer Text, its running timer
    // is ignored.
    m_SilhouetteStatus = shown ? SilhouetteStatus::Normal : SilhouetteStatus::None;
    if (!shown) return;
    const bool known = Save::GetEventGuideId(EventGuideId::MordaxAttack) == 2;
    m_BossSilhouette->SetCharacterId(known ? GetBossCharacterId(id) : ToInt(CharacterAlias::Id::None),
                                     SilhouetteType::Normal);
}

void UIHomeSymbolController::OnUpdate() {
    UpdateGoldShine();
    UpdateSilhouetteHint();
}

void UIHomeSymbolController::UpdateGoldShine() {
    // The first shine comes about 0.5 seconds after the medal is drawn, and later ones about 2
    // seconds apart.
    if (m_GoldMedalStatus == GoldMedalStatus::First) {
        m_GoldMedalTimer.SetStartTime(FIRST_SHINE_SECONDS);
        m_GoldMedalStatus = GoldMedalStatus::Loop;
    } else if (m_GoldMedalStatus == GoldMedalStatus::Loop && m_GoldMedalTimer.IsTimeOut()) {
        m_GoldMedalEffectTweenGroup->Begin();
        m_GoldMedalTimer.SetStartTime(SHINE_SECONDS);
    }
    m_GoldMedalTimer.Update();
}

void UIHomeSymbolController::UpdateSilhouetteHint() {
    if (m_SilhouetteStatus == SilhouetteStatus::Text && m_BossSilhouetteTimer.IsTimeOut()) {
        m_BossSilhouetteText->SetActive(false);
        m_SilhouetteStatus = SilhouetteStatus::Normal;
    }
    m_BossSilhouetteTimer.Update();
}

void UIHomeSymbolController::OnClickButtonFuncSymbol() {
    if (m_HomeWork->IsEnableButtonInput(true)) changeNowSymbol(m_StageAndQuestId);
}

void UIHomeSymbolController::OnClickButtonFuncOk() {
    if (!m_HomeWork->IsEnableButtonInput(true)) return;
    decideSelectWindow(m_StageAndQuestId);
    UIOrganizer::instance().ResetButtonEnable();
}

void UIHomeSymbolController::OnClickBossSilhouette() {
    // Taps while the hint is up do nothing, so they do not extend its 4 seconds.
    if (m_SilhouetteStatus != SilhouetteStatus::Normal) return;
    const int stagesLeft = GetTargetProgressOffsetNumber(Save::GetTouchNaviStageAndQuestId(0), m_StageAndQuestId);
    m_BossSilhouetteTimer.SetStartTime(HINT_SECONDS);
    m_BossSilhouetteText->SetActive(true);
    m_BossSilhouetteText->GetComponentInChildren<Label>()->SetText(
        Fwk::ReplaceAll(GetText(TEXT_STAGES_TO_BOSS), "<progress_num>", std::to_string(std::max(stagesLeft, 0))));
    m_SilhouetteStatus = SilhouetteStatus::Text;
}

// Counts the story slots that stand before the given one in the order of the master data. Cleared
// guardians are left out, and an id that is not found makes it count through the whole table.
int UIHomeSymbolController::GetTargetProgressNumber(int stageAndQuestId) {
    int count = 0;
    for (const auto& slot : MasterDataManager::instance().stageAndQuest().records()) {
        if (slot.id() == stageAndQuestId) break;
        if (!slot.storynavi() || slot.progressnumber() > LAST_STORY_PROGRESS_NUMBER) continue;
        if (!(Stages::IsGuardian(slot.id()) && Save::IsStageAndQuestClear(slot.id()))) ++count;
    }
    return count;
}

// With the current slot third and the target sixth, all of them story slots and none a cleared
// guardian, this gives 5 - 2 = 3: the current slot counts, the target does not. It can be negative
// when the target comes first, which OnClickBossSilhouette shows as 0.
int UIHomeSymbolController::GetTargetProgressOffsetNumber(int stageAndQuestIdNow, int stageAndQuestIdTarget) {
    return GetTargetProgressNumber(stageAndQuestIdTarget) - GetTargetProgressNumber(stageAndQuestIdNow);
}

}  // namespace App::UI::Home

/*
 * Runs the card-matching quest from loading to its result. Load gathers the variation data, the
 * effects and the layout; OnInitialize then registers the states and starts the first one, which
 * deals and previews the cards. From there the selecting state takes the taps, updates the shared
 * PelmanismWork and queues the animations, and hands over to the ending state once the work is
 * finished. The states own no view or data: they reach both through the controller, so they need a
 * completed Load. Game counters change at the tap, while the layout catches up through callbacks.
 */
#include "app/quest/pelmanism/pelmanism_controller.h"

#include "app/data/alias/bgm_alias.h"
#include "app/quest/common/effect_handle.h"
#include "app/quest/common/effect_manager.h"
#include "app/quest/common/quest_debug_menu.h"
#include "app/quest/pelmanism/ui_pelmanism_layout.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sound/se.h"
#include "app/ui/quest/ui_quest_windows.h"
#include "engine/core/awaited.h"
#include "framework/resource/resource_organizer.h"

namespace App::Sequence::QuestPelmanism {
namespace {

using EffectID = EffectTable::ID;
using Quest::EffectManager;
using LineType = PelmanismCharacterData::LineSetting::LineType;
using UI::QuestPelmanism::UIPelmanismLayout::AnnouceType;
using HostPose = UI::Quest::UIQuestHostPoses::Pose;

}  // namespace

REGISTER(QuestPelmanism);

// The states ----------------------------------------------------------------------------------------------------------

class PelmanismController::BaseState : public Quest::BaseState<PelmanismController> {
protected:
    // Dereferenced unchecked: m_View has to be set before a state is entered, which Load waits for
    // before it reports its end.
    Layout& view() const { return *instance().m_View; }
    PelmanismWork& work() const { return instance().m_Work; }
    std::string Line(LineType type) const {
        return work().variationData->characterData().lineSetting().GetRandomLine(type);
    }
};

// Queues the whole opening in one go and then leaves it to the event queue. The steps that animate
// cards are Wait events, which hand the layout a `done` callback to report with; the others are
// plain delays or single actions.
class PelmanismController::StateBegining : public BaseState {
    void Enter() override {
        PelmanismController& quest = instance();
        CRISoundManager::instance().PlayBGM(ToInt(BgmAlias::Id::BGM_QUEST1), true);
        view().SetCharacterLine(Line(LineType::Normal));
        const auto step = [&quest](auto action) { return Bind(&quest, action); };
        quest.AddEvent(Quest::Evt::Time(DEAL_DELAY));
        quest.AddEvent(Quest::Evt::Wait(
            step([&quest](Callback<> done) { quest.m_View->DealCards(quest.m_Work.cardInfos, done); })));
        quest.AddEvent(Quest::Evt::Wait(step([&quest](Callback<> done) { quest.m_View->TurnOverAllCards(done); })));
        quest.AddEvent(Quest::Evt::Time(PREVIEW_SECONDS));
        quest.AddEvent(Quest::Evt::Wait(step([&quest](Callback<> done) { quest.m_View->TurnBackAllCards(done); })));
        // The banner gets an empty callback, so the change to SelectCard, queued next, does not
        // depend on the banner's end.
        quest.AddEvent(Quest::Evt::Action(step([&quest] { quest.m_View->ShowAnnounce(AnnouceType::Start, {}); })));
        quest.AddEvent(Quest::Evt::Action(step([&quest] { quest.ChangeState(State::SelectCard); })));
    }
};

class PelmanismController::StateSelectCard : public BaseState {
    void Enter() override {
        work().isPlayable = true;
        // The controller's onTap is set only while this state is current. Exit clears it together
        // with isPlayable, so the two have to be kept in step.
        instance().onTap = Bind(&instance(), [this](const CardInfo& card) { OnTapCard(card); });
    }
    void Exit() override {
        instance().onTap = {};
        work().isPlayable = false;
    }
    void Update() override {
        // The lock also covers the match and miss presentations, so this cannot cut one short; in
        // that case `closing` makes the change to Ending.
        if (work().isFinished && !m_IsTuringCard) instance().ChangeState(State::Ending);
    }

    // Refuses a third card, a card whose pair is already found, and the card tapped first in this
    // turn, which would otherwise match itself by its own pairId.
    bool IsAllowed(const CardInfo& card) const {
        if (m_TapCardList.size() >= 2 || m_HoldCards.contains(card.uniqueId)) return false;
        return std::ranges::none_of(m_TapCardList,
                                    [&](const CardInfo& tapped) { return tapped.uniqueId == card.uniqueId; });
    }

    void OnTapCard(const CardInfo& card) {
        if (m_IsTuringCard || !IsAllowed(card)) return;
        m_TapCardList.push_back(card);
        // Set before the turn starts and released in its callback, so taps during the animation
        // are dropped rather than stored.
        m_IsTuringCard = true;
        const bool second = m_TapCardList.size() == 2;
        bool correct = false;
        if (second) {
            // pairId is shared by the two cards of a pair, while uniqueId tells single cards
            // apart: the match compares the first, and the held set stores the second.
            correct = m_TapCardList[0].pairId == m_TapCardList[1].pairId;
            PlayerWork& player = work().playerWork;
            if (correct) {
                m_HoldCards.insert(m_TapCardList[0].uniqueId);
                m_HoldCards.insert(m_TapCardList[1].uniqueId);
                ++player.currentPairCount;
            } else {
                --player.currentLife;
            }
            // Has to follow the counter changes above, so that the result takes this turn into
            // account. A first card changes no counter and skips it.
            work().CalculateResult();
        }
        PelmanismController& quest = instance();
        // `second` and `correct` are captured by value because the callback can run after this
        // method has returned.
        view().TurnOverCard(card.uniqueId, Bind(&quest, [this, second, correct] {
                                // After a first card only the lock is released; the card stays in
                                // m_TapCardList to wait for its partner.
                                if (!second) {
                                    m_IsTuringCard = false;
                                    return;
                                }
                                view().SetCharacterLine(Line(correct ? LineType::Correct : LineType::Miss));
                                view().ShowCharacterPose(correct ? HostPose::Right : HostPose::Wrong);
                                m_IsTuringCard = false;
                                // Takes the lock again at once, in the same call, so no tap or
                                // update gets in between.
                                CheckTapCards(correct);
                            }));
    }

    // Shows the outcome of a full turn. The two cards are copied out before the list is cleared,
    // because the queued callbacks still need them later; the lock then keeps new taps out until
    // `closing` runs.
    void CheckTapCards(bool correct) {
        const CardInfo card1 = m_TapCardList.at(0), card2 = m_TapCardList.at(1);
        m_TapCardList.clear();
        m_IsTuringCard = true;
        PelmanismController& quest = instance();
        // The common end of both outcomes. The lock is released first; a finished game then goes
        // to Ending without returning to the normal line and the idle pose.
        const Callback<> closing = Bind(&quest, [this] {
            m_IsTuringCard = false;
            if (work().isFinished) return instance().ChangeState(State::Ending);
            view().SetCharacterLine(Line(LineType::Normal));
            view().ShowCharacterPose(HostPose::Idle);
        });
        // A match is played as a chain of events: a 0.2 second step that scales both cards, the
        // item presentation, a 0.3 second pause, then `closing`. The item needs only card1, which
        // stands for the pair.
        if (correct) {
            PlaySe(SeAlias::Id::SE_QUEST_PELM_CARD_MATCH);
            PlayMatchEffect(quest.m_CardMatchEffect1Handle, card1.uniqueId);
            PlayMatchEffect(quest.m_CardMatchEffect2Handle, card2.uniqueId);
            quest.AddEvent(Quest::Evt::Time(0.2f, {},
                                            Bind(&quest,
                                                 [this, card1, card2] {
                                                     view().ScaleCard(card1.uniqueId, {});
                                                     view().ScaleCard(card2.uniqueId, {});
                                                 }),
                                            {}));
            quest.AddEvent(Quest::Evt::Wait(
                Bind(&quest, [this, card1](Callback<> done) { view().ShowCorrectItem(card1, done); })));
            quest.AddEvent(Quest::Evt::Time(0.3f));
            quest.AddEvent(Quest::Evt::Action(closing));
            return;
        }
        PlaySe(SeAlias::Id::SE_QUEST_PELM_CARD_MISS);
        // The life lost at the tap reaches the layout only here: going from 3 to 2, the work holds
        // 2 while the layout has not yet been told. Both cards turn back together, and only the
        // second one carries `closing`, so that it runs once per miss.
        quest.AddEvent(Quest::Evt::Time(1.0f, {},
                                        Bind(&quest,
                                             [this, card1, card2, closing] {
                                                 const PlayerWork& player = work().playerWork;
                                                 view().SetRemainingLife(player.currentLife, player.isInfiniteLife);
                                                 view().PlayMissAnimation();
                                                 view().TurnBackCard(card1.uniqueId, {});
                                                 view().TurnBackCard(card2.uniqueId, closing);
                                             }),
                                        {}));
    }

    void PlayMatchEffect(const Ref<Quest::EffectHandle>& effect, int uniqueId) const {
        // The effect is optional: without a handle the match goes on without it. It is moved to
        // the card before it plays.
        if (!effect) return;
        effect->transform()->SetPosition(view().GetCardPosition(uniqueId));
        effect->Play();
    }

    // True while a card turns and while an outcome is presented; taps and the change in Update
    // both wait for it.
    bool m_IsTuringCard = false;
    // The cards of the current turn, two at the most.
    std::vector<CardInfo> m_TapCardList;
    // The uniqueIds of the cards already paired; they stay in here for as long as the state lives.
    std::set<int> m_HoldCards;
};

class PelmanismController::StateEnding : public BaseState {
    void Enter() override { instance().PlayEnding(Quest::IsSuccess(work().result)); }
};

// The controller ------------------------------------------------------------------------------------------------------

PelmanismController::PelmanismController(Ref<GameObject> root, int level) : m_Root(root), m_Work(level) {}
PelmanismController::~PelmanismController() = default;

std::string PelmanismController::stateName() const {
    return currentStateName<State>();
}

void PelmanismController::OnLoad(Callback<> onFinish) {
    StartTask(Load(std::move(onFinish)));
}

// Starts the three loads without waiting for one before the next, then waits for all of them
// together. PlaceEffects needs both the layout and the effects, and the preload needs the stage
// data, so both come after that wait.
Task PelmanismController::Load(Callback<> onFinish) {
    int variationNumber = variation();
    Quest::QuestDebugMenu::SetVariation(variationNumber, questId());
    const std::string path = fmt::format(PelmanismVariationData::PATH_FORMAT, variationNumber);
    m_VariationDataHandle = Fwk::ResourceOrganizer::Load<PelmanismVariationData>(
        path, Bind(this, [this, path](std::shared_ptr<PelmanismVariationData> data) {
            // The load has told why; the quest cannot start without its variation, and leaves.
            if (!data) return Fwk::ResourceOrganizer::onEssentialLoadFailed()(path);
            m_VariationData = data;
            m_Work.Setup(data);
        }));
    EffectManager::Create(m_Root->transform());
    // Two match effects, because both cards of a pair play one at the same time; a single one
    // serves the ending.
    const EffectManager::Parameter effects[] = {{EffectID::QUEST_CARD_MATCH, 2}, {EffectID::QUEST_CONGRATULATIONS, 1}};
    EffectManager::instance().Initialize(effects);
    m_ViewHandle = Layout::Create(Bind(this, [this](Ref<Layout> view) { m_View = view; }));
    // If the variation fails to load, m_VariationData stays null, this condition is not met and
    // onFinish is not called.
    co_await Until([this] { return m_VariationData && m_View && EffectManager::instance().isLoadCompleted(); });
    PlaceEffects();
    Awaited<> preloaded;
    m_View->Preload(&m_VariationData->stageData(), preloaded.callback());
    co_await preloaded;
    onFinish();
}

void PelmanismController::PlaceEffects() {
    EffectManager& effects = EffectManager::instance();
    const Ref<Transform> overLayout = m_View->transform();
    // The match effects get only a parent here, as PlayMatchEffect positions them for each pair.
    // The congratulation effect is not moved later, so its position and rotation are reset below.
    for (Ref<Quest::EffectHandle>* effect : {&m_CardMatchEffect1Handle, &m_CardMatchEffect2Handle}) {
        *effect = effects.GetEffect(EffectID::QUEST_CARD_MATCH);
        (*effect)->SetParent(overLayout);
        (*effect)->StopImmediate();
    }
    m_CongratulationsEffectHandle = effects.GetEffect(EffectID::QUEST_CONGRATULATIONS);
    m_CongratulationsEffectHandle->SetParent(overLayout);
    m_CongratulationsEffectHandle->ResetPositionAndRotation();
    m_CongratulationsEffectHandle->StopImmediate();
}

void PelmanismController::OnInitialize() {
    CheckTutorialEvent(TUTORIAL_EVENT_ID);
    AddState(State::None);
    AddState<StateBegining>(State::Begining);
    AddState<StateSelectCard>(State::SelectCard);
    AddState<StateEnding>(State::Ending);
    ChangeState(State::Begining);
    m_View->Setup(m_Work);
    // A tap travels from the layout to OnTap and on to the controller's onTap, which the selecting
    // state fills. The layout's binding can thus stay the same while the states change.
    m_View->onTap = Bind(this, &PelmanismController::OnTap);
}

void PelmanismController::PlayEnding(bool success) {
    GoToResult(success);
    if (success) {
        PlaySe(Se::QUEST_CMN_CLEAR);
        if (m_CongratulationsEffectHandle) m_CongratulationsEffectHandle->Play();
    } else {
        PlaySe(Se::QUEST_CMN_FAILED);
    }
}

void PelmanismController::OnFinish(Fwk::SequenceParameters&) {
    // The view can be null when the quest ends before its layout was created.
    if (m_View) m_View->SetEnableUI(false);
}

// The variation data is unloaded last, after the layout that was given a reference to its stage
// data. The effect manager is destroyed only if it exists, which also covers a release before Load
// created it.
void PelmanismController::OnRelease() {
    Layout::Destory(m_View, m_ViewHandle);
    if (EffectManager::isExistInstance()) EffectManager::Destroy();
    Fwk::ResourceOrganizer::Unload(m_VariationDataHandle);
}

std::unique_ptr<Quest::QuestControllerBase> QuestPelmanism::CreateController() {
    return std::make_unique<PelmanismController>(gameObject(), clampedLevel());
}

void QuestPelmanism::CloseInternal() {}

std::vector<UI::Quest::ResultFigure> PelmanismController::resultFigures() const {
    using namespace UI::Quest;
    // Each turn turns two cards: a pair found, or a life lost.
    const PlayerWork& player = m_Work.playerWork;
    // Misses are derived from the lives, as each one takes exactly one: 5 at the start and 3 left
    // make 2 misses, and with 4 pairs found that is 6 turns. The floor of 0 keeps a surplus of
    // lives from lowering the count.
    const int misses = std::max(0, player.maxLife - player.currentLife);
    return {CountFigure(ResultText::PAIRS_FOUND, player.currentPairCount, m_Work.targetPairCount),
            CountFigure(ResultText::TURNS, player.currentPairCount + misses)};
}

}  // namespace App::Sequence::QuestPelmanism

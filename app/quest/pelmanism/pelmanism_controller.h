#pragma once

#include "app/quest/common/base_quest_sequence.h"
#include "app/quest/pelmanism/pelmanism_work.h"

namespace App::Quest {
class EffectHandle;
}

namespace App::UI::QuestPelmanism::UIPelmanismLayout {
class UIPelmanismLayoutController;
}

namespace App::Sequence::QuestPelmanism {

/// The memory-card quest: cards are dealt face down, shown for two seconds, and turned two at a time. A pair stays
/// up and presents its item; a miss costs a life. Every pair wins, no lives left loses.
class PelmanismController : public Quest::BaseQuestController<PelmanismController> {
public:
    enum class State { None, Begining, SelectCard, Ending };
    static constexpr int TUTORIAL_EVENT_ID = 10110;
    static constexpr float DEAL_DELAY = 1.0f;
    static constexpr float PREVIEW_SECONDS = 2.0f;

    PelmanismController(Ref<GameObject> root, int level);
    ~PelmanismController() override;

    Callback<const CardInfo&> onTap;

    const PelmanismWork& work() const { return m_Work; }
    std::string stateName() const override;

private:
    class BaseState;
    class StateBegining;
    class StateSelectCard;
    class StateEnding;

    using Layout = UI::QuestPelmanism::UIPelmanismLayout::UIPelmanismLayoutController;

    void OnLoad(Callback<> onFinish) override;
    void OnInitialize() override;
    void OnRelease() override;
    void OnUpdate() override {}
    void OnFinish(Fwk::SequenceParameters& resultDictionary) override;
    std::vector<UI::Quest::ResultFigure> resultFigures() const override;
    void OnTap(const CardInfo& cardInfo) { onTap(cardInfo); }
    /// The level data, the effects and the layout together, then the layout's pictures.
    Task Load(Callback<> onFinish);
    /// Puts the card-match and congratulation effects over the layout, stopped.
    void PlaceEffects();
    void PlayEnding(bool success);

    Ref<GameObject> m_Root;
    PelmanismWork m_Work;
    Fwk::ResourceHandlePtr m_VariationDataHandle;
    std::shared_ptr<PelmanismVariationData> m_VariationData;
    Ref<Quest::EffectHandle> m_CardMatchEffect1Handle, m_CardMatchEffect2Handle, m_CongratulationsEffectHandle;
    Fwk::ResourceHandlePtr m_ViewHandle;
    Ref<Layout> m_View;
};

/// The memory-card quest's screen.
class QuestPelmanism : public Quest::BaseQuestSequence {
    REFLECT(QuestPelmanism, BaseQuestSequence)

private:
    std::unique_ptr<Quest::QuestControllerBase> CreateController() override;
    std::string questSoundSheet() const override { return "se_quest_pelm"; }
    void CloseInternal() override;
};

}  // namespace App::Sequence::QuestPelmanism

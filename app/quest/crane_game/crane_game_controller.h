#pragma once

// The crane-game quest: a claw machine of real bodies. Each play moves the carriage sideways and then away from the
// front while a button is held, drops the claw, closes it, lifts it, brings it home and opens it above the outlet.
// Every prize that fell into the outlet is produced; genuine ones count. Enough genuine prizes win, and the plays
// running out loses.

#include "app/quest/common/base_quest_sequence.h"
#include "app/quest/common/effect_handle.h"
#include "app/quest/crane_game/crane_game_work.h"
#include "app/quest/crane_game/producibles.h"
#include "app/quest/crane_game/referee.h"
#include "app/sports/common/sports_physics_setup.h"

namespace App::Sequence::QuestCraneGame {

namespace Development {
/// The renderer inspector, which only a development build links.
class RendererDebugger;
}  // namespace Development

class CraneGameController : public Quest::BaseQuestController<CraneGameController> {
public:
    enum class State {
        None = 0,
        Start = 1,
        ProductionStart = 2,
        CraneMoveRight = 3,
        ProductionInterval1 = 4,
        ProductionInterval2 = 5,
        CraneMoveForward = 6,
        CraneBarDown = 7,
        CraneArmClose = 8,
        CraneBarUp = 9,
        CraneMoveReturn = 10,
        CraneArmOpen = 11,
        ProductionFinish = 12,
        Finish = 13,
    };
    static constexpr int TUTORIAL_LISSE = 10610;
    static constexpr int TUTORIAL_SQUONK_AND_GLIMBO = 10611;
    /// The side view and the hold of Forward, taught when the view first turns to the side.
    static constexpr int TUTORIAL_SIDE = 10612;
    /// How long the arms' opening may be followed by prizes still moving before the play is judged.
    static constexpr float ARM_OPEN_SETTLE_SECONDS = 0.5f;

    CraneGameController(Ref<GameObject> root, int level);
    ~CraneGameController() override;

    std::string stateName() const override;
    CraneGameWork& work() { return *m_Work; }
    const CraneGameWork& work() const { return *m_Work; }
    const Producibles::IProducible* producible() const { return m_Producible.get(); }

    /// The development build's renderer inspector, behind a toggle of the debug menu's page "QuestCraneGame".
    void CreateRendererDebugger();
    void DestroyRendererDebugger();
    /// What makes the inspector; a program that has debug tools sets it, and without it the toggle does nothing.
    static inline std::shared_ptr<Development::RendererDebugger> (*MakeRendererDebugger)() = nullptr;

private:
    class BaseState;
    class StateStart;
    class StateProductionStart;
    class StateCraneMoveRight;
    class StateProductionInterval1;
    class StateProductionInterval2;
    class StateCraneMoveForward;
    class StateCraneBarDown;
    class StateCraneArmClose;
    class StateCraneBarUp;
    class StateCraneMoveReturn;
    class StateCraneArmOpen;
    class StateProductionFinish;
    class StateFinish;

    void OnLoad(Callback<> onFinish) override;
    void OnInitialize() override;
    void OnUpdate() override;
    void OnFinish(Fwk::SequenceParameters& resultDictionary) override;
    std::vector<UI::Quest::ResultFigure> resultFigures() const override;
    void OnPreRelease() override;
    void OnRelease() override;

    void CreateReferee();
    /// What of the quest's data keeps the level from being played: an asset and why, or with no why one whose load
    /// failed, which has told why.
    struct UnfitData {
        std::string address;
        std::optional<std::string> problem;
    };

    /// The data, the HUD, the stage and the effects, one after the other, then the cameras and the crane.
    Task Load(Callback<> onFinish);
    /// What keeps the level from being played: the variation, once it has arrived, and then the physics, prize and
    /// produce data for the prizes that the level places; none when all can serve it.
    std::optional<UnfitData> FindUnfitVariation(int variationNumber,
                                                const DataModels::VariationData* variationData) const;
    std::optional<UnfitData> FindUnfitData() const;
    /// Tells what is unfit, once, and fails the load so that the quest leaves for the title; false when nothing is.
    static bool Leave(const std::optional<UnfitData>& unfit);
    /// Stores the level's layout and switches to the quest's performance preset.
    void SetUpVariation(std::shared_ptr<DataModels::VariationData> data);
    /// The shaders, then the scene, then the prizes and props that the level lays out.
    Task LoadStage();
    Task LoadEffects();
    void RegisterStates();
    void PlaceLayout();
    void ShakePrizes();
    /// The plays left and the prizes won against the rule, in the HUD.
    void ShowCounters();

    /// To `finishState` once the referee has decided, else to `nextState`.
    void Judge(State finishState, State nextState);
    /// Takes the outlet's first prize into a production; true when one runs.
    bool BeginProduction();
    void AddProductionEvent();
    /// Advances the production; false once none runs.
    bool UpdateProduction();
    void EndProduction();
    static std::unique_ptr<Producibles::IProducible> CreateProducible(Ref<Layoutables::Prize> prize);
    int GetSpeechBubblesIndex() const;
    void ShowResult();

    Ref<GameObject> m_Root;
    Judgement::Referee m_Referee;
    std::unique_ptr<CraneGameWork> m_Work;
    PrizesShaker m_PrizesShaker;
    std::unique_ptr<Producibles::IProducible> m_Producible;
    /// The bounce and sleep thresholds from before the quest's, put back at its release.
    Sports::SportsPhysicsSetup m_Physics;
    bool m_IsPreRelease = false;
    Fwk::ResourceHandlePtr m_LayoutHandle;
    Ref<Quest::EffectHandle> m_EffectHandle;
    std::shared_ptr<Development::RendererDebugger> m_RendererDebugger;
};

/// The crane game's screen. It makes the effect and resource managers, and is finalised once the resources are gone.
class QuestCraneGame : public Quest::BaseQuestSequence {
    REFLECT(QuestCraneGame, BaseQuestSequence)

public:
    bool IsFinalized() override { return m_IsFinalized; }
    void Close() override;
    /// The level index of a quest level: 0 plays `Normal`, 2 `VeryEasy`.
    static int LevelIndex(int questLevel) { return std::clamp(2 - questLevel, 0, 2); }

private:
    void OnCreate() override;
    std::unique_ptr<Quest::QuestControllerBase> CreateController() override;
    std::string questSoundSheet() const override { return "se_quest_crane"; }

    bool m_IsFinalized = false;
};

}  // namespace App::Sequence::QuestCraneGame

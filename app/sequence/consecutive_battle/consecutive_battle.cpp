/*
 * Moves a chain of stages along by requesting the next sequence while it boots. Progress lives in
 * AppWork, outside this screen, so a later boot can pick it up. Empty parameters mean "continue";
 * parameters without the expected key request nothing.
 */
#include "app/sequence/consecutive_battle/consecutive_battle.h"

#include "app/general/app_work.h"
#include "app/sequence/stage_boot_parameters.h"
#include "framework/sequence/sequence_manager.h"

namespace App::Sequence {
namespace {

using Fwk::SequenceManager;

void StartChain(ConsecutiveBattleWork& chain, const ConsecutiveBattleParameter& boot) {
    chain.Start(boot.stageId);
    // A resumed chain skips SportsBefore and boots the battle directly with the rank it was given.
    if (boot.isResume) return SportsBoot::NormalBoot({chain.GetCurrentStageId(), boot.resumeRank});
    SequenceManager::instance().RequestChange(
        "SportsBefore", {{SportsBeforeBootParameter::KEY, SportsBeforeBootParameter{.stageId = boot.stageId}}});
}

void ContinueChain(ConsecutiveBattleWork& chain) {
    if (chain.IsNext()) {
        // Advances before the stage id is read, so the boot below gets the new stage.
        chain.Next();
        SportsBoot::NormalBoot({.stageId = chain.GetCurrentStageId(), .medalId = 0});
    } else {
        chain.End();
        SequenceManager::instance().RequestChange("HomeSequence");
    }
}

}  // namespace

REGISTER(ConsecutiveBattle);

void ConsecutiveBattle::Bootstrap(const Fwk::SequenceParameters& parameters, bool) {
    ConsecutiveBattleWork& chain = AppWork::instance().consecutiveBattleWork;
    if (parameters.empty()) {
        ContinueChain(chain);
    } else if (const auto* boot = parameters.Find<ConsecutiveBattleParameter>(ConsecutiveBattleParameter::KEY)) {
        StartChain(chain, *boot);
    }
}

Task ConsecutiveBattle::Setup() {
    co_await NextTick();
    m_Initialized = true;
}

}  // namespace App::Sequence

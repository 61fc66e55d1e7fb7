/*
 * Prepares what a match test needs, a new save and the loaded master tables, and offers short ways
 * to a stage row and its boot record. Tests pick a row by a condition rather than by a fixed id,
 * then pass its id to BootOf.
 */
#pragma once

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/sports/common/sports_boot.h"
#include "schema/master_data/stage.pb.h"
#include "tests/support/engine_fixture.h"

namespace App::Sports {

/// A new save and the shipped tables.
class MatchDataTest : public Testing::EngineTest {
protected:
    using Bit = SportsBootStatus::Bit;
    using Character = CharacterAlias::Id;
    using Sport = SportsAlias::Id;
    using StageRow = masterData::stageRecord;

    MatchDataTest() {
        GameObject::Create("Work")->AddComponent<AppWork>();
        GameObject::Create("Save")->AddComponent<AppSaveData>()->StartTask(AppSaveData::LoadAll());
        // The tables are loaded before SetupByMasterData, which applies them to the save component
        // created above.
        MasterDataManager::instance().LoadImmediately();
        AppSaveData::SetupByMasterData();
        Step();
    }

    static const StageRow& FindStage(bool (*matches)(const StageRow&)) {
        const StageRow* stage = MasterDataManager::instance().stage().FindFirst(matches);
        // Throwing ends the test with a reason, where dereferencing the null pointer would crash
        // the whole run.
        if (!stage) throw std::runtime_error("the campaign has no such stage");
        return *stage;
    }

    /// An ordinary race of four.
    static const StageRow& RaceStage() {
        return FindStage([](const StageRow& row) {
            return row.type() == 1 && row.sportsid() <= ToInt(Sport::Athhun) && !row.isboss() && !row.isrival() &&
                   !row.defaultcomid();
        });
    }

    static SportsBootParameter BootOf(int stageId) {
        return SportsBoot::MakeRecord(SportsBoot::NormalBootInfo{stageId});
    }
};

}  // namespace App::Sports

#pragma once

#include "app/general/screen_base.h"
#include "app/sequence/ranking_list/ranking_list_boot_parameter.h"

namespace App::Sequence {

class RankingListController;

/// The weekly rankings: the team countries, and the world's and the friends' players of one stage. It opens on the
/// layer that its boot parameter names, the country ranking when none is named.
class RankingList : public ScreenBase {
    REFLECT(RankingList, ScreenBase)

public:
    RankingList();
    ~RankingList() override;

    void Bootstrap(const Fwk::SequenceParameters& parameters, bool forward) override;
    bool IsInitialized() override;
    void Back();

    Objective objective() const { return m_Objective; }
    int stageId() const { return m_StageId; }
    RankingListController& controller() { return *m_Controller; }

private:
    Task Setup() override;
    void OnDestroy() override;

    std::unique_ptr<RankingListController> m_Controller;
    Objective m_Objective = Objective::None;
    int m_StageId = 0;
};

}  // namespace App::Sequence

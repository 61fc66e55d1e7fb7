#pragma once

// The line-defence judge: the quests' referee, on which a loss is found before a win, with this quest's conditioners.

#include "app/quest/common/referee.h"

namespace App::Sequence::QuestLineDefense::Judgement {

using App::Quest::Judgement::Condition;
using App::Quest::Judgement::IConditioner;
using App::Quest::Judgement::Result;

class Referee : public App::Quest::Judgement::Referee {
public:
    Referee() : App::Quest::Judgement::Referee(Result::Lose) {}
};

namespace Conditions {
/// The enemies defeated have reached the rule's count.
class EnemyDefeatCount : public IConditioner {
public:
    bool Judge() override;
};
/// The hits on the player have reached the rule's count.
class PlayerDeadCount : public IConditioner {
public:
    bool Judge() override;
};
}  // namespace Conditions

}  // namespace App::Sequence::QuestLineDefense::Judgement

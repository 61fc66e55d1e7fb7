#pragma once

// The crane game's judge: the quests' referee, on which a win is found before a loss, with this quest's conditioners.

#include "app/quest/common/referee.h"

namespace App::Sequence::QuestCraneGame::Judgement {

using App::Quest::Judgement::Condition;
using App::Quest::Judgement::IConditioner;
using App::Quest::Judgement::Result;

class Referee : public App::Quest::Judgement::Referee {
public:
    Referee() : App::Quest::Judgement::Referee(Result::Win) {}
};

namespace Conditions {
/// The plays used have reached the rule's count.
class PlayableCount : public IConditioner {
public:
    bool Judge() override;
};
/// The genuine prizes won have reached the rule's count.
class SuccessfulCount : public IConditioner {
public:
    bool Judge() override;
};
}  // namespace Conditions

}  // namespace App::Sequence::QuestCraneGame::Judgement

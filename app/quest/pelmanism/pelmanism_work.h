#pragma once

#include "app/quest/common/quest_result.h"
#include "app/quest/pelmanism/pelmanism_data.h"

namespace App::Sequence::QuestPelmanism {

/// The lives and the pairs of one play.
struct PlayerWork {
    int currentLife = 0;
    int currentPairCount = 0;
    bool isInfiniteLife = false;
    int maxLife = 0;
};

/// One card on the board. The two cards of a pair share the pair id, which is the even unique id of the two.
struct CardInfo {
    int uniqueId = 0;
    int pairId = 0;
    const PelmanismCardData::SpriteSetting* spriteSetting = nullptr;

    /// The board in its dealt order: the pictures that every board has, then a random choice of the others, shuffled.
    /// Slots beyond `count` are dropped; a count above twice the pictures leaves empty slots (uniqueId -1).
    static std::vector<CardInfo> CreateCardInfos(int count, const PelmanismCardData& cardData);
};

/// The state of one play of the memory-card quest.
class PelmanismWork {
public:
    explicit PelmanismWork(int level) : level(level) {}

    void Setup(std::shared_ptr<const PelmanismVariationData> data);
    /// A success once every pair is found.
    void CheckPairs();
    /// A failure once the lives are gone, unless they are unlimited.
    void CheckLife();
    void CalculateResult() {
        CheckPairs();
        CheckLife();
    }
    void Finish() { isFinished = true; }
    int maxLife() const { return levelSetting ? levelSetting->maxLife() : 0; }

    bool isPlayable = false;
    bool isFinished = false;
    int targetPairCount = 0;
    Quest::ResultPtr result;
    PlayerWork playerWork;
    std::vector<CardInfo> cardInfos;
    std::shared_ptr<const PelmanismVariationData> variationData;
    const PelmanismVariationData::LevelSetting* levelSetting = nullptr;
    int level = 0;
};

}  // namespace App::Sequence::QuestPelmanism

/*
 * Deals the board for one play and judges when that play is over. Setup takes the level and the
 * cards from the variation data, and the two checks then compare the player's counts with them.
 * The check that ends the play sets isFinished, after which the other leaves the result alone.
 * CalculateResult asks CheckPairs first, so the last pair found with no life left still counts as
 * a success.
 */
#include "app/quest/pelmanism/pelmanism_work.h"

#include "engine/core/random.h"

namespace App::Sequence::QuestPelmanism {

std::vector<CardInfo> CardInfo::CreateCardInfos(int count, const PelmanismCardData& cardData) {
    std::vector<CardInfo> cards(size_t(std::max(count, 0)), CardInfo{.uniqueId = -1, .pairId = -1});
    int next = 0;
    const auto place = [&](const PelmanismCardData::SpriteSetting& sprite) {
        // With a count of 5 the third picture starts at next = 4 and fills slot 4 alone; later
        // pictures fill nothing.
        for (int id = next; id < next + 2 && id < count; ++id) {
            cards.at(size_t(id)) = CardInfo{.uniqueId = id, .pairId = next, .spriteSetting = &sprite};
        }
        next += 2;
    };
    for (const auto& sprite : cardData.alwaysContainSpriteSettings()) place(sprite);
    std::vector<int> others(size_t(cardData.spriteSettingLength()));
    std::iota(others.begin(), others.end(), 0);
    Random::logic().Shuffle(others);
    for (const int index : others) place(cardData.GetSpriteSetting(index));
    Random::logic().Shuffle(cards);
    return cards;
}

void PelmanismWork::Setup(std::shared_ptr<const PelmanismVariationData> data) {
    variationData = std::move(data);
    levelSetting = &variationData->GetLevelSetting(level);
    cardInfos = CardInfo::CreateCardInfos(levelSetting->cardCount(), variationData->cardData());
    targetPairCount = int(cardInfos.size()) / 2;
    // A negative maxLife in the level data means unlimited lives, and CheckLife then never fails
    // the play.
    playerWork = PlayerWork{.currentLife = levelSetting->maxLife(),
                            .currentPairCount = 0,
                            .isInfiniteLife = levelSetting->maxLife() < 0,
                            .maxLife = levelSetting->maxLife()};
}

void PelmanismWork::CheckPairs() {
    if (isFinished || playerWork.currentPairCount < targetPairCount) return;
    result = Quest::MakeSuccess();
    isFinished = true;
}

void PelmanismWork::CheckLife() {
    if (isFinished || playerWork.isInfiniteLife || playerWork.currentLife > 0) return;
    result = Quest::MakeFailure();
    isFinished = true;
}

}  // namespace App::Sequence::QuestPelmanism

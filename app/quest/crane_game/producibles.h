#pragma once

// The production of a prize that fell into the outlet: it rises in front of the production camera, is revealed with
// its name and message, and is hidden. A genuine prize counts as won when its production is disposed of.

#include "app/data/timer.h"
#include "app/quest/crane_game/layoutables.h"

namespace App::Sequence::QuestCraneGame::Producibles {

class IProducible {
public:
    virtual ~IProducible() = default;
    /// Once a frame, in scaled time.
    virtual void Update() = 0;
    virtual void Dispose() = 0;
    virtual bool isDone() const = 0;
    virtual bool isGenuine() const = 0;
    /// Which host speaks of it: 1 for Glimbo, else 0.
    virtual int speechBubblesIndex() const = 0;
};

/// What both kinds share: the pose in front of the camera, the rise, the texts.
class PrizeProducible : public IProducible {
public:
    /// The prize's name, or empty when its kind has none.
    std::string GetName() const;
    std::string GetMessage() const;

protected:
    /// Makes the prize kinematic and sets it half-way between the camera's planes, at height 0.
    explicit PrizeProducible(Ref<Layoutables::Prize> prize);
    /// Raises the prize by the timer's share of its way.
    void Rise();
    /// Passes the texts to the HUD.
    void PlayProductionText() const;
    /// The end both kinds share, from WaitOpen: the revealed prize is held, then held for the close, then hidden at
    /// Finish.
    template <class Phase>
    void UpdateEnding(Phase& phase);

    Ref<Layoutables::Prize> m_Prize;
    Timer m_Timer;
};

class PrizeGenuine : public PrizeProducible {
public:
    enum class Phase { Start = 0, WaitUp = 1, WaitShake = 2, WaitOpen = 3, WaitClose = 4, Finish = 5 };

    explicit PrizeGenuine(Ref<Layoutables::Prize> prize) : PrizeProducible(std::move(prize)) {}
    void Update() override;
    /// Counts the prize as won.
    void Dispose() override;
    bool isDone() const override { return m_Phase == Phase::Finish; }
    bool isGenuine() const override { return true; }
    int speechBubblesIndex() const override;
    Phase phase() const { return m_Phase; }

private:
    void Reveal();

    Phase m_Phase = Phase::Start;
};

class PrizeFake : public PrizeProducible {
public:
    enum class Phase { Start = 0, WaitUp = 1, WaitOpen = 2, WaitClose = 3, Finish = 4 };

    explicit PrizeFake(Ref<Layoutables::Prize> prize) : PrizeProducible(std::move(prize)) {}
    void Update() override;
    void Dispose() override {}
    bool isDone() const override { return m_Phase == Phase::Finish; }
    bool isGenuine() const override { return false; }
    int speechBubblesIndex() const override { return 0; }
    Phase phase() const { return m_Phase; }

private:
    Phase m_Phase = Phase::Start;
};

/// A genuine production for Pellow, Squonk and Glimbo, a fake one for the rest, none for an unknown id.
std::unique_ptr<IProducible> CreateProducible(Ref<Layoutables::Prize> prize);

}  // namespace App::Sequence::QuestCraneGame::Producibles

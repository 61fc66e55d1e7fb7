#pragma once

// The tree that sends the enemies down the lanes: a platoon of squads, a squad of units (teams or tutorial steps).
// At every level one rule starts the children: once every earlier child has been annihilated, or by time.

#include "app/quest/line_defense/line_defense_data.h"

namespace App::Sequence::QuestLineDefense::MarchControllers {

/// Bits of a controller's progress.
class Status {
public:
    enum Flag { None = 0, Started = 1, Updated = 2, Finished = 4 };

    Status() = default;
    explicit Status(int flag) : m_Flag(flag) {}
    void Set(int flag) { m_Flag |= flag; }
    void Unset(int flag) { m_Flag &= ~flag; }
    /// Any of the bits.
    bool HasOR(int flag) const { return (m_Flag & flag) != 0; }
    /// All of the bits.
    bool HasAND(int flag) const { return (m_Flag & flag) == flag; }

private:
    int m_Flag = 0;
};

/// Idle, then dispatching its children (`Started`), then waiting for them to end once all have started (`Updated`),
/// then done, with every child disposed (`Finished`). It never goes back.
class ControllerBase {
public:
    /// How a controller drives one child.
    class IWork {
    public:
        virtual ~IWork() = default;
        virtual void AppendLog(std::string& builder) const = 0;
        virtual void Dispose() = 0;
        virtual void SetResult(bool success) = 0;
        virtual void Start() = 0;
        virtual void Update(float deltaTime) = 0;
        virtual bool active() const = 0;
        virtual DispatchCondition dispatchCondition() const = 0;
        virtual bool isAnnihilated() const = 0;
        virtual bool isFinishedUpdating() const = 0;
        /// For `Time`: seconds on the controller's clock.
        virtual float startTime() const = 0;
    };
    using Works = std::vector<std::unique_ptr<IWork>>;

    virtual ~ControllerBase() = default;

    /// Makes the works and starts the clock.
    void Start();
    void Update(float deltaTime);
    /// Passes the quest's result down to every enemy still held.
    void SetResult(bool success);
    /// Disposes every work and forgets them; a second call does nothing.
    void Dispose();
    /// A line for this controller, then whatever its works write.
    void AppendLog(std::string& builder) const;

    bool active() const { return m_Status.HasOR(Status::Started | Status::Updated | Status::Finished); }
    /// Every child has been dispatched.
    bool isFinishedUpdating() const { return m_Status.HasOR(Status::Updated); }
    /// Every child has ended and been disposed.
    bool isAnnihilated() const { return m_Status.HasOR(Status::Finished); }

protected:
    virtual void CreateWorks(Works& works) = 0;
    virtual void OnAppendLog(std::string& builder) const = 0;
    /// The three flags as the diagnostic lines write them.
    std::string FlagsLog(bool withActive) const;

private:
    void MakeSortie(float deltaTime);
    void UpdateControllers(float deltaTime);
    bool IsAnnihilated() const;
    bool IsFinishedUpdating() const;

    float m_ElapsedTime = 0;
    Status m_Status;
    Works m_Works;
};

/// A tutorial step: requests its event when it starts and has no children.
class TutorialController : public ControllerBase {
public:
    explicit TutorialController(std::shared_ptr<const DataModels::TutorialData> tutorialData);

private:
    void CreateWorks(Works& works) override;
    void OnAppendLog(std::string& builder) const override;

    std::shared_ptr<const DataModels::TutorialData> m_TutorialData;
};

/// The enemies of one team: all are taken and placed when it starts, and each marches at its own time. It is
/// annihilated once every enemy is done, and then returns them all to the pool.
class TeamController : public ControllerBase {
public:
    explicit TeamController(std::shared_ptr<const DataModels::TeamData> teamData);

private:
    class Work;
    void CreateWorks(Works& works) override;
    void OnAppendLog(std::string& builder) const override;

    std::shared_ptr<const DataModels::TeamData> m_TeamData;
};

/// The units of one squad.
class SquadController : public ControllerBase {
public:
    explicit SquadController(std::shared_ptr<const DataModels::SquadData> squadData);

private:
    class Work;
    void CreateWorks(Works& works) override;
    void OnAppendLog(std::string& builder) const override;

    std::shared_ptr<const DataModels::SquadData> m_SquadData;
};

/// The squads, one after another.
class PlatoonController : public ControllerBase {
public:
    explicit PlatoonController(std::shared_ptr<const DataModels::PlatoonData> platoonData);

private:
    class Work;
    void CreateWorks(Works& works) override;
    void OnAppendLog(std::string& builder) const override;

    std::shared_ptr<const DataModels::PlatoonData> m_PlatoonData;
};

}  // namespace App::Sequence::QuestLineDefense::MarchControllers

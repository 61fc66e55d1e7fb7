#pragma once

// The animated camera of the result and of the boss introduction, and the work that holds it.

#include "app/sports/common/camera/camera_kinds.h"
#include "app/sports/common/camera/camera_organizer.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/work_base.h"

namespace App::Sports {

/// Flies the main camera along a clip.
class ResultCameraAnimation : public CameraUseAnimator {
    REFLECT(ResultCameraAnimation, CameraUseAnimator)

public:
    /// Ends once the state plays, or its controller has failed to load.
    Task LoadAnimationController(std::string filepath, std::string playname);
};

/// An organizer whose only shot is a `ResultCameraAnimation`.
template <class T>
class AnimatedCameraOrganizer : public CameraOrganizer<T> {
public:
    /// Initialises the organizer, and starts a flight.
    Task Fly(std::string filepath, std::string playname) {
        co_await this->Initialize();
        co_await this->template GetCamera<ResultCameraAnimation>(T::Anim)->LoadAnimationController(filepath, playname);
    }

protected:
    Task CreateShot(std::string name) {
        this->template CreateCamera<ResultCameraAnimation>(T::Anim)->gameObject()->SetName(name);
        this->Change(T::Anim);
        co_return;
    }
};

enum class ResultCameraType { Anim };
enum class BossIntroductionCameraType { Anim };

class ResultCameraOrganizer : public AnimatedCameraOrganizer<ResultCameraType> {
    REFLECT(ResultCameraOrganizer, CameraOrganizerBase)

    Task OnInitialize() override { return CreateShot("ResultCameraAnimation"); }
};

class BossIntroductionCameraOrganizer : public AnimatedCameraOrganizer<BossIntroductionCameraType> {
    REFLECT(BossIntroductionCameraOrganizer, CameraOrganizerBase)

    Task OnInitialize() override { return CreateShot("BossIntroductionCameraAnimation"); }
};

/// The work of a phase that has nothing to share but its camera organizer.
template <class Self, class Organizer>
class CameraWork : public WorkBase {
public:
    /// Adds one to the sports world root, as the match's work.
    static Ref<Self> Create(Ref<PhaseBase> phase) {
        const Ref<Self> work = SportsInformation::sportsWorldRoot()->AddComponent<Self>();
        work->SetSportsPhaseBase(phase);
        SportsInformation::SetWork(work);
        return work;
    }
    static void Release(Ref<Self>& work) {
        if (work) Destroy(Ref<Component>(work));
        work = nullptr;
        SportsInformation::SetWork(nullptr);
    }
    /// Empty outside its phase.
    static Ref<Self> instance() { return SportsInformation::isInstance() ? SportsInformation::work<Self>() : nullptr; }

    Ref<Organizer> cameraOrganizer() const { return m_CameraOrganizer; }

private:
    void OnCreate() override { m_CameraOrganizer = gameObject()->template GetOrAddComponent<Organizer>(); }

    Ref<Organizer> m_CameraOrganizer;
};

class ResultWork : public CameraWork<ResultWork, ResultCameraOrganizer> {
    REFLECT(ResultWork, WorkBase)
};

class BossIntroductionWork : public CameraWork<BossIntroductionWork, BossIntroductionCameraOrganizer> {
    REFLECT(BossIntroductionWork, WorkBase)
};

}  // namespace App::Sports

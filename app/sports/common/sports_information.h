#pragma once

#include "app/data/alias/record_type_alias.h"
#include "app/sports/common/sports_boot_parameter.h"
#include "framework/core/game_object_organizer.h"

namespace Engine {
class AnimatorController;
}

namespace App {
class TutorialOrganizer;
}

namespace App::Sports {

class ChallengeLetterDataOrganizer;
class CharacterSpringBoneSetting;
class PhaseControl;
class PlayResultWork;
class SportsFlagChangeOrganizer;
class SportsSequence;
class WorkBase;

// type, getter, setter
// clang-format off
#define SPORTS_INFORMATION_PROPERTIES(PROPERTY) \
    /* Every object of the running phase lives under the first. */ \
    PROPERTY(Ref<GameObject>, sportsWorldRoot, SetSportsWorldRoot) \
    PROPERTY(Ref<GameObject>, effectCacheRoot, SetEffectCacheRoot) \
    /* The stadium's root, and those of its switchable objects, its guide marks and its flags. */ \
    PROPERTY(Ref<GameObject>, stadiumRoot, SetStadiumRoot) \
    PROPERTY(Ref<GameObject>, objectRoot, SetObjectRoot) \
    PROPERTY(Ref<GameObject>, arInfoRoot, SetArInfoRoot) \
    PROPERTY(Ref<GameObject>, flagRoot, SetFlagRoot) \
    PROPERTY(std::shared_ptr<PlayResultWork>, playResultWork, SetPlayResultWork) \
    PROPERTY(Ref<WorkBase>, work, SetWork) \
    /* The event's tuning component. It outlasts a retry. */ \
    PROPERTY(Ref<Component>, parameter, SetParameter) \
    PROPERTY(std::vector<PlayerInfo>, playerInfo, SetPlayerInfo) \
    /* What each player holds; an event sets it before it creates its players. */ \
    PROPERTY(std::vector<CharacterBase::SetupItemInfo>, setupItemInfo, SetSetupItemInfo) \
    PROPERTY(Ref<SportsSequence>, sportsSequence, SetSportsSequence) \
    PROPERTY(Ref<PhaseControl>, phaseControl, SetPhaseControl) \
    PROPERTY(Ref<TutorialOrganizer>, tutorialOrganizer, SetTutorialOrganizer) \
    PROPERTY(std::shared_ptr<SportsFlagChangeOrganizer>, flagChangeOrganizer, SetFlagChangeOrganizer) \
    PROPERTY(std::shared_ptr<ChallengeLetterDataOrganizer>, challengeLetterDataOrganizer, SetChallengeLetterDataOrganizer) \
    PROPERTY(bool, hitStop, SetHitStop) \
    PROPERTY(bool, slowMotion, SetSlowMotion) \
    /* The play is on, so going to the background opens the pause menu. */ \
    PROPERTY(bool, isForcePauseMenuEnable, SetIsForcePauseMenuEnable)
// clang-format on

/// The state of the running match. Its properties throw outside a match.
class SportsInformation {
public:
    /// What has been loaded for one player.
    struct PlayerInfo {
        Ref<GameObject> player;
        std::shared_ptr<AnimatorController> animatorController;
        std::vector<Ref<GameObject>> item;
        std::vector<std::shared_ptr<AnimatorController>> itemAnimatorOverrideController;
        std::shared_ptr<CharacterSpringBoneSetting> springBoneSetting;
        /// Null where nothing was asked for.
        Fwk::GameObjectHandlePtr playerResource;
        Fwk::ResourceHandlePtr animatorControllerResource;
        std::vector<Fwk::GameObjectHandlePtr> itemResource;
        std::vector<Fwk::ResourceHandlePtr> itemAnimatorOverrideControllerResource;
        Fwk::GameObjectHandlePtr spActionModelResource;
        Fwk::GameObjectHandlePtr trailResource;
        Fwk::ResourceHandlePtr springBoneResource;
    };

    /// Does nothing while there is a match. The boot record is read-only from here to `Release`.
    static void Create(const SportsBootParameter& bootParameter);
    static void Release() { s_Instance.reset(); }
    static bool isInstance() { return s_Instance.has_value(); }

    static const SportsBootParameter& bootParameter() { return instance().bootParameter; }
    static SportsAlias::Id sportsId() { return bootParameter().sportsId; }
    static bool IsBootStatus(SportsBootStatus::Bit bit) { return bootParameter().bootStatusBit.Test(bit); }
    static CharacterAlias::Id GetBootCharacterId(int playerIndex);
    /// The kind of record of this sport under this rule, and whether a lower one is better.
    static RecordTypeAlias::Id recordFormat();
    static bool isRecordAscending();
    /// The event's class of that suffix, such as "PlayPhase". Throws DataError when there is none.
    static const ClassInfo& GetModuleClass(std::string_view suffix);

#define DEFINE_PROPERTY(Type, name, Setter)               \
    static const Type& name() { return instance().name; } \
    static void Setter(Type value) { instance().name = std::move(value); }
    SPORTS_INFORMATION_PROPERTIES(DEFINE_PROPERTY)
#undef DEFINE_PROPERTY

    /// The work and the tuning component as the event's own classes.
    template <class T>
    static Ref<T> work() {
        return work().As<T>();
    }
    template <class T>
    static Ref<T> parameter() {
        return parameter().As<T>();
    }

    /// Stops time, effects and voices, and unless `playingBgm` the music.
    static void Pause(bool playingBgm);
    /// A hit stop goes on afterwards.
    static void Resume();
    static bool isPaused();
    static bool showingTutorialWindow();
    /// How many lessons have opened in this match so far.
    static int lessonsOpened();

private:
    struct Instance {
        const SportsBootParameter bootParameter;
#define DEFINE_FIELD(Type, name, Setter) Type name{};
        SPORTS_INFORMATION_PROPERTIES(DEFINE_FIELD)
#undef DEFINE_FIELD
    };

    static Instance& instance();

    static std::optional<Instance> s_Instance;
};

#undef SPORTS_INFORMATION_PROPERTIES

}  // namespace App::Sports

namespace App {
using Sports::SportsBootStatus;
using Sports::SportsInformation;
}  // namespace App

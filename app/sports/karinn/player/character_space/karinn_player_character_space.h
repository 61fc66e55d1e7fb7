#pragma once

#include "app/sports/karinn/player/com_ai/karinn_com_ai_types.h"

/// A fighter's table of reach and timing: how far each action the computer may choose reaches, and how soon its
/// hit begins and ends.
namespace App::Sports::Karinn::Player::CharacterSpace {

/// A character's measured actions, "ScriptableObjects/Parameter/Karinn/CharacterSpace/karinn_<prefix>_space".
struct KarinnPlayerCharacterSpaceDataModel {
    /// A reach in the character's unscaled units, and its seconds at speed 1.
    struct Frame {
        REFLECT_RECORD(FIELDS(distance, time))
        float distance = 0;
        float time = 0;
    };
    struct Action {
        REFLECT_RECORD(FIELDS(name, nameHash, entire, begin2HitBegin, begin2HitEnd))
        /// The animation state's name; `nameHash` its key.
        std::string name;
        int nameHash = 0;
        Frame entire;
        Frame begin2HitBegin;
        Frame begin2HitEnd;
    };
    REFLECT_RECORD(FIELDS(actions))

    static std::string PathOf(std::string_view prefix) {
        return fmt::format("ScriptableObjects/Parameter/Karinn/CharacterSpace/karinn_{}_space", prefix);
    }

    std::vector<Action> actions;
};

/// The asset of one character's table; in content, `type = "KarinnPlayerCharacterSpaceData"`.
class KarinnPlayerCharacterSpaceData : public DataAsset {
    REFLECT(KarinnPlayerCharacterSpaceData, DataAsset, FIELDS(actions))

public:
    std::vector<KarinnPlayerCharacterSpaceDataModel::Action> actions;
};

class KarinnPlayerCharacterSpaceInfo {
public:
    using Action = KarinnPlayerCharacterSpaceDataModel::Action;
    using Frame = KarinnPlayerCharacterSpaceDataModel::Frame;
    using Commands = std::vector<ComAI::CommandType>;
    using SpeedTable = std::vector<std::pair<int, float>>;
    using ReadyTest = bool (ComAI::IKarinnPlayerComAIPlayerReadyStatus::*)() const;

    enum class FrameType { Entire, Begin2HitBegin, Begin2HitEnd };

    /// World units and seconds.
    struct Movement {
        ReadyTest isEnabledTo = nullptr;
        float maxDistance = 0;
        float maxTime = 0;
        float minDistance = 0;
        float minTime = 0;
        ComAI::CommandType commandType = ComAI::CommandType::None;
    };

    /// `speeds` are the character's playback rates by state; `scale` its size.
    KarinnPlayerCharacterSpaceInfo(const ComAI::IKarinnPlayerComAIPlayerReadyStatus& playerReadyStatus,
                                   const std::vector<Action>& actions, const SpeedTable& speeds, float scale);

    /// Each query clears `commandTypes`, appends in table order (a command once for each entry that matches, so it
    /// may repeat), and answers whether any matched. Attacks that the fighter may start and whose hit, at its end,
    /// reaches `distance`:
    bool GetCommandTypesWhereMaxDistance(Commands& commandTypes, float distance) const;
    /// ... and that end their hit within `time`:
    bool GetCommandTypesWhereMaxDistanceAndMaxTime(Commands& commandTypes, float distance, float time) const;
    /// Attacks whose hit reaches `distance` as it begins:
    bool GetCommandTypesWhereMinDistance(Commands& commandTypes, float distance) const;
    /// ... and that begin their hit within `time`:
    bool GetCommandTypesWhereMinDistanceAndMinTime(Commands& commandTypes, float distance, float time) const;
    /// The moves that the fighter may start, whatever the distance.
    bool GetCommandTypesWhereLongDistance(Commands& commandTypes) const;

    /// The soonest hit of the attacks that reach `distance` as they begin; the largest float when none does.
    float GetMinTime(float distance) const;
    /// 0 for an action that is in neither table.
    float GetMaxDistance(ComAI::PlayerAction playerAction) const;
    float GetMinDistance(ComAI::PlayerAction playerAction) const;
    static const Frame& GetFrame(const Action& action, FrameType frameType);

    /// One line for each entry, for the debug views.
    std::string LogMovements() const;

private:
    using Movements = std::vector<std::pair<ComAI::PlayerAction, Movement>>;

    Movement CreateMovement(ComAI::CommandType commandType, FrameType frameTypeA, FrameType frameTypeB,
                            int stateNameHash, const SpeedTable& speeds, float scale, ReadyTest isEnabledTo) const;
    const Movement* Find(ComAI::PlayerAction playerAction) const;
    bool Ready(const Movement& movement) const { return (m_PlayerReadyStatus.*movement.isEnabledTo)(); }
    static void LogMovements(std::string& text, const Movements& movements);

    const ComAI::IKarinnPlayerComAIPlayerReadyStatus& m_PlayerReadyStatus;
    std::vector<std::pair<int, Action>> m_Actions;
    Movements m_AttackMovements;
    Movements m_NonAttackMovements;
};

/// The tables of the bout's fighters, by player index.
class KarinnPlayerCharacterSpaceManager {
public:
    using Commands = KarinnPlayerCharacterSpaceInfo::Commands;

    /// Empty slots, before the fighters are made.
    void Initialize(int playableCount);
    void RegisterActions(int playerIndex, const ComAI::IKarinnPlayerComAIPlayerReadyStatus& player,
                         const std::vector<KarinnPlayerCharacterSpaceInfo::Action>& actions,
                         const KarinnPlayerCharacterSpaceInfo::SpeedTable& speeds, float scale);
    bool isRegistered(int playerIndex) const;

    bool GetCommandTypesWhereMaxDistance(Commands& commandTypes, int playerIndex, float distance) const;
    bool GetCommandTypesWhereMinDistance(Commands& commandTypes, int playerIndex, float distance) const;
    bool GetCommandTypesWhereLongDistance(Commands& commandTypes, int playerIndex) const;
    /// Attacks that reach at their hit's start no later than the other fighter's soonest reaching attack.
    bool GetCommandTypesWhereMinDistanceAndMinTime(Commands& commandTypes, int playerIndex, float distance) const;
    /// Attacks that reach at their hit's end within the other fighter's soonest reaching attack.
    bool GetCommandTypesWhereMaxDistanceAndMinTime(Commands& commandTypes, int playerIndex, float distance) const;
    float GetMaxDistance(int playerIndex, ComAI::PlayerAction playerAction) const;
    float GetMinDistance(int playerIndex, ComAI::PlayerAction playerAction) const;

private:
    const KarinnPlayerCharacterSpaceInfo& At(int playerIndex) const;

    std::vector<std::optional<KarinnPlayerCharacterSpaceInfo>> m_CharacterSpaceInfos;
};

}  // namespace App::Sports::Karinn::Player::CharacterSpace

#pragma once

#include "app/data/master_data_base.h"
#include "app/general/message_sender.h"
#include "app/sports/common/sports_boot_parameter.h"

namespace Fwk {
class TrailComponent;
}

namespace App::Sports {

/// The base of an event's `<Module>Player`: a character that has a slot in the match, and is driven by the user, the
/// computer or a recording. An event overrides `OnInitialize`, `OnRelease` and the hooks below.
class PlayerBase : public CharacterBase, public MessageReciever {
    REFLECT(PlayerBase, CharacterBase, FIELDS(m_PlayerIndex, m_PlayerType, m_ComAiLevel))

public:
    using PlayerSetupParameter = Sports::PlayerSetupParameter;
    static constexpr std::string_view TAG = "Player";

    /// Throws DataError when the recording that it is to play is unusable.
    virtual Task Initialize(PlayerSetupParameter setupParameter);
    void Release() override;
    void RecieveMessage(MessageData& data) override { OnRecieveMessage(data); }

    int playerIndex() const { return m_PlayerIndex; }
    PlayerType playerType() const { return m_PlayerType; }
    void SetPlayerType(PlayerType type) { m_PlayerType = type; }
    bool IsUser() const { return PlayerUtility::IsUser(m_PlayerType); }
    bool IsCom() const { return PlayerUtility::IsCom(m_PlayerType); }
    bool IsGhost() const { return PlayerUtility::IsGhost(m_PlayerType); }
    /// Who drives the player: the user's touches, or the event's computer control by `comAiLevel`. While the
    /// development switch `SportsDebugMenu::comAll` is on the computer drives the user too; sounds, the HUD and the
    /// cameras go on following `IsUser`. A ghost is driven by neither, but by its recording.
    bool IsDrivenByUser() const;
    bool IsDrivenByCom() const;
    int comAiLevel() const { return m_ComAiLevel; }
    int GetComAiLevel() const { return m_ComAiLevel; }
    void SetComAiLevel(int level) { m_ComAiLevel = level; }
    const std::set<int>& unlockSpAction() const { return m_UnlockSpAction; }
    /// The character's main special action in that sport, or with `sub` the second.
    bool IsUnlockSpAction(SportsAlias::Id sportsId, bool sub = false) const;
    /// Empty for a ghost, and in a sport without trails.
    Ref<Fwk::TrailComponent> trail() const { return m_Trail; }
    void SetTrail(Ref<Fwk::TrailComponent> trail) { m_Trail = trail; }

    /// Only the user is heard through these two; the others give no handle.
    Fwk::CRI::AudioHandlePtr PlayVoice(VoiceAlias::Id id) override { return IsUser() ? PlayVoiceAll(id) : nullptr; }
    Fwk::CRI::AudioHandlePtr PlaySE(Data::RowId id) const { return IsUser() ? PlaySEAll(id) : nullptr; }
    Fwk::CRI::AudioHandlePtr PlayVoiceAll(VoiceAlias::Id id) { return CharacterBase::PlayVoice(id); }
    static Fwk::CRI::AudioHandlePtr PlaySEAll(Data::RowId id);
    static void StopSE(const Fwk::CRI::AudioHandlePtr& handle);

    /// See GhostController. A ghost's values are read before its update, and the user's taken after its late update.
    void GhostPlayStart() { m_GhostController.PlayStart(); }
    void GhostPlayEnd() { m_GhostController.PlayEnd(); }
    void GhostRecordStart() { m_GhostController.RecordStart(); }
    void GhostRecordEnd() { m_GhostController.RecordEnd(); }
    void GhostPlayAndRecordStart() { m_GhostController.PlayAndRecordStart(); }
    void GhostPlayAndRecordEnd() { m_GhostController.PlayAndRecordEnd(); }
    void SetGhostInputData(const GhostController::Values& value) { m_GhostController.SetInputData(value); }
    const GhostController::Values& GetGhostOutputData() const { return m_GhostController.GetOutputData(); }
    void SetGhostRecordScore(int score) { m_GhostController.SetRecordScore(score); }
    int GetGhostRecordScore() const { return m_GhostController.GetRecordScore(); }

protected:
    /// Both run once all players are ready, and not while the game is paused.
    virtual void OnPlayerUpdate() {}
    virtual void OnPlayerLateUpdate() {}
    /// Sees every broadcast.
    virtual void OnRecieveMessage(MessageData& /*data*/) {}

private:
    void OnCharacterUpdate() final;
    void OnCharacterLateUpdate() final;

    int m_PlayerIndex = 0;
    PlayerType m_PlayerType = PlayerType::None;
    int m_ComAiLevel = 0;
    std::set<int> m_UnlockSpAction;
    Ref<Fwk::TrailComponent> m_Trail;
    GhostController m_GhostController;
};

}  // namespace App::Sports

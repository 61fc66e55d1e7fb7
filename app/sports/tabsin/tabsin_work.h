#pragma once

#include "app/sports/common/effect/sports_effect_organizer_base.h"
#include "app/sports/common/event_ui_organizer.h"
#include "app/sports/common/sports_sequence.h"
#include "app/sports/common/work_base.h"
#include "app/sports/tabsin/tabsin_shot.h"
#include "app/ui/sports/layout/tabsin_layout.h"
#include "framework/core/singleton.h"

namespace Engine {
class CanvasGroup;
class TextMesh;
}  // namespace Engine
namespace App::Sound {
class AisacController;
}
namespace App::UI::Sports::Parts {
class UISportsInputController;
}

namespace App::Sports::Tabsin {

class TabsinBall;
class TabsinCameraOrganizer;
class TabsinDebugView;
class TabsinPlayer;

/// Table tennis needs nothing before its stadium.
class TabsinSequenceInitializer : public SportsSequenceInitializerBase {
    REFLECT(TabsinSequenceInitializer, SportsSequenceInitializerBase)
};

/// The play phase's own flags.
enum class TabsinSequenceStatus { None, UILayoutOpend, Freeze };

/// The venue's places, set in its scene. The table runs along world z with the user's end at +z; the anchors lie
/// on its top: 0 and 1 the user's end line, 2 and 3 the net line, 4 and 5 the computer's end line, the even ones on
/// one side and the odd ones on the other.
class TabsinStadiumRoot : public Fwk::SingletonBehaviour<TabsinStadiumRoot> {
    REFLECT(TabsinStadiumRoot, Component, FIELDS(endPoint, tablePoints, netPoints, tables, scoreBoards))

public:
    TabsinMetaDataManager::TableAnchors tableAnchors() const;
    TabsinMetaDataManager::NetAnchors netAnchors() const;
    void SetActiveTables(bool active) const;
    /// The court-side digits: the user's units and tens, the computer's tens and units.
    void SetScore(int userPoint, int comPoint) const;

    Ref<Transform> endPoint;
    std::vector<Ref<Transform>> tablePoints;
    std::vector<Ref<Transform>> netPoints;
    std::vector<Ref<GameObject>> tables;
    std::vector<Ref<TextMesh>> scoreBoards;
};

/// The pools of the match's effects. Two players who share an aura get an instance each.
/// The effects that table tennis would keep ready beside its organizer's; it loads none of them.
struct TabsinEffectCache {
    static constexpr std::array Table{EffectTable::ID::SPARK_LOOP};
};

class TabsinEffectOrganizer : public SportsEffectOrganizerBase {
public:
    static EffectTable::ID ConvertSPEffectID(CharacterAlias::Id characterId);
    Ref<Fwk::EffectComponent> GetSPEffect(CharacterAlias::Id characterId, int playerIndex) const;

private:
    void OnRegisterEffects() override;
};

/// The HUD and its touch guide, with the opening panels of a letter or a chain.
class TabsinUIOrganizer : public EventUIOrganizer, public IReset {
public:
    using Layout = UI::Sports::Layout::UILayoutTabsinController;

    Task Create();
    void Reset() override;
    /// Hides every part before play begins.
    void DeactiveAllUI();
    /// Shows what play needs.
    void ActivateAllUI();
    void VisibleStaminaUI(bool visible);
    /// The messages the play phase hands on.
    void RecieveMessage(MessageData& data);

    Ref<Layout> layout() const { return m_Layout; }
    Ref<UI::Sports::Parts::UISportsInputController> inputNavi() const { return m_InputNavi; }

private:
    void SetTouchable(bool touchable);

    Ref<Layout> m_Layout;
    Ref<UI::Sports::Parts::UISportsInputController> m_InputNavi;
    /// The whole layout's opacity and touches: the template's own, or one added to it.
    Ref<CanvasGroup> m_Group;
};

/// One record of each message, filled and sent again for every send.
class TabsinMessageSender {
public:
    void BroadcastGameEndMessage(int winnerIndex);
    void BroadcastAddPointMessage(int playerIndex, bool isSpModeByOpponentPlayer, bool isSpModeByMySelf, bool isSmash);
    void BroadcastHitBallToPlayerMessage(int playerIndex);
    void BroadcastEvaluationMessage(EvaluationType type);
    void BroadcastServeMessage(int messageId, int playerIndex);
    void SendServeMessage(Ref<GameObject> target, int messageId, int playerIndex);

private:
    GameEndMessage m_GameEndMessage;
    AddPointMessage m_AddPointMessage;
    HitBallToPlayerMessage m_HitBallToPlayerMessage;
    ServeMessage m_ServeMessage;
    EvaluationMessage m_EvaluationMessage;
};

/// What a table-tennis match shares: the user (player 0, at the +z end) and the computer, the ball, the tuning, the
/// match state, the effects, the crowd, the cameras and the HUD.
class TabsinWork : public WorkBase {
    REFLECT(TabsinWork, WorkBase, FIELDS(phaseState, points, isDeuce))

public:
    static constexpr int FIRST_TUTORIAL = 1170, LAST_TUTORIAL = 1177;

    /// Empty outside a table-tennis match.
    static Ref<TabsinWork> instance() { return s_Instance; }

    Ref<TabsinPlayer> user() const { return player.size() > 0 ? player[0] : nullptr; }
    Ref<TabsinPlayer> enemy() const { return player.size() > 1 ? player[1] : nullptr; }
    Ref<TabsinPlayer> GetEnemy(int playerIndex) const { return playerIndex == 0 ? enemy() : user(); }
    /// The user's character has its table-tennis special.
    bool usableSpecial() const;
    /// Once; its window clear of `subjects`, what it speaks of on the screen.
    void OpenTutorial(int id, LessonSubjects subjects = {});
    /// The pad of the two buttons, for a lesson that speaks of it.
    LessonSubjects pad() const;
    /// The score at the top, for a lesson that speaks of it.
    LessonSubjects scoreboard() const;
    bool IsOpenTutorial(int id) const;

    Ref<TabsinCameraOrganizer> cameraOrganizer() const { return m_CameraOrganizer; }
    /// The diagnostic text over the screen, there as long as the work.
    Ref<TabsinDebugView> debugView() const { return m_DebugView; }
    TabsinUIOrganizer& uiOrganizer() { return *m_UIOrganizer; }

    std::vector<Ref<TabsinPlayer>> player;
    Ref<TabsinBall> ball;
    Ref<TabsinParameter> parameter;
    std::unique_ptr<TabsinEffectOrganizer> effectOrganizer;
    std::unique_ptr<TabsinMetaDataManager> metaDataManager;
    Ref<Sound::AisacController> crowdController;
    TabsinMessageSender messageSender;
    /// What the play phase shows of itself, for the debug view and the tests: its state, the points, deuce.
    int phaseState = 0;
    std::vector<int> points{0, 0};
    bool isDeuce = false;

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<TabsinWork> s_Instance;

    Ref<TabsinCameraOrganizer> m_CameraOrganizer;
    Ref<TabsinDebugView> m_DebugView;
    std::unique_ptr<TabsinUIOrganizer> m_UIOrganizer = std::make_unique<TabsinUIOrganizer>();
    std::map<int, bool> m_TutorialOpenTable;
};

}  // namespace App::Sports::Tabsin

#pragma once

// The line defence's HUD: the start banner, the touch guide, the enemies still to defeat and the lives left, whose
// emblem hops each time the count is set.

#include "app/quest/line_defense/line_defense_data.h"
#include "app/ui/common/ui_element.h"
#include "framework/resource/resource_handle.h"

namespace App::UI::Sports::Parts {
class UISportsInputNaviBase;
}
namespace App::UI::Quest {
class UIQuestAnnounceController;
}

namespace App::UI::QuestLineDefense {

UI_PLAIN_MODEL(UIQuestLineDefenseLayout);

class UIQuestLineDefenseLayoutView : public UIView<UIQuestLineDefenseLayoutModel> {
    REFLECT(UIQuestLineDefenseLayoutView, Component,
            FIELDS(m_NodeAnnounces, m_NodeInputNaviTouch, m_InputNaviTouch, m_Announces, m_PlayStats))

public:
    enum class AnnouceType { Start = 0 };
    enum class AnnounceIndex { Start = 0 };

    /// The two counters and the lives emblem's hop, in real time so that it also plays in a pause.
    struct PlayStats {
        REFLECT_RECORD(FIELDS(m_TextRemainingEnemies, m_TextRemainingPlayers, m_AnimationCurveDataLifePositionY,
                              m_AnimationCurveDataLifeScale, m_TransformLife))
        /// Writes only a value that differs from the last one written.
        void SetRemainingEnemies(int value);
        void SetRemainingPlayers(int value);
        void PlayLifeAnimation();
        void Update(float unscaledDelta);
        bool lifeAnimationPlaying() const { return m_LifeAnimationPlaying; }

        Ref<Label> m_TextRemainingEnemies;
        Ref<Label> m_TextRemainingPlayers;
        std::shared_ptr<Sequence::QuestLineDefense::DataModels::AnimationCurveData> m_AnimationCurveDataLifePositionY;
        std::shared_ptr<Sequence::QuestLineDefense::DataModels::AnimationCurveData> m_AnimationCurveDataLifeScale;
        Ref<Transform> m_TransformLife;
        bool m_LifeAnimationPlaying = false;
        float m_LifeAnimationElapsedTime = 0;
        int m_RemainingEnemies = 0;
        int m_RemainingPlayers = 0;
    };

    void SetNodeInputNaviTouch(bool value);
    void ShowAnnounce(AnnouceType type, Callback<> onFinish);
    void SetRemainingEnemies(int value) { m_PlayStats.SetRemainingEnemies(value); }
    void SetRemainingPlayers(int value) { m_PlayStats.SetRemainingPlayers(value); }
    void PlayLifeAnimation() { m_PlayStats.PlayLifeAnimation(); }
    const PlayStats& playStats() const { return m_PlayStats; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<GameObject> m_NodeAnnounces;
    Ref<GameObject> m_NodeInputNaviTouch;
    Ref<Sports::Parts::UISportsInputNaviBase> m_InputNaviTouch;
    std::vector<Ref<Quest::UIQuestAnnounceController>> m_Announces;
    PlayStats m_PlayStats;
};

class UIQuestLineDefenseLayoutController
    : public UIController<UIQuestLineDefenseLayoutModel, UIQuestLineDefenseLayoutView> {
    REFLECT(UIQuestLineDefenseLayoutController, UIBase)

public:
    using AnnouceType = UIQuestLineDefenseLayoutView::AnnouceType;
    static constexpr const char* PATH = "Prefabs/UI/QuestLineDefense/UIQuestLineDefenseLayout";

    /// Creates the HUD on layer 0 as a panel; `onCreated` gets its controller.
    static Fwk::ResourceHandlePtr Load(Callback<Ref<UIQuestLineDefenseLayoutController>> onCreated);

    void Dispose();
    void SetActive(bool active);
    void SetNodeInputNaviTouch(bool value) { m_View->SetNodeInputNaviTouch(value); }
    void SetRemainingEnemies(int value) { m_View->SetRemainingEnemies(value); }
    void SetRemainingPlayers(int value) { m_View->SetRemainingPlayers(value); }
    void ShowAnnounce(AnnouceType type, Callback<> onFinish) { m_View->ShowAnnounce(type, std::move(onFinish)); }
    void PlayLifeAnimation() { m_View->PlayLifeAnimation(); }
};

}  // namespace App::UI::QuestLineDefense

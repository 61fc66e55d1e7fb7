#pragma once

// The small things that stand on the map beside its symbols.

#include "app/data/timer.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/home/home_work.h"

namespace App::UI::Home {

UI_PLAIN_PARTS(UIHomeIconPlayer);
UI_PLAIN_PARTS(UIHomeIconDummy);
UI_PLAIN_PARTS(UIHomeLandMarkNameTextWindow);

/// Tavrin, where the player stands.
class UIHomeIconPlayerController : public UIController<UIHomeIconPlayerModel, UIHomeIconPlayerView> {
    REFLECT(UIHomeIconPlayerController, UIBase, FIELDS(m_IconPlayer), METHODS(PlayTavrinVoice))

public:
    void Initialize(Ref<App::Home::HomeWork> homeWork) { m_HomeWork = homeWork; }
    void SetActive(bool active);
    /// Times the symbols' base scale.
    void SetScale(float x, float y, float z);
    void SetWorldPosition(Vec3 position) { transform()->SetPosition(position); }
    void SetWorldPosition(float x, float y, float z) { SetWorldPosition({x, y, z}); }
    /// Where the figure is drawn, in logical pixels; empty while it is hidden.
    Rect FigureScreenRect() const;
    /// At most once in 0.3 seconds.
    void PlayTavrinVoice();

private:
    void OnStart() override { ShowTavrin(); }
    void OnUpdate() override { m_Timer.Update(); }
    void ShowTavrin() { m_IconPlayer->SetCharacterId(CharacterAlias::Id::Tavrin); }

    Ref<Common::UICommonIconChrController> m_IconPlayer;
    Timer m_Timer;
    Ref<App::Home::HomeWork> m_HomeWork;
};

/// An unseen stand-in for the player's icon at one symbol. It turns places in the layout into places in the world.
class UIHomeIconDummyController : public UIController<UIHomeIconDummyModel, UIHomeIconDummyView> {
    REFLECT(UIHomeIconDummyController, UIBase, FIELDS(m_MoveRoot))

public:
    /// An offset from the symbol.
    void SetMovePosition(float x, float y, float z) { m_MoveRoot->SetLocalPosition({x, y, z}); }
    /// The symbol's place in the layout.
    Vec3 GetNowPosition() const { return transform()->parent()->localPosition(); }
    /// In the world, with the offset.
    Vec3 GetMovePosition() const { return m_MoveRoot->position(); }

private:
    Ref<Transform> m_MoveRoot;
};

enum class SilhouetteType { None = -1, Normal };

class UIHomeIconChrSilhouetteModel : public Component {
    REFLECT(UIHomeIconChrSilhouetteModel, Component)

public:
    Callback<> onChangeCharacterIcon;
    Observable<std::pair<int, SilhouetteType>> icon{onChangeCharacterIcon, {-1, SilhouetteType::None}};

    void SetIcon(int characterId, SilhouetteType type) { icon.Set({characterId, type}); }
};

class UIHomeIconChrSilhouetteView : public UIView<UIHomeIconChrSilhouetteModel> {
    REFLECT(UIHomeIconChrSilhouetteView, Component, FIELDS(m_IconImage, m_IconSetting))

    void OnSetup() override;

    Ref<RawImage> m_IconImage;
    /// By silhouette type.
    std::vector<std::shared_ptr<Settings::IconChrSetting>> m_IconSetting;
};

/// The shadow of a boss who has not been met. Character 0 is a stranger.
class UIHomeIconChrSilhouetteController
    : public UIController<UIHomeIconChrSilhouetteModel, UIHomeIconChrSilhouetteView> {
    REFLECT(UIHomeIconChrSilhouetteController, UIBase)

public:
    void SetCharacterId(int id, SilhouetteType type) { m_Model->SetIcon(id, type); }
    void SetCharacterId(CharacterAlias::Id id, SilhouetteType type) { SetCharacterId(ToInt(id), type); }
};

/// A plate with the name of a slot's landmark.
class UIHomeLandMarkNameTextWindowController
    : public UIController<UIHomeLandMarkNameTextWindowModel, UIHomeLandMarkNameTextWindowView> {
    REFLECT(UIHomeLandMarkNameTextWindowController, UIBase, FIELDS(m_LandMarkNameTextWindow, m_LandMarkNameText))

public:
    void Initialize(Ref<App::Home::HomeWork> homeWork, int stageAndQuestId);
    /// It stays hidden while there is no name.
    void SetActive_LandMarkNameTextWindow(bool active);

private:
    Ref<GameObject> m_LandMarkNameTextWindow;
    Ref<Label> m_LandMarkNameText;
};

}  // namespace App::UI::Home

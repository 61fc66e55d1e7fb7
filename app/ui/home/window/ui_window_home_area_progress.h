#pragma once

#include "app/ui/common/icons/icon_settings.h"
#include "app/ui/common/ui_element.h"
#include "app/ui/home/window/area_progress_data.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"

namespace App::UI::Home {

/// One stop on an area's route: a number or a face, dimmed until it is open.
class UIHomeAreaProgressSymbol : public Component {
    REFLECT(UIHomeAreaProgressSymbol, Component,
            FIELDS(m_NodeSymbols, m_BossIconSetting, m_NormalSetting, m_QuestSetting, m_BossSetting))

public:
    struct NormalStageSymbolSetting {
        REFLECT_RECORD(FIELDS(m_NodeOpened, m_NodeUnopened, m_TextNumber))
        Ref<GameObject> m_NodeOpened, m_NodeUnopened;
        Ref<Label> m_TextNumber;
    };
    struct UnopenedCharacterSetting {
        REFLECT_RECORD(FIELDS(m_Node, m_ImageCharacter))
        void SetActive(bool active) const { m_Node->SetActive(active); }

        Ref<GameObject> m_Node;
        Ref<Image> m_ImageCharacter;
    };
    struct CharacterSymbolSetting {
        REFLECT_RECORD(FIELDS(m_NodeOpened, m_ImageCharacter, m_UnopenedCharacterSetting))
        Ref<GameObject> m_NodeOpened;
        Ref<Image> m_ImageCharacter;
        UnopenedCharacterSetting m_UnopenedCharacterSetting;
    };
    using QuestStageSymbolSetting = CharacterSymbolSetting;
    using BossStageSymbolSetting = CharacterSymbolSetting;

    void Setup(const BaseSymbolData& data);

private:
    void Show(const NormalStageSymbolData& data);
    void Show(const QuestStageSymbolData& data) { ShowCharacter(m_QuestSetting, data.characterId, data.isOpen); }
    void Show(const BossStageSymbolData& data) { ShowCharacter(m_BossSetting, data.characterId, data.isOpen); }
    void ShowCharacter(const CharacterSymbolSetting& setting, int characterId, bool isOpen);

    std::vector<Ref<GameObject>> m_NodeSymbols;
    std::shared_ptr<Settings::IconChrSetting> m_BossIconSetting;
    NormalStageSymbolSetting m_NormalSetting;
    QuestStageSymbolSetting m_QuestSetting;
    BossStageSymbolSetting m_BossSetting;
};

/// One area's block: its name, and a copy of the symbol in each of its slots. The block is a button on the same
/// object, which answers only for an area that the player has reached; `m_NodeLocked` shows over any other.
class UIHomeAreaProgress : public Component {
    REFLECT(UIHomeAreaProgress, Component, FIELDS(m_TextArea, m_OriginalSymbol, m_NodeSymbols, m_NodeLocked),
            METHODS(OnClick))

public:
    /// The id of the block's area.
    Callback<int> clicked;

    /// Stops beyond the last slot are not shown.
    void Setup(const AreaProgressData& data);
    /// Lets the block be tapped, when its area is open.
    void SetMovable(bool movable);
    void OnClick();

private:
    int m_AreaId = 0;
    bool m_IsOpen = false;
    Ref<Label> m_TextArea;
    Ref<GameObject> m_OriginalSymbol;
    std::vector<Ref<GameObject>> m_NodeSymbols;
    Ref<GameObject> m_NodeLocked;
    std::vector<Ref<UIHomeAreaProgressSymbol>> m_Symbols;
};

/// The whole campaign at a glance, in blocks of equal height.
class UIWindowHomeAreaProgress : public UIBase {
    REFLECT(UIWindowHomeAreaProgress, UIBase, FIELDS(m_ScrollRect, m_RectWrapContent, m_UIHomeAreaProgresses),
            METHODS(OnClickClose))

public:
    static inline const AssetAddress TEMPLATE_PATH =
        AssetAddress::Of<Template>("Prefabs/UI/Home/Window/AreaProgress/UIWindowHomeAreaProgress");

    /// Called as the window begins to close itself.
    Callback<> onClickButtonClose;
    /// A tap on the block of an open area, with its id, as the window begins to close itself. Unless it is set before
    /// `Open`, the blocks take no taps.
    Callback<int> onClickArea;

    /// The window opens with the target area at the top.
    void Setup(int targetAreaId, const std::vector<AreaProgressData>& data);
    /// `Setup` ahead of time, an area a tick, since each makes many symbols; a `Setup` meanwhile finishes at once.
    void SetupInTurn(std::vector<AreaProgressData> data);
    void Open(Callback<> onOpened = {}) override;
    void Close(Callback<> onClosed = {}) override;
    void OnClickClose();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnClickArea(int areaId);
    void ResetScrollPosition();
    Task SetupAreas(std::vector<AreaProgressData> data);

    Ref<ScrollView> m_ScrollRect;
    Ref<RectTransform> m_RectWrapContent;
    std::vector<Ref<UIHomeAreaProgress>> m_UIHomeAreaProgresses;
    TaskHandle m_SettingUp;
    int m_TargetAreaId = -1;
    bool m_Decided = false;
    bool m_IsOpeneng = false;
};

}  // namespace App::UI::Home

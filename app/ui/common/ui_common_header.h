#pragma once

#include "app/ui/common/ui_element.h"

namespace App::UI::Common {

class UICommonIconNationalFlagController;
class UICommonIconProfileController;

class UICommonHeaderModel : public Component {
    REFLECT(UICommonHeaderModel, Component)

public:
    Callback<> onChangeNameText, onChangePlayerNameText, onChangeCoinText, onChangePercentText, onChangeAreaNameText,
        onChangeZorCode;
    Callback<const std::string&, bool> onChangeUpToRewardActive;

    /// The name of the player's title.
    Observable<std::string> nameText{onChangeNameText};
    Observable<std::string> playerNameText{onChangePlayerNameText};
    Observable<int> coin{onChangeCoinText, -1};
    Observable<std::string> areaNameText{onChangeAreaNameText};
    Observable<int> zorCodeId{onChangeZorCode, -1};

    std::string coinText() const;
    /// The share of gold medals, read from the save data.
    std::string percentText() const;
    bool isActiveUpToReward() const { return m_IsActiveUpToReward; }
    void SetUpToReward(int medalsNeeded, bool active);

private:
    bool m_IsActiveUpToReward = false;
};

class UICommonHeaderView : public UIView<UICommonHeaderModel> {
    REFLECT(UICommonHeaderView, Component,
            FIELDS(m_NameText, m_PlayerNameText, m_CoinText, m_PercentText, m_AreaNameText, m_NationalText,
                   m_UpToRewardText, m_NodeTP, m_NodePercent, m_NodeAreaName, m_NodeNationalFlag, m_UpToRewardTextBack))

public:
    void SetActiveAreaName(bool active) { m_NodeAreaName->SetActive(active); }

private:
    void OnSetup() override;
    void OnUpdateZorCode();
    void OnUpdateUpToReward(const std::string& text, bool active);

    Ref<Label> m_NameText, m_PlayerNameText, m_CoinText, m_PercentText, m_AreaNameText, m_NationalText,
        m_UpToRewardText;
    Ref<GameObject> m_NodeTP, m_NodePercent, m_NodeAreaName, m_NodeNationalFlag;
    std::vector<Ref<GameObject>> m_UpToRewardTextBack;
};

/// The bar that says who the player is and how far the campaign has come. It refills itself whenever it is shown.
class UICommonHeaderController : public UIController<UICommonHeaderModel, UICommonHeaderView> {
    REFLECT(UICommonHeaderController, UIBase, FIELDS(m_IconProfile, m_IconNationalFlag))

public:
    /// A saved title or area that the tables lack reads as the first one, and such a country as none.
    void UpdateParamFromSaveData();

    void SetProfileId(int id);
    void SetPlayerName(std::string name) { m_Model->playerNameText.Set(std::move(name)); }
    void SetName(std::string name) { m_Model->nameText.Set(std::move(name)); }
    void SetAreaNameText(std::string name) { m_Model->areaNameText.Set(std::move(name)); }
    void SetZorCode(int zorCodeId);
    void SetCoin(int coin) { m_Model->coin.Set(coin); }
    void SetPercent() { m_Model->onChangePercentText(); }
    void SetActiveAreaNameText(bool enable) { m_View->SetActiveAreaName(enable); }
    void SetActiveUpToReward(bool enable);

private:
    void OnStart() override;
    void OnEnable() override;

    Ref<UICommonIconProfileController> m_IconProfile;
    Ref<UICommonIconNationalFlagController> m_IconNationalFlag;
    bool m_IsStarted = false;
};

}  // namespace App::UI::Common

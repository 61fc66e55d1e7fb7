/*
 * Declares the opening panels and title banners as models, views and controllers. The info panels
 * keep plain fields beside a callback that is fired by hand, as several fields change together,
 * while the timer and the titles hold single values in observables. The main banner's model
 * extends the small title's, and hands challenger and battle data on to two inner panels that have
 * models of their own. Filling an inner panel and showing it are separate calls.
 */
#pragma once

// What is shown round the start of a match.

#include "app/ui/common/ui_element.h"

namespace App::UI::Common {
// Enough for the `Ref` members below. Code that calls the badge needs its full header.
class UICommonIconProfileController;
}

namespace App::UI::Settings {
// A `std::shared_ptr` can be held to a type that is only declared, so the full class is not needed
// here.
class NationalFlagsSetting;
}

namespace App::UI::Sports::Parts {

/// One side of a challenge-letter match.
struct PlayerData {
    int profileIconId = 0;
    /// The team's country.
    std::string zorCode;
    std::string playerName;
    std::string titleName;
};

class UISportsChallengerInfoModel : public Component {
    REFLECT(UISportsChallengerInfoModel, Component)

public:
    // Held as copies, so the caller's data need not outlive the call. Writing to them draws
    // nothing until the callback runs.
    PlayerData playerData, enemyData;
    Callback<> onUpdateChallengerInfo;
};

class UISportsChallengerInfoView : public UIView<UISportsChallengerInfoModel> {
    REFLECT(UISportsChallengerInfoView, Component,
            FIELDS(m_TextPlayerName, m_TextPlayerTitleName, m_PlayerBadge, m_ImagePlayerNationalFlag, m_TextEnemyName,
                   m_TextEnemyTitleName, m_EnemyBadge, m_ImageEnemyNationalFlag, m_NationalFlagsSetting))

    void OnSetup() override;
    void OnUpdateChallengerInfo();

    Ref<Label> m_TextPlayerName, m_TextPlayerTitleName, m_TextEnemyName, m_TextEnemyTitleName;
    Ref<Common::UICommonIconProfileController> m_PlayerBadge, m_EnemyBadge;
    Ref<Image> m_ImagePlayerNationalFlag, m_ImageEnemyNationalFlag;
    // One setting supplies the sprites for both flags, and the shared pointer keeps it alive as
    // long as the view holds it.
    std::shared_ptr<Settings::NationalFlagsSetting> m_NationalFlagsSetting;
};

/// The player, against the sender of a challenge letter.
class UISportsChallengerInfoController : public UIController<UISportsChallengerInfoModel, UISportsChallengerInfoView> {
    REFLECT(UISportsChallengerInfoController, UIBase)

public:
    // Replaces both sides together and redraws once. To change one side, pass the other again.
    void SetChallengerInfo(const PlayerData& playerData, const PlayerData& enemyData);
};

class UISportsConsecutiveBattleInfoModel : public Component {
    REFLECT(UISportsConsecutiveBattleInfoModel, Component)

public:
    // Plain strings that announce nothing themselves: set both, then call the callback.
    std::string titleName, mainName;
    Callback<> onUpdateConsecutiveBattleInfo;
};

class UISportsConsecutiveBattleInfoView : public UIView<UISportsConsecutiveBattleInfoModel> {
    REFLECT(UISportsConsecutiveBattleInfoView, Component, FIELDS(m_TextTitle, m_TextMain))

    void OnSetup() override;

    Ref<Label> m_TextTitle, m_TextMain;
};

/// The name of a chain of battles, and which of them this is.
class UISportsConsecutiveBattleInfoController
    : public UIController<UISportsConsecutiveBattleInfoModel, UISportsConsecutiveBattleInfoView> {
    REFLECT(UISportsConsecutiveBattleInfoController, UIBase)

public:
    // `title` ends up in `m_TextTitle` and `main` in `m_TextMain`, both as given.
    void SetConsecutiveBattleInfo(const std::string& title, const std::string& main);
};

class UISportsStartDelayTimerModel : public Component {
    REFLECT(UISportsStartDelayTimerModel, Component)

public:
    Callback<> onChangedTime;
    // The start of -1 lies below any real delay. The view's setup binds its handler without
    // calling it, so that step does not draw this value.
    Observable<float> time{onChangedTime, -1};
};

class UISportsStartDelayTimerView : public UIView<UISportsStartDelayTimerModel> {
    REFLECT(UISportsStartDelayTimerView, Component, FIELDS(m_TextTime, m_TweenTime))

    void OnSetup() override;

    Ref<Label> m_TextTime;
    Ref<Fwk::TweenGroup> m_TweenTime;
};

/// How long a runner took to answer the starting signal.
class UISportsStartDelayTimerController
    : public UIController<UISportsStartDelayTimerModel, UISportsStartDelayTimerView> {
    REFLECT(UISportsStartDelayTimerController, UIBase, METHODS(Play))

public:
    // Shows the panel and leaves it showing, so hiding it again is up to the caller.
    void Play(float seconds);
};

class UISportsTitleMiniModel : public Component {
    REFLECT(UISportsTitleMiniModel, Component)

public:
    Callback<> onChangeTitleText;
    Observable<std::string> titleText{onChangeTitleText};
};

class UISportsTitleMiniView : public UIView<UISportsTitleMiniModel> {
    REFLECT(UISportsTitleMiniView, Component)
};

class UISportsTitleMiniController : public UIController<UISportsTitleMiniModel, UISportsTitleMiniView> {
    REFLECT(UISportsTitleMiniController, UIBase)

public:
    void SetTitleText(std::string text) { m_Model->titleText.Set(std::move(text)); }
};

// Inherits the title text and its callback, and adds what the larger banner carries.
class UISportsTitleMainModel : public UISportsTitleMiniModel {
    REFLECT(UISportsTitleMainModel, UISportsTitleMiniModel)

public:
    // The references last only for the call, which is enough because the challenger panel copies
    // both sides into its own model.
    Callback<const PlayerData&, const PlayerData&> onChangeChallengerInfo;
    Callback<const std::string&, const std::string&> onChangeConsecutiveBattleInfo;
    Callback<> onChangeSportsId;
    // Starts at -1, so that a sports id of 0 differs from the initial value.
    Observable<int> sportsId{onChangeSportsId, -1};
};

class UISportsTitleMainView : public UIView<UISportsTitleMainModel> {
    REFLECT(UISportsTitleMainView, Component)
};

/// A banner that carries both opening panels, hidden until they are enabled.
class UISportsTitleMainController : public UIController<UISportsTitleMainModel, UISportsTitleMainView> {
    REFLECT(UISportsTitleMainController, UIBase, FIELDS(m_ChallengerInfo, m_ConsecutiveBattleInfo))

public:
    void SetTitleText(std::string text) { m_Model->titleText.Set(std::move(text)); }
    void SetSportsId(int id) { m_Model->sportsId.Set(id); }
    // Passes through the model's callback instead of calling the panel directly, so it takes
    // effect once `OnCreate` has bound that callback. The banner keeps no copy of the data.
    void SetChallengerInfo(const PlayerData& playerData, const PlayerData& enemyData) {
        m_Model->onChangeChallengerInfo(playerData, enemyData);
    }
    void SetConsecutiveBattleInfo(const std::string& title, const std::string& main) {
        m_Model->onChangeConsecutiveBattleInfo(title, main);
    }
    // Switches the panel without touching its contents, so data given earlier is still in its
    // model when it is shown again.
    void SetEnableChallengerInfo(bool enable) { m_ChallengerInfo->SetActive(enable); }
    void SetEnableConsecutiveBattleInfo(bool enable) { m_ConsecutiveBattleInfo->SetActive(enable); }

private:
    void OnCreate() override;

    Ref<UISportsChallengerInfoController> m_ChallengerInfo;
    Ref<UISportsConsecutiveBattleInfoController> m_ConsecutiveBattleInfo;
};

}  // namespace App::UI::Sports::Parts

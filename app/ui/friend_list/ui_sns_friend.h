#pragma once

#include "app/network/sns/connect_type.h"
#include "app/ui/common/ui_element.h"

namespace Engine {
class Button;
class RawImage;
class Texture;
}  // namespace Engine

namespace App::UI::Common {
class UICommonIconNationalFlagController;
class UICommonIconProfileController;
class UICommonScrollView;
}  // namespace App::UI::Common

namespace App::UI::FriendList {

using Sequence::ConnectType;

/// One game account found among the player's friends on other services.
struct SnsFriendListItemData {
    /// The title and the country's code are empty for ids the tables lack; the last login is the day in Japan.
    SnsFriendListItemData(std::string userName, std::string gameId, int aliasId, int zorCodeId, int profileIconId,
                          int64_t lastLoginDate, std::vector<ConnectType> connectTypes, bool enableRequestFriend);

    bool enableRequestFriend = false;
    std::string userName, gameId, title, lastLoginDate, zorName;
    int zorCodeId = 0, profileIconId = 0;
    std::vector<ConnectType> connectTypes;
};

/// The other service's side of one such friend.
struct SnsAccountData {
    std::string name;
    std::shared_ptr<Texture> iconTexture;
    std::vector<ConnectType> connectTypes;
};

/// Shows the marks of the services named, and hides the others'.
struct SnsIconSetting {
    REFLECT_RECORD(FIELDS(m_NodeFacebook, m_NodeTwitter))
    Ref<GameObject> m_NodeFacebook, m_NodeTwitter;

    void Show(const std::vector<ConnectType>& connectTypes) const;
};

UI_PLAIN_PARTS(UISnsFriendListItem);

/// One game account among the friends on other services, with its friend-request button.
class UISnsFriendListItemController : public UIController<UISnsFriendListItemModel, UISnsFriendListItemView> {
    REFLECT(UISnsFriendListItemController, UIBase,
            FIELDS(m_TextUserName, m_TextTitle, m_TextLastLoginTime, m_TextZor, m_IconNationalFlag, m_IconProfile,
                   m_SnsIconSetting),
            METHODS(OnClickFriendRequest))

public:
    /// No click gate and no sound: the window that holds the item decides.
    Callback<> onClickFriendRequest;

    void Setup(std::shared_ptr<const SnsFriendListItemData> data);
    const std::shared_ptr<const SnsFriendListItemData>& data() const { return m_Data; }
    void Open(Callback<> onOpened = {}) override { onOpened(); }
    void Close(Callback<> onClosed = {}) override { onClosed(); }

private:
    void OnClickFriendRequest() { onClickFriendRequest(); }

    std::shared_ptr<const SnsFriendListItemData> m_Data;
    Ref<Label> m_TextUserName, m_TextTitle, m_TextLastLoginTime, m_TextZor;
    Ref<Common::UICommonIconNationalFlagController> m_IconNationalFlag;
    Ref<Common::UICommonIconProfileController> m_IconProfile;
    SnsIconSetting m_SnsIconSetting;
};

UI_PLAIN_PARTS(UIWindowConnectSns);

/// Which services the player's account is linked to, a button for each that links or unlinks it, and the game
/// accounts of the friends there. The buttons take no click gate, and none answers once the window is closing.
class UIWindowConnectSnsController : public UIController<UIWindowConnectSnsModel, UIWindowConnectSnsView> {
public:
    /// One service's linked and unlinked looks.
    struct SnsSetting {
        REFLECT_RECORD(FIELDS(m_NodeActive, m_NodeDeactive))
        Ref<GameObject> m_NodeActive, m_NodeDeactive;

        void SetConnecting(bool connecting) const;
    };

private:
    REFLECT(UIWindowConnectSnsController, UIBase,
            FIELDS(m_NodeConnectingSns, m_NodeNoConnectSns, m_NodeNoFriends, m_ScrollView, m_SnsSettingFacebook,
                   m_SnsSettingTwitter),
            METHODS(OnClickFacebook, OnClickTwitter, OnClickUpdate, OnClickClose))

public:
    Callback<ConnectType> onClickConnect;
    Callback<> onClickClose, onClickUpdateList;
    Callback<std::shared_ptr<const SnsFriendListItemData>> onClickFriendRequest;

    void Open(Callback<> onOpened = {}) override;
    /// Remembers where the list was, to open there again.
    void Close(Callback<> onClosed = {}) override;
    void SetSns(const std::vector<ConnectType>& connectTypes);
    /// Shows the list from the top.
    void UpdateList(std::vector<std::shared_ptr<const SnsFriendListItemData>> itemDataList);
    bool isClosed() const { return m_IsClosed; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnInitializeItem(Ref<RectTransform> item, int wrapIndex, int realIndex);
    void OnInitializeItemList(const std::vector<Ref<RectTransform>>& items);
    void OnClickFacebook();
    void OnClickTwitter();
    void OnClickUpdate();
    void OnClickClose();
    void OnClickFriendRequest(std::shared_ptr<const SnsFriendListItemData> data);

    bool m_IsClosed = false;
    /// Of the list, from 0 at the bottom to 1 at the top.
    float m_ScrollViewPosition = 1;
    std::vector<std::shared_ptr<const SnsFriendListItemData>> m_ItemDataList;
    Ref<GameObject> m_NodeConnectingSns, m_NodeNoConnectSns, m_NodeNoFriends;
    Ref<Common::UICommonScrollView> m_ScrollView;
    SnsSetting m_SnsSettingFacebook, m_SnsSettingTwitter;
};

UI_PLAIN_PARTS(UIWindowSnsFriendDetail);

/// One friend from another service, as the game account and as the other service's account, with a friend request
/// that works only where one can be sent, and a way back. Only the first choice after each showing counts.
class UIWindowSnsFriendDetailController
    : public UIController<UIWindowSnsFriendDetailModel, UIWindowSnsFriendDetailView> {
public:
    struct SnsInfoSetting {
        REFLECT_RECORD(FIELDS(m_TextName, m_ImageIcon, m_Marks))
        Ref<Label> m_TextName;
        Ref<RawImage> m_ImageIcon;
        SnsIconSetting m_Marks;
    };

private:
    REFLECT(UIWindowSnsFriendDetailController, UIBase, FIELDS(m_ButtonFriendRequest, m_GameInfoItem, m_SnsInfoSetting),
            METHODS(OnClickYes, OnClickNo))

public:
    /// The choice's callback runs once the window has closed.
    void Show(std::shared_ptr<const SnsFriendListItemData> gameData, const SnsAccountData& snsData,
              Callback<> onClickYes, Callback<> onClickNo);

private:
    void OnClickYes() { Decide(UISound::Decide, m_OnClickYes); }
    void OnClickNo() { Decide(UISound::Cancel, m_OnClickNo); }
    void Decide(UISound sound, Callback<> then);

    bool m_Decided = false;
    Callback<> m_OnClickYes, m_OnClickNo;
    Ref<Button> m_ButtonFriendRequest;
    Ref<UISnsFriendListItemController> m_GameInfoItem;
    SnsInfoSetting m_SnsInfoSetting;
};

}  // namespace App::UI::FriendList

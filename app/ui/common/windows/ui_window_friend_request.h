/*
 * Declares the data, view and controller of a friend request window. Setup moves a Parameter into
 * the model, and the view redraws through onChangeParameter, which it binds in OnSetup. The caller
 * receives the user's choice through onClickRequest or onClickCancel.
 */
#pragma once

#include "app/ui/common/icons/ui_common_icon_profile.h"
#include "app/ui/common/icons/ui_common_icons.h"

namespace App::UI::Common {

class UIWindowFriendRequestModel : public Component {
    REFLECT(UIWindowFriendRequestModel, Component)

public:
    struct Parameter {
        int profileIconId = 0;
        int stageId = 0;
        std::string zorCode, userName, title;
        /// Unix milliseconds, in decimal.
        std::string startDate;
        // Compares every field, so one added later takes part without a change here.
        bool operator==(const Parameter&) const = default;
    };

    // Must stay declared before `parameter`, whose initializer takes it: members are built in
    // order of declaration.
    Callback<> onChangeParameter;
    // Only the two ids are given; the strings start empty.
    Observable<Parameter> parameter{onChangeParameter, Parameter{0, 0}};

    /// The sender's badge.
    int profileIconId() const { return parameter().profileIconId; }
    const std::string& zorCode() const { return parameter().zorCode; }
    const std::string& userName() const { return parameter().userName; }
    const std::string& userTitle() const { return parameter().title; }
    std::string stageName() const;
    std::string strStartData() const;
};

class UIWindowFriendRequestView : public UIView<UIWindowFriendRequestModel> {
    REFLECT(UIWindowFriendRequestView, Component,
            FIELDS(m_Icon, m_ImageNationalFlag, m_TextUserName, m_TextUserTitle, m_TextStartDate, m_TextStageName,
                   m_TextZor, m_NationalFlagsSetting))

    void OnSetup() override { m_Model->onChangeParameter = Bind(this, &UIWindowFriendRequestView::OnUpdateParameter); }
    void OnUpdateParameter();

    Ref<UICommonIconProfileController> m_Icon;
    Ref<Image> m_ImageNationalFlag;
    Ref<Label> m_TextUserName, m_TextUserTitle, m_TextStartDate, m_TextStageName, m_TextZor;
    std::shared_ptr<Settings::NationalFlagsSetting> m_NationalFlagsSetting;
};

/// Offers to send a friend request. Only the first press counts, and the caller closes it.
class UIWindowFriendRequestController : public UIController<UIWindowFriendRequestModel, UIWindowFriendRequestView> {
    REFLECT(UIWindowFriendRequestController, UIBase, METHODS(OnClickRequest, OnClickCancel))

public:
    // The window arrives through onFinish, while the returned handle is needed again by Destory.
    static Fwk::ResourceHandlePtr Create(Callback<Ref<UIWindowFriendRequestController>> onFinish);
    static void Destory(Ref<UIWindowFriendRequestController>& controller, Fwk::ResourceHandlePtr& handle);

    // Decide is handed these at the press, so they can be set after Create, as long as that is
    // before the user can press.
    Callback<> onClickRequest, onClickCancel;

    // Replaces the parameter as a whole: a field the caller leaves out goes back to its default
    // and does not keep its earlier value.
    void Setup(UIWindowFriendRequestModel::Parameter parameter) {
        m_Model->parameter.SetAndNotify(std::move(parameter));
    }

private:
    void OnClickRequest() { Decide(onClickRequest); }
    void OnClickCancel() { Decide(onClickCancel); }
    void Decide(const Callback<>& action);

    // Nothing clears this, Setup included, so one controller reports a single press in its
    // lifetime.
    bool m_IsDecided = false;
};

}  // namespace App::UI::Common

#pragma once

#include "app/ui/common/ui_element.h"
#include "app/ui/common/windows/ui_window_dialog.h"

namespace Engine {
class Button;
}
namespace App::UI::Common {
class UICommonIconNationalFlagController;
class UICommonIconProfileController;
class UICommonScrollView;
}  // namespace App::UI::Common
namespace App::Sequence::CollectionInterchangeMarkParts {
struct InteractionMarkInfo;
struct BonusGiftInfo;
}  // namespace App::Sequence::CollectionInterchangeMarkParts

namespace App::UI::CollectionInterchangeMark {

using Sequence::CollectionInterchangeMarkParts::BonusGiftInfo;
using Sequence::CollectionInterchangeMarkParts::InteractionMarkInfo;

/// A region of the world, or the page of all of them.
struct RegionCode {
    /// The page of every region.
    static constexpr int ALL = std::numeric_limits<int32_t>::max();

    int id = 0;
    std::string name;
};

/// One mark's icon.
struct ListViewItemData {
    bool isNewForView = false;
    bool acquired = false;
    int zorId = 0;
    std::string name;
    /// The country's three letters.
    std::string code;

    void CheckNew() { isNewForView = false; }
};

/// One row of the window of marks that arrived, and where from.
struct NewItemData {
    int zorId = 0;
    int reasonType = 0;
    std::string name;
    std::string code;
    std::string fromName;

    /// Empty for a reason there is no text for.
    std::string Description() const;
};

class UICollectionInterchangeMarkIcon;

/// Answers whether an icon is the chosen one; icons ask it every frame.
class IInterchangeMarkIconWork {
public:
    virtual ~IInterchangeMarkIconWork() = default;
    virtual bool IsSeleted(const UICollectionInterchangeMarkIcon& icon) const = 0;
};

/// A mark's flag and code when held, a blank when not; coloured and marked while chosen.
class UICollectionInterchangeMarkIcon : public Component {
    REFLECT(UICollectionInterchangeMarkIcon, Component,
            FIELDS(m_NodeActive, m_NodeDeactive, m_NodeSelected, m_NodeNew, m_TextZor, m_FlagIcon, m_BGSetting))

public:
    struct BGSetting {
        REFLECT_RECORD(FIELDS(m_ImageBg, m_ColorDeactive, m_ColorActive, m_ColorSelected))
        Ref<Image> m_ImageBg;
        Color m_ColorDeactive{1, 1, 1, 1}, m_ColorActive{1, 1, 1, 1}, m_ColorSelected{1, 1, 1, 1};
    };

    std::shared_ptr<ListViewItemData> data;

    void Setup(std::shared_ptr<ListViewItemData> value, const IInterchangeMarkIconWork* work);

private:
    void OnUpdate() override;
    void ShowSelection();

    const IInterchangeMarkIconWork* m_Work = nullptr;
    bool m_IsSelected = false;
    Ref<GameObject> m_NodeActive, m_NodeDeactive, m_NodeSelected, m_NodeNew;
    Ref<Label> m_TextZor;
    Ref<Common::UICommonIconNationalFlagController> m_FlagIcon;
    BGSetting m_BGSetting;
};

/// Three icons side by side.
class UICollectionInterchangeMarkListRow : public Component {
    REFLECT(UICollectionInterchangeMarkListRow, Component, FIELDS(m_Items))

public:
    std::vector<Ref<UICollectionInterchangeMarkIcon>> m_Items;
};

/// The gift that collecting marks brought: its badges and what it was for.
class UICollectionInterchangeMarkReceiveInfo : public UIBase {
    REFLECT(UICollectionInterchangeMarkReceiveInfo, UIBase, FIELDS(m_TextDescription, m_Badges), METHODS(OnClickClose))

public:
    using UIBase::Open;
    void Open(const std::vector<int>& profileIconIds, const std::string& description, Callback<> onClosed);

private:
    void OnClickClose();

    bool m_Decided = false;
    Callback<> m_OnClosed;
    Ref<Label> m_TextDescription;
    std::vector<Ref<Common::UICommonIconProfileController>> m_Badges;
};

/// One mark that arrived: its flag, its country and how it came.
class UICollectionInterchangeMarkWindowNewItem : public Component {
    REFLECT(UICollectionInterchangeMarkWindowNewItem, Component, FIELDS(m_TextDescription, m_TextCountry, m_Icon))

public:
    void Setup(const NewItemData& data);

private:
    Ref<Label> m_TextDescription, m_TextCountry;
    Ref<Common::UICommonIconNationalFlagController> m_Icon;
};

struct NewScrollParameter {
    std::vector<NewItemData> dataArray;
    Callback<> onOpened, onClosed, onClick;
};

/// The marks that arrived since the last visit; one tap closes it.
class UICollectionInterchangeMarkWindowNewScroll
    : public Common::UIDialogBase<UICollectionInterchangeMarkWindowNewScroll, NewScrollParameter> {
    REFLECT(UICollectionInterchangeMarkWindowNewScroll, UIBase, FIELDS(m_TextMessage, m_ScrollView), METHODS(OnClick))

public:
    static inline const AssetAddress PATH =
        AssetAddress::Of<Template>("Prefabs/UI/CollectionInterchangeMark/UICollectionInterchangeMarkWindowNewScroll");

    void Setup(Parameter parameter);

private:
    void OnCreate() override;
    void OnInitializeItem(Ref<RectTransform> row, int wrapIndex, int realIndex);
    void OnClick() { Decide(UISound::Decide, m_Parameter.onClick); }

    Ref<Label> m_TextMessage;
    Ref<Common::UICommonScrollView> m_ScrollView;
};

UI_PLAIN_PARTS(UICollectionInterchangeMark);

/// The marks by region of the world, behind a page of all of them; the chosen one's country, the count held and the
/// panel of the gift for collecting them.
class UICollectionInterchangeMarkController
    : public UIController<UICollectionInterchangeMarkModel, UICollectionInterchangeMarkView>,
      public IInterchangeMarkIconWork {
    REFLECT(UICollectionInterchangeMarkController, UIBase,
            FIELDS(m_ScrollView, m_TextCurrentItems, m_TextMaxItems, m_TextRegionName, m_TextCountryName, m_ReceiveInfo,
                   m_ReceiveSetting),
            METHODS(OnClickNextRegion, OnClickPrevRegion, OnClickBack, OnClickReceive))

public:
    static constexpr int ICONS_PER_ROW = 3;

    /// The gift panel.
    struct ReceiveSetting {
        REFLECT_RECORD(FIELDS(m_TextButton, m_Button, m_NodeReceiveButton, m_NodeReceiveComplete))
        Callback<> onClickReceive;
        Ref<Label> m_TextButton;
        Ref<Button> m_Button;
        Ref<GameObject> m_NodeReceiveButton, m_NodeReceiveComplete;

        void Setup(const BonusGiftInfo& info);
    };

    Callback<std::shared_ptr<ListViewItemData>> onClickIcon;
    Callback<> onClickReceiveRewards, onClickBack;

    void Setup(const std::vector<InteractionMarkInfo>& infos);
    void SetupReceiveSetting(const BonusGiftInfo& info) { m_ReceiveSetting.Setup(info); }
    static void ShowNewItems(const std::vector<InteractionMarkInfo>& newInfos, Callback<> onClosed);
    void OpenReceiveInfo(const std::vector<int>& profileIconIds, const std::string& description, Callback<> onClosed);
    void ChangeCurrentRegion(int index);
    void NextRegion();
    void PrevRegion();
    void SetCurrentZor(const std::shared_ptr<ListViewItemData>& data);
    bool IsSeleted(const UICollectionInterchangeMarkIcon& icon) const override;

    const std::vector<RegionCode>& regions() const { return m_RegionCodes; }
    int currentRegionIndex() const { return m_CurrentRegionIndex; }
    const std::vector<std::shared_ptr<ListViewItemData>>& currentIcons() const { return m_CurrentZorDataArray; }

private:
    void OnCreate() override;
    void OnInitializeItem(Ref<RectTransform> row, int wrapIndex, int realIndex);
    void OnInitializeItemList(const std::vector<Ref<RectTransform>>& rows);
    void OnTapIcon(Ref<GameObject> icon);
    void OnClickNextRegion();
    void OnClickPrevRegion();
    void OnClickBack() { onClickBack(); }
    void OnClickReceive() { m_ReceiveSetting.onClickReceive(); }

    int m_CurrentRegionIndex = -1;
    int m_CurrentZorId = -1;
    std::vector<RegionCode> m_RegionCodes;
    std::vector<std::shared_ptr<ListViewItemData>> m_CurrentZorDataArray;
    std::map<int, std::vector<std::shared_ptr<ListViewItemData>>> m_ZorDataByRegionDictionary;
    Ref<Common::UICommonScrollView> m_ScrollView;
    Ref<Label> m_TextCurrentItems, m_TextMaxItems, m_TextRegionName, m_TextCountryName;
    Ref<UICollectionInterchangeMarkReceiveInfo> m_ReceiveInfo;
    ReceiveSetting m_ReceiveSetting;
};

}  // namespace App::UI::CollectionInterchangeMark

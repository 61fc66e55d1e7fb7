/*
 * Declares six small icons that share one pattern: the controller's setter writes to an observable
 * in the model, and the callback on which that observable was built redraws the view. A view's
 * OnSetup only binds its handler and does not itself draw. Setters that take an alias enum convert
 * it to an int and call the int version. The sprites come from settings or lists held by the view.
 */
#pragma once

// The icons that show one value from a sprite table.

#include "app/data/alias/character_alias.h"
#include "app/data/alias/sports_alias.h"
#include "app/ui/common/icons/icon_settings.h"
#include "app/ui/common/ui_element.h"

namespace App::UI::Common {

// The values from Normal to Home index the view's arrays and Max is their size, so a new style
// goes before Max and needs an image and a setting. None lies outside the range and shows nothing.
enum class IconChrType { None = -1, Normal, Sel, Silhouette, Home, Max };

class UICommonIconChrModel : public Component {
    REFLECT(UICommonIconChrModel, Component)

public:
    Callback<> onChangeCharacter;
    // Id and style sit in one value so that changing both is a single change.
    Observable<std::pair<int, IconChrType>> character{onChangeCharacter, {-1, IconChrType::None}};
};

class UICommonIconChrView : public UIView<UICommonIconChrModel> {
    REFLECT(UICommonIconChrView, Component, FIELDS(m_Images, m_Settings))

    void OnSetup() override { m_Model->onChangeCharacter = Bind(this, &UICommonIconChrView::OnUpdateCharacter); }
    void OnUpdateCharacter();

    // Both arrays are indexed by style: image 2 and setting 2 serve Silhouette.
    std::array<Ref<Image>, ToInt(IconChrType::Max)> m_Images;
    std::array<std::shared_ptr<Settings::IconChrSetting>, ToInt(IconChrType::Max)> m_Settings;
};

/// A character's face in one of four styles.
class UICommonIconChrController : public UIController<UICommonIconChrModel, UICommonIconChrView> {
    REFLECT(UICommonIconChrController, UIBase)

public:
    void SetCharacterId(int id, IconChrType type = IconChrType::Normal) { m_Model->character.Set({id, type}); }
    void SetCharacterId(CharacterAlias::Id id, IconChrType type = IconChrType::Normal) {
        SetCharacterId(ToInt(id), type);
    }
};

class UICommonIconChrSilhouetteModel : public Component {
    REFLECT(UICommonIconChrSilhouetteModel, Component)

public:
    Callback<> onChangeCharacterId;
    Observable<int> characterId{onChangeCharacterId, -1};
    // Not observable: setting it redraws nothing by itself. While it is empty, the colour comes
    // from the setting.
    std::optional<Color> overrideColor;
};

class UICommonIconChrSilhouetteView : public UIView<UICommonIconChrSilhouetteModel> {
    REFLECT(UICommonIconChrSilhouetteView, Component, FIELDS(m_Image, m_Setting))

    void OnSetup() override;

    Ref<Image> m_Image;
    std::shared_ptr<Settings::IconChrColorSetting> m_Setting;
};

/// A character's outline, filled with that character's colour.
class UICommonIconChrSilhouetteController
    : public UIController<UICommonIconChrSilhouetteModel, UICommonIconChrSilhouetteView> {
    REFLECT(UICommonIconChrSilhouetteController, UIBase)

public:
    // Keeps a colour that an earlier call has set.
    void SetCharacterId(int id) { m_Model->characterId.Set(id); }
    void SetCharacterId(CharacterAlias::Id id) { SetCharacterId(ToInt(id)); }
    /// The colour replaces the characters' own for good, from the next change of character on.
    void SetCharacterId(int id, Color col);
    void SetCharacterId(CharacterAlias::Id id, Color col) { SetCharacterId(ToInt(id), col); }
};

class UICommonIconMaterialModel : public Component {
    REFLECT(UICommonIconMaterialModel, Component)

public:
    Callback<> onChangeMaterialId;
    // The starting -1 is no valid id; the view subtracts 1 from the id to get an index.
    Observable<int> materialId{onChangeMaterialId, -1};
};

class UICommonIconMaterialView : public UIView<UICommonIconMaterialModel> {
    REFLECT(UICommonIconMaterialView, Component, FIELDS(m_Image, m_Sprites))

    void OnSetup() override;

    Ref<Image> m_Image;
    // Material 1 is at index 0, so the order must follow the ids without gaps.
    std::vector<std::shared_ptr<Sprite>> m_Sprites;
};

/// The picture of a material.
class UICommonIconMaterialController : public UIController<UICommonIconMaterialModel, UICommonIconMaterialView> {
    REFLECT(UICommonIconMaterialController, UIBase)

public:
    /// From 1.
    void SetMaterialId(int id) { m_Model->materialId.Set(id); }
};

class UICommonIconNationalFlagModel : public Component {
    REFLECT(UICommonIconNationalFlagModel, Component)

public:
    Callback<> onChangeZorCode;
    // Empty until a code is set, which tells "no code yet" from an empty string. The handler
    // dereferences it, so it must hold a code whenever the callback runs.
    Observable<std::optional<std::string>> zorCode{onChangeZorCode};
};

class UICommonIconNationalFlagView : public UIView<UICommonIconNationalFlagModel> {
    REFLECT(UICommonIconNationalFlagView, Component, FIELDS(m_Image, m_Setting))

    void OnSetup() override;

    Ref<Image> m_Image;
    std::shared_ptr<Settings::NationalFlagsSetting> m_Setting;
};

/// A country's flag.
class UICommonIconNationalFlagController
    : public UIController<UICommonIconNationalFlagModel, UICommonIconNationalFlagView> {
    REFLECT(UICommonIconNationalFlagController, UIBase)

public:
    /// An unknown code shows Japan's flag; an unknown id changes nothing.
    void SetZorCode(const std::string& code) { m_Model->zorCode.Set(code); }
    // Looks up the country in the master data and passes its idalias to the string version.
    void SetZorCode(int zorCodeId);
};

class UICommonIconPictgramModel : public Component {
    REFLECT(UICommonIconPictgramModel, Component)

public:
    Callback<> onChangeSportsId;
    Observable<int> sportsId{onChangeSportsId, -1};
};

class UICommonIconPictgramView : public UIView<UICommonIconPictgramModel> {
    REFLECT(UICommonIconPictgramView, Component, FIELDS(m_Image, m_LayoutRect, m_Setting))

    void OnSetup() override;

    Ref<Image> m_Image;
    Ref<RectTransform> m_LayoutRect;
    std::shared_ptr<Settings::IconPictgramSetting> m_Setting;
};

/// A sport's pictogram.
class UICommonIconPictgramController : public UIController<UICommonIconPictgramModel, UICommonIconPictgramView> {
    REFLECT(UICommonIconPictgramController, UIBase)

public:
    void SetSportsId(int id) { m_Model->sportsId.Set(id); }
    void SetSportsId(SportsAlias::Id id) { SetSportsId(ToInt(id)); }
};

class UICommonIconRankModel : public Component {
    REFLECT(UICommonIconRankModel, Component)

public:
    Callback<> onChangeRank;
    Observable<int> rank{onChangeRank, -1};
    // Built on the same callback as the rank, so a change of either redraws.
    Observable<bool> isPvp{onChangeRank};
};

class UICommonIconRankView : public UIView<UICommonIconRankModel> {
    REFLECT(UICommonIconRankView, Component, FIELDS(m_Images, m_ImagePvpSecond, m_IsOtherDisp))

    void OnSetup() override { m_Model->onChangeRank = Bind(this, &UICommonIconRankView::OnUpdateRank); }
    void OnUpdateRank();

    // Indexed by rank from 0; the entry at 3 also depends on m_IsOtherDisp.
    std::vector<Ref<GameObject>> m_Images;
    // Takes the place of entry 1 in m_Images when rank 1 is set with pvp.
    Ref<GameObject> m_ImagePvpSecond;
    /// Whether the place below third is shown.
    bool m_IsOtherDisp = false;
};

/// A placing.
class UICommonIconRankController : public UIController<UICommonIconRankModel, UICommonIconRankView> {
    REFLECT(UICommonIconRankController, UIBase)

public:
    /// 0 is first. With `pvp`, the second of two is shown without silver.
    void SetRank(int rank, bool pvp = false);
};

}  // namespace App::UI::Common

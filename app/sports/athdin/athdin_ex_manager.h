#pragma once

#include "app/sports/athdin/athdin_hammer_param.h"
#include "framework/resource/resource_handle.h"

namespace Engine {
class Renderer;
class TextMesh;
}  // namespace Engine

namespace Fwk {
class GameObjectGeometryLookAtCamera;
}

namespace App::Sports::Athdin {

/// The hammers on offer in the Extra mode, for every Extra stage.
class AthdinExHammerDataModel : public DataAsset {
    REFLECT(AthdinExHammerDataModel, DataAsset, FIELDS(defaultImages, hammerDataList))

public:
    enum class HammerType { Type1, Type2, Type3, Type4, Type5, Type6, Max };

    using HammerParam = AthdinHammerParam;

    std::string DebugLog() const;

    /// One picture for each character of the sport, in the order of its list.
    std::vector<std::shared_ptr<Sprite>> defaultImages;
    std::vector<HammerParam> hammerDataList = std::vector<HammerParam>(ToInt(HammerType::Max));
};

/// The kinds of score panel: what each is worth, and its colour.
class AthdinExPanelDataModel : public DataAsset {
    REFLECT(AthdinExPanelDataModel, DataAsset, FIELDS(panelDataList))

public:
    enum class PointType { Type1, Type2, Type3, Type4, Type5, Type6, Type7, Type8, Type9, Type10, Type11, Type12, Max };

    struct PanelParam {
        REFLECT_RECORD(FIELDS(point, color))
        int point = 0;
        Color color{1, 1, 1, 1};
    };

    std::vector<PanelParam> panelDataList = std::vector<PanelParam>(ToInt(PointType::Max));
};

/// The panel layouts that a field may carry.
class AthdinExPanelType : public Trackable {
public:
    enum class Type { TypeA, TypeB, TypeC, Max };

    AthdinExPanelType();

    /// Loads the layout's template into the sports world and waits for it.
    Task LoadPanelObject(Type type);
    void Release();
    Ref<class AthdinPanelSetting> panelSetting() const { return m_PanelSetting; }
    static const std::string& PrefabPath(Type type);

private:
    std::array<std::string, ToInt(Type::Max)> m_PrefabPath;
    Fwk::ResourceHandlePtr m_HandlePanel;
    Ref<class AthdinPanelSetting> m_PanelSetting;
};

/// An Extra stage: its throws, its panel layout, its hammers and the kind of each panel.
class AthdinExStageDataModel : public DataAsset {
    REFLECT(AthdinExStageDataModel, DataAsset, FIELDS(throwMax, panelPattern, hammerIndexList, panelList))

public:
    std::string DebugLog() const;

    int throwMax = 3;
    AthdinExPanelType::Type panelPattern = AthdinExPanelType::Type::TypeA;
    /// Indexes into the hammers, in the order of the choice panel.
    std::vector<int> hammerIndexList;
    /// The kind of each panel number of the layout.
    std::vector<int> panelList;
};

/// The score panels of a layout. Element i is panel number i; its collider's object carries i as its only digits.
class AthdinPanelSetting : public Component {
    REFLECT(AthdinPanelSetting, Component, FIELDS(m_PanelElements))

public:
    struct PanelElement {
        REFLECT_RECORD(FIELDS(panel, info, billboard))
        Ref<GameObject> panel;
        /// The label of its points.
        Ref<TextMesh> info;
        Ref<Fwk::GameObjectGeometryLookAtCamera> billboard;
    };

    void SetupMaterialPropertyBlock();
    void SetColor(int index, Color color);
    void SetInfo(int index, Color color, int point);
    void SetActive(int index, bool active);
    void SetActiveInfoAll(bool active);
    void SetEnableBillboardInfoAll(bool enable);
    const std::vector<PanelElement>& panelElements() const { return m_PanelElements; }

private:
    std::vector<PanelElement> m_PanelElements;
    std::vector<Ref<Renderer>> m_MeshRenderers;
    bool m_IsPropertyBlockReady = false;
};

/// The Extra mode: loads its data and panels, keeps the hits of each throw and works out their bonus. Every hammer
/// throw has one; only Extra matches load anything.
class AthdinExManager : public Trackable {
public:
    static constexpr const char* DATA_PATH = "ScriptableObjects/Parameter/Athdin/";

    static std::string StageDataPath(int variation);

    Task LoadExDataAsync(int variation);
    void Release();
    /// Hides the panels that the previous throw hit.
    void SetupPanelDisp(int throwCount);
    void SetHitPanelList(int throwCount, int panelNo);
    void SetHitPanelList(int throwCount, std::span<const int> panelNos);
    void CalcBonusPoint(int throwCount);
    void SetActiveInfo(bool active);
    void SetEnableBillboardInfo(bool enable);

    int bonusPoint() const { return m_BonusPoint; }
    void SetBonusPoint(int point) { m_BonusPoint = point; }
    /// In distance records: a panel point is one metre.
    int distanceBonusPoint() const { return m_DistanceBonusPoint; }
    void SetDistanceBonusPoint(int point) { m_DistanceBonusPoint = point; }
    AthdinExHammerDataModel* exHammerData() const { return m_ExHammerData.get(); }
    AthdinExPanelDataModel* exPanelData() const { return m_ExPanelData.get(); }
    AthdinExStageDataModel* exStageData() const { return m_ExStageData.get(); }
    AthdinHammerParam* selectHammer() const { return m_SelectHammer; }
    void SetSelectHammer(AthdinHammerParam* hammer) { m_SelectHammer = hammer; }
    const std::vector<std::vector<int>>& hitPanelList() const { return m_HitPanelList; }
    Ref<AthdinPanelSetting> panelSetting() const { return m_ExPanelType ? m_ExPanelType->panelSetting() : nullptr; }

    /// For a test: data made in place of the loaded assets.
    void SetData(std::shared_ptr<AthdinExHammerDataModel> hammers, std::shared_ptr<AthdinExPanelDataModel> panels,
                 std::shared_ptr<AthdinExStageDataModel> stage);

private:
    template <class T>
    Task LoadData(std::string path, Fwk::ResourceHandlePtr* handle, std::shared_ptr<T>* target);
    void ResetHits();

    int m_BonusPoint = 0;
    int m_DistanceBonusPoint = 0;
    Fwk::ResourceHandlePtr m_HandleHammerData, m_HandlePanelData, m_HandleStageData;
    std::shared_ptr<AthdinExHammerDataModel> m_ExHammerData;
    std::shared_ptr<AthdinExPanelDataModel> m_ExPanelData;
    std::shared_ptr<AthdinExStageDataModel> m_ExStageData;
    std::unique_ptr<AthdinExPanelType> m_ExPanelType;
    AthdinHammerParam* m_SelectHammer = nullptr;
    std::vector<std::vector<int>> m_HitPanelList;
};

}  // namespace App::Sports::Athdin

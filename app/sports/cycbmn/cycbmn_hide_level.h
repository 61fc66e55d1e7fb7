#pragma once

#include "framework/core/singleton.h"

namespace App::Sports::Cycbmn {

/// What the two hide-level controllers share: level 1 stops drawing the first group, level 2 the first two, level 3
/// or more all three; 0 or less draws all. Only the render components switch, so colliders and logic run on.
struct CycbmnHideLevels {
    using Group = std::vector<Ref<GameObject>>;

    /// Does nothing when `lv` is `current` unless forced; stores `lv` in `current`.
    static void ApplyLv(const Group& lv1, const Group& lv2, const Group& lv3, int lv, bool isForce, int& current);
    /// Every render component of each object and of all its descendants, inactive ones too; empty entries are skipped.
    static void SwitchRenderers(const Group& targets, bool enable);
};

/// Hides the stadium scene's scenery by levels, from the far town in to the course's surface.
class CycbmnSceneObjectController : public Fwk::SingletonBehaviour<CycbmnSceneObjectController> {
    REFLECT(CycbmnSceneObjectController, Component, FIELDS(m_Lv1, m_Lv2, m_Lv3, m_CurrentLv))

public:
    void ApplyLv(int lv, bool isForce) { CycbmnHideLevels::ApplyLv(m_Lv1, m_Lv2, m_Lv3, lv, isForce, m_CurrentLv); }
    static void SwitchRenderers(const CycbmnHideLevels::Group& targets, bool enable) {
        CycbmnHideLevels::SwitchRenderers(targets, enable);
    }
    int currentLv() const { return m_CurrentLv; }

private:
    void OnStart() override;

    CycbmnHideLevels::Group m_Lv1, m_Lv2, m_Lv3;
    int m_CurrentLv = 0;
};

/// Hides the stadium's template objects by levels: the painted jump marks, the start gate, what the stadium adds.
class CycbmnPrefabObjectController : public Fwk::SingletonBehaviour<CycbmnPrefabObjectController> {
    REFLECT(CycbmnPrefabObjectController, Component, FIELDS(m_Lv1, m_Lv2, m_Lv3, m_CurrentLv))

public:
    void ApplyLv(int lv, bool isForce) { CycbmnHideLevels::ApplyLv(m_Lv1, m_Lv2, m_Lv3, lv, isForce, m_CurrentLv); }
    static void SwitchRenderers(const CycbmnHideLevels::Group& targets, bool enable) {
        CycbmnHideLevels::SwitchRenderers(targets, enable);
    }
    int currentLv() const { return m_CurrentLv; }

private:
    void OnStart() override;

    CycbmnHideLevels::Group m_Lv1, m_Lv2, m_Lv3;
    int m_CurrentLv = 0;
};

}  // namespace App::Sports::Cycbmn

#pragma once

#include "app/sports/common/character/character_spring_bone_setting.h"

namespace App::Sports {

class CharacterSpringBone;
class CharacterSpringBoneManager;

/// Makes a model's scarves and plumes swing. It does nothing until it is given a setting.
class CharacterSpringBoneController : public Component {
    REFLECT(CharacterSpringBoneController, Component)

public:
    /// A bone that the model lacks is reported as a fault and left out.
    void Initialize(std::shared_ptr<CharacterSpringBoneSetting> setting);
    /// Whether the bones swing, or are held at rest. Not the component's own `SetEnabled`.
    void SetEnable(bool enabled) { m_Enabled = enabled; }
    /// After a character is put somewhere else: the bones follow rigidly, and swing in again over two seconds.
    void CalmDown();

    /// Negative when `a` is built first: by depth, then by place among its siblings. Never 0.
    static int Compare(const CharacterSpringBoneParameter& a, const CharacterSpringBoneParameter& b);

private:
    void OnLateUpdate() override;
    void BuildSpringBone();
    Ref<CharacterSpringBone> AddBone(const CharacterSpringBoneParameter& parameter);

    std::shared_ptr<CharacterSpringBoneSetting> m_Setting;
    Ref<CharacterSpringBoneManager> m_SpringManager;
    bool m_Enabled = false;
};

}  // namespace App::Sports

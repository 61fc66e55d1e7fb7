#pragma once

#include "framework/prelude.h"

namespace App::Sports {

/// Keeps the numbers of a spring-bone parameter within their ranges while they are edited.
struct CharacterSpringBoneParameterBase {
    static void FloatField(float& value, float minimum, float maximum) { value = Clamp(value, minimum, maximum); }
    static void IntField(int& value, int minimum, int maximum) { value = Clamp(value, minimum, maximum); }
    static void SliderField(float& value, float minimum, float maximum) { FloatField(value, minimum, maximum); }
};

/// One swinging bone.
struct CharacterSpringBoneParameter : CharacterSpringBoneParameterBase {
    REFLECT_RECORD(FIELDS(attachObjectName, childName, boneAxis, springForce, isUseEachBoneForceSettings,
                          stiffnessForce, dragForce, siblingIndex, depthIndex))

    std::string attachObjectName;
    /// The node at the bone's tip.
    std::string childName;
    /// Toward the tip, in the bone's own space.
    Vec3 boneAxis{0, 0, 1};
    /// A constant pull, such as gravity.
    Vec3 springForce{0, -0.1f, 0};
    /// Whether its own stiffness and drag count, and not the manager's.
    bool isUseEachBoneForceSettings = false;
    float stiffnessForce = 0.01f;
    float dragForce = 0.4f;
    int siblingIndex = 0;
    int depthIndex = 0;
};

struct CharacterSpringBoneManagerParameter : CharacterSpringBoneParameterBase {
    REFLECT_RECORD(FIELDS(stiffnessForce, velocityAttenuationRate, dragForce, dynamicRatio))

    float stiffnessForce = 0.01f;
    /// How strongly the bones trail behind a moving character.
    float velocityAttenuationRate = 0.001f;
    float dragForce = 0.4f;
    float dynamicRatio = 1.0f;
};

/// Which bones of a model swing, and how.
class CharacterSpringBoneSetting : public DataAsset {
    REFLECT(CharacterSpringBoneSetting, DataAsset, FIELDS(parameters, managerParameter))

public:
    void AddSpringBoneParameter(CharacterSpringBoneParameter param) { parameters.push_back(std::move(param)); }
    /// Removes the entry for the same bone.
    void RemoveSpringBoneParameter(const CharacterSpringBoneParameter& param);

    std::vector<CharacterSpringBoneParameter> parameters;
    CharacterSpringBoneManagerParameter managerParameter;
};

}  // namespace App::Sports

#pragma once

#include <string_view>

#include "app/data/alias/character_alias.h"

namespace App::Sports {

/// The kinds of character model, and the bones that the game looks for in them.
struct CharacterConstants {
    enum class ModelQuality { S, M, L };
    enum class ModelCategory { Normal, Swim, Fencing, Dirt };
    enum class ModelType { None, S, M, L, SwimS, SwimM, SwimL, FencingS, FencingM, FencingL, DirtS, DirtM, DirtL, Max };
    enum class NodeType {
        BoneRoot,
        Head,
        Neck,
        Hips,
        Spine,
        Spine1,
        RightHandItem,
        LeftHandItem,
        PosCenter,
        RotCenter,
        RightToeBase,
        LeftToeBase,
        RightFoot,
        LeftFoot,
        RightHand,
        LeftHand,
        Max,
    };

    struct ModelCategoryData {
        ModelType s = ModelType::None;
        ModelType m = ModelType::None;
        ModelType l = ModelType::None;
    };

    static ModelType GetCharacterModelType(ModelCategory category, ModelQuality quality);
    /// The end of a model's address, such as "m_swim".
    static std::string_view GetCharacterModelTypeName(ModelType type);
    /// Empty for `Max`.
    static std::string_view GetCharacterNodeName(NodeType type);
    /// The large model of the same category.
    static ModelType ConvertCharacterModelTypeL(ModelType type);
};

struct CharacterHeight {
    /// In world units.
    static float Get(CharacterAlias::Id characterId);
};

}  // namespace App::Sports

/*
 * Holds the lookup tables for character models, bones and heights. The enumerations serve as
 * indexes, so a table has to change together with its enumeration, in the same order. The lookups
 * use at(), which throws for a value past the end.
 */
#include "app/data/character_constants.h"

#include <array>

namespace App::Sports {
namespace {

using ModelType = CharacterConstants::ModelType;

// Indexed by ModelType. Max has an entry too, at 13, and reads as "m".
constexpr std::array<std::string_view, 14> m_ModelTypeTable = {
    "none",      "s",         "m",         "l",      "s_swim", "m_swim", "l_swim",
    "s_fencing", "m_fencing", "l_fencing", "s_dirt", "m_dirt", "l_dirt", "m"};

// One row per ModelCategory, in its order.
constexpr std::array<CharacterConstants::ModelCategoryData, 4> m_ModelCategoryDataTable = {{
    {ModelType::S, ModelType::M, ModelType::L},
    {ModelType::SwimS, ModelType::SwimM, ModelType::SwimL},
    {ModelType::FencingS, ModelType::FencingM, ModelType::FencingL},
    {ModelType::DirtS, ModelType::DirtM, ModelType::DirtL},
}};

constexpr std::array<std::string_view, 17> m_NodeTypeTable = {
    "bone_root",    "Head",      "Neck",      "Hips",         "Spine",       "Spine1",    "RightHandItem",
    "LeftHandItem", "PosCenter", "RotCenter", "RightToeBase", "LeftToeBase", "RightFoot", "LeftFoot",
    "RightHand",    "LeftHand",  ""};

// Indexed by character id, with 0 for None and for Yselle (12). CharacterAlias::Id::Max is 25, one
// past the end, so it throws.
constexpr std::array<float, 25> m_Table = {
    0.0f,        0.1536893f, 0.1347043f, 0.1546226f,  0.1474062f,  0.1888226f, 0.1665871f, 0.1536893f, 0.1536893f,
    0.2425931f,  0.2244989f, 0.266399f,  0.0f,        0.2425931f,  0.1612157f, 0.1443638f, 0.1493296f, 0.1594349f,
    0.09214598f, 0.1114296f, 0.1114296f, 0.06859711f, 0.06859711f, 0.1081149f, 0.1536893f};

}  // namespace

ModelType CharacterConstants::GetCharacterModelType(ModelCategory category, ModelQuality quality) {
    const ModelCategoryData& row = m_ModelCategoryDataTable.at(size_t(category));
    return quality == ModelQuality::S ? row.s : quality == ModelQuality::M ? row.m : row.l;
}

std::string_view CharacterConstants::GetCharacterModelTypeName(ModelType type) {
    return m_ModelTypeTable.at(size_t(type));
}

std::string_view CharacterConstants::GetCharacterNodeName(NodeType type) {
    return m_NodeTypeTable.at(size_t(type));
}

// Relies on S, M and L of a category being neighbours in ModelType: SwimM (5) lies between SwimS
// (4) and SwimL (6) and gives SwimL. None and Max fit no row and give the plain L.
ModelType CharacterConstants::ConvertCharacterModelTypeL(ModelType type) {
    for (const ModelCategoryData& row : m_ModelCategoryDataTable) {
        if (type >= row.s && type <= row.l) return row.l;
    }
    return ModelType::L;
}

float CharacterHeight::Get(CharacterAlias::Id characterId) {
    return m_Table.at(size_t(characterId));
}

}  // namespace App::Sports

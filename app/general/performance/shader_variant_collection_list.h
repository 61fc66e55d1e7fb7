#pragma once

#include "engine/render/material.h"
#include "framework/prelude.h"

namespace App {

/// The shaders to warm up for the screens in common, or for one event.
class ShaderVariantCollectionList : public DataAsset {
    REFLECT(ShaderVariantCollectionList, DataAsset, FIELDS(m_ShaderVariantCollections))

public:
    const std::vector<std::shared_ptr<ShaderVariantCollection>>& GetAll() const { return m_ShaderVariantCollections; }

private:
    std::vector<std::shared_ptr<ShaderVariantCollection>> m_ShaderVariantCollections;
};

}  // namespace App

/*
 * Registers the asset type whose lists the shader caches warm up.
 */
#include "app/general/performance/shader_variant_collection_list.h"

namespace App {

REGISTER(ShaderVariantCollectionList);

}  // namespace App

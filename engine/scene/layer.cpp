/*
 * Maps layer names to bit numbers through one process-wide table that grows when an unseen name is
 * looked up, and reads and writes masks built from those numbers.
 */
#include "engine/scene/layer.h"

#include <deque>

#include "engine/core/fault.h"

namespace Engine {
namespace {

std::deque<std::string>& Names() {
    // A deque keeps its strings in place as it grows, so the views that Name hands out stay valid.
    static auto& names = *new std::deque<std::string>{"Default"};
    return names;
}

}  // namespace

int Layers::Index(std::string_view name) {
    const auto index = static_cast<int>(std::ranges::find(Names(), name) - Names().begin());
    // An unseen name gets the table's size, so 32 means a full table; known names still resolve.
    if (index == COUNT) throw DataError(fmt::format("no layer is left for \"{}\"", name));
    if (index == std::ssize(Names())) Names().emplace_back(name);
    return index;
}

std::string_view Layers::Name(int index) {
    return index >= 0 && index < std::ssize(Names()) ? std::string_view(Names()[index]) : std::string_view();
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask.bits |= 1u << Layers::Index(name);
    return mask;
}

void Codec<LayerMask>::Read(LayerMask& mask, const Value& value, ReadContext& context) {
    mask = {};
    if (!value["except"].IsNull()) {
        // With "Default" as the only exception, the inner read gives 1 and the result is
        // 0xFFFFFFFE, which also covers layers named later.
        Read(mask, value["except"], context);
        mask = ~mask;
    } else if (value.IsNumber()) {
        mask.bits = static_cast<uint32_t>(value.AsInteger());
    } else {
        for (const Value& name : value.items()) mask = mask | LayerMask::Of({name.AsString()});
    }
}

Value Codec<LayerMask>::Write(const LayerMask& mask) {
    return mask.bits;
}

}  // namespace Engine

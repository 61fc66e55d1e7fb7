/*
 * Gathers one view's draws and puts them in drawing order. After `Reset`, batches have their
 * triangles copied into shared vertex and index arrays, and each becomes an item naming its range
 * there; mesh items are added directly. Items are parted into opaque and blended lists, which
 * `Sort` orders by different keys.
 */
#include "engine/render/draw_list.h"

#include "engine/core/ordered_float.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace Engine {
namespace {

const Material& UiMaterial() {
    static const Material s_Material(Shader::Ui, BlendMode::Alpha);
    return s_Material;
}

}  // namespace

void DrawList::Reset(const Camera* camera) {
    m_Camera = camera;
    m_ViewPosition = camera ? camera->transform()->position() : VEC3_ZERO;
    m_ViewRotation = camera ? camera->transform()->rotation() : QUAT_IDENTITY;
    m_HostPlacement.reset();
    m_Opaque.clear();
    m_Blended.clear();
    m_Vertices.clear();
    m_Indices.clear();
}

void DrawList::Add(const Batch& batch) {
    if (batch.indices.empty()) return;
    // Must come before the indices are appended, since the current size is the first index of this
    // batch.
    Add(DrawItem{.firstIndex = uint32_t(m_Indices.size()),
                 .indexCount = uint32_t(batch.indices.size()),
                 .matrix = batch.matrix,
                 .material = batch.material ? batch.material : &UiMaterial(),
                 .overrides = batch.overrides,
                 .texture = batch.texture,
                 .glyphs = batch.glyphs,
                 .placement = batch.placement});
    const auto base = uint32_t(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), batch.vertices.begin(), batch.vertices.end());
    // Batch indices count from 0; with 4 vertices already in the list, 0, 1, 2 become 4, 5, 6.
    for (const uint32_t index : batch.indices) m_Indices.push_back(base + index);
}

void DrawList::Add(DrawItem item) {
    // The sort is not stable, so this growing number settles ties.
    item.arrival = m_Opaque.size() + m_Blended.size();
    const bool isSolid = item.mesh && !item.material->isBlended() && item.material->depthTest;
    if (m_HostPlacement) {
        // Hosted items all take the host's place, and even solid ones go to the blended list, so
        // that they are drawn among its batches. Solid ones keep their depth test.
        item.placement = *m_HostPlacement;
        item.placement.depthTest |= isSolid;
    }
    (isSolid && !m_HostPlacement ? m_Opaque : m_Blended).push_back(item);
}

void DrawList::AddHosted(Renderer& renderer, const DrawPlacement& placement) {
    m_HostPlacement = placement;
    // The renderer calls back into `Add`, which sees the host's placement only during this call.
    renderer.Submit(*this);
    m_HostPlacement.reset();
}

void DrawList::Sort() {
    // Going by the far side puts the ground and other backdrops after the things that stand in front of them.
    std::ranges::sort(m_Opaque, {}, [](const DrawItem& item) {
        return std::tuple(item.material->queue, OrderedFloat{item.placement.depth + Length(item.bounds.extents)},
                          item.arrival);
    });
    std::ranges::sort(m_Blended, {}, [](const DrawItem& item) {
        const DrawPlacement& place = item.placement;
        // Negated depth puts far things first: -10 sorts before -3. The queue counts only for
        // items with a depth test.
        return std::tuple(place.sortingOrder, place.depthTest ? item.material->queue : 0, OrderedFloat{-place.depth},
                          item.arrival);
    });
}

}  // namespace Engine

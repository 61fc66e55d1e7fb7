#pragma once

#include <memory>

namespace Engine {

/// What the graphics device holds for a texture, mesh or material. It is made on first drawing, so a run that
/// draws nothing never starts the device.
struct GpuResource {
    virtual ~GpuResource() = default;
};

/// An asset's place for its GpuResource. A copy of the asset starts without one.
class GpuSlot {
public:
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        Reset();
        return *this;
    }

    template <class T>
    T& Get() const {
        if (!m_Resource) m_Resource = std::make_unique<T>();
        return static_cast<T&>(*m_Resource);
    }
    void Reset() { m_Resource.reset(); }

private:
    mutable std::unique_ptr<GpuResource> m_Resource;
};

}  // namespace Engine

/*
 * Compares vectors through the length and index operator of their own type, so one template serves
 * vectors of different sizes.
 */
#pragma once

#include "framework/prelude.h"

namespace Fwk::VectorExtensions {

/// Exact comparison, component by component.
template <class Vector>
bool EqualsField(Vector self, Vector other) {
    for (int i = 0; i < Vector::length(); ++i) {
        // By the rules of floating point, -0 equals 0 and a NaN differs even from itself.
        if (self[i] != other[i]) {
            return false;
        }
    }
    return true;
}

template <class Vector>
bool IsZero(Vector self) {
    return EqualsField(self, Vector(0.0f));
}

}  // namespace Fwk::VectorExtensions

namespace Fwk::Vector3Extensions {

using VectorExtensions::IsZero;

inline bool Equals(Vec3 self, Vec3 other) {
    return VectorExtensions::EqualsField(self, other);
}

}  // namespace Fwk::Vector3Extensions

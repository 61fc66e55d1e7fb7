#pragma once

#include "engine/prelude.h"

namespace Engine {

/// A value on its way to a target in real time. It needs no stepping, so it costs nothing while nobody looks.
template <class T>
class Fading {
public:
    explicit Fading(T value) : m_From(value), m_To(value) {}

    T value() const {
        const float left = m_EndTime - Time::realTime();
        return left > 0 && m_Seconds > 0 ? Lerp(m_To, m_From, left / m_Seconds) : m_To;
    }
    T target() const { return m_To; }

    void Start(T target, float seconds) {
        m_From = value();
        m_To = target;
        m_Seconds = seconds;
        m_EndTime = Time::realTime() + seconds;
    }

private:
    T m_From;
    T m_To;
    float m_Seconds = 0;
    float m_EndTime = 0;
};

}  // namespace Engine

#pragma once

#include "framework/prelude.h"

namespace Fwk {

/// A value that tells its observers when it changes.
template <class T>
class ReactiveField {
public:
    explicit ReactiveField(T initialValue = {}) : m_Value(std::move(initialValue)) {}

    const T& Value() const { return m_Value; }

    /// Notifies only when the value differs from the present one.
    void SetValue(T value) {
        if (value != m_Value) {
            m_Value = std::move(value);
            FireAllCallBack();
        }
    }

    /// An observer that is empty or already added is ignored.
    void AddObserve(Callback<T> observe) {
        if (observe && std::ranges::find(m_ObserveFuncList, observe) == m_ObserveFuncList.end()) {
            m_ObserveFuncList.push_back(std::move(observe));
        }
    }

    void FireAllCallBack() const {
        for (size_t i = 0; i < m_ObserveFuncList.size(); ++i) {
            m_ObserveFuncList[i](m_Value);
        }
    }

    /// Drops all observers.
    void Release() { m_ObserveFuncList.clear(); }

private:
    T m_Value;
    std::vector<Callback<T>> m_ObserveFuncList;
};

}  // namespace Fwk

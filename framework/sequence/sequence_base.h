#pragma once

#include <any>

#include "framework/prelude.h"

namespace Fwk {

/// What one screen hands to the next: values of any copyable type, by key.
class SequenceParameters {
public:
    SequenceParameters() = default;
    /// `{{"BootParameterComic", parameter}}`
    SequenceParameters(std::initializer_list<std::pair<const std::string, std::any>> values) : m_Values(values) {}

    void Set(const std::string& key, std::any value) { m_Values[key] = std::move(value); }
    bool Contains(const std::string& key) const { return m_Values.contains(key); }
    bool empty() const { return m_Values.empty(); }

    /// Null when the key is absent or holds another type.
    template <class T>
    const T* Find(const std::string& key) const {
        const auto found = m_Values.find(key);
        return found == m_Values.end() ? nullptr : std::any_cast<T>(&found->second);
    }

private:
    std::map<std::string, std::any> m_Values;
};

/// The component at the root of a screen's template. The sequence manager calls these in the order `Bootstrap`,
/// `ConnectFinish`, `IsInitialized`, `Open`, `Opened`, and on leaving `Close`, `IsFinalized`, `Backup`.
class SequenceBase : public Component {
    REFLECT(SequenceBase, Component)

public:
    /// Runs after the create hook and before the start hook. `forward` is false on a return through `Back`.
    virtual void Bootstrap(const SequenceParameters& /*parameters*/, bool /*forward*/) {}
    /// Runs before a stacking change destroys the screen. `Back` hands these parameters to `Bootstrap` again.
    virtual void Backup(SequenceParameters& /*parameters*/) {}
    /// The answer of the server request that was started for this screen, if there was one.
    virtual void ConnectFinish(const std::any& /*response*/, bool /*success*/) {}
    /// The screen opens once this is true.
    virtual bool IsInitialized() { return true; }
    /// The closed screen is destroyed once this is true.
    virtual bool IsFinalized() { return true; }
    virtual void Open() {}
    /// The fade-in has ended.
    virtual void Opened() {}
    virtual void Close() {}
};

}  // namespace Fwk

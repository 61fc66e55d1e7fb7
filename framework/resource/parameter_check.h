#pragma once

#include "framework/prelude.h"

namespace Fwk {

/// Tests the values of a tuning file as it is loaded. A value that breaks its rule is reported as a fault that
/// names the file and the field, and is replaced by a safe one, so that the game goes on with something that plays.
class ParameterCheck {
public:
    explicit ParameterCheck(std::string file) : m_File(std::move(file)) {}

    /// Each returns whether the value was good. `field` is the path of the value in the file, such as
    /// "sequence.TimeScale".
    template <class T>
    bool AtLeast(std::string_view field, T& value, T least, T safe) {
        return That(field, value, value >= least, fmt::format("must be at least {}", least), safe);
    }
    template <class T>
    bool Above(std::string_view field, T& value, T bound, T safe) {
        return That(field, value, value > bound, fmt::format("must be above {}", bound), safe);
    }
    /// A value outside the range is clamped into it.
    template <class T>
    bool Within(std::string_view field, T& value, T min, T max) {
        return That(field, value, value >= min && value <= max, fmt::format("must be from {} to {}", min, max),
                    std::clamp(value, min, max));
    }
    /// `low` must not exceed `high`; otherwise `high` takes the value of `low`.
    template <class T>
    bool NotAbove(std::string_view lowField, const T& low, std::string_view highField, T& high) {
        return That(highField, high, low <= high, fmt::format("must not be below {} ({})", lowField, low), low);
    }
    /// The general form: `rule` says what `value` breaks when `holds` is false.
    template <class T>
    bool That(std::string_view field, T& value, bool holds, std::string_view rule, T safe) {
        if (holds) return true;
        Report(field, fmt::format("{}", value), rule, fmt::format("{}", safe));
        value = safe;
        return false;
    }

    /// How many values were replaced.
    int faultCount() const { return m_FaultCount; }

private:
    void Report(std::string_view field, std::string_view value, std::string_view rule, std::string_view safe);

    std::string m_File;
    int m_FaultCount = 0;
};

}  // namespace Fwk

#pragma once

#include "app/sports/common/sports_boot_parameter.h"
#include "framework/prelude.h"

namespace App::Sports {

/// The state of the running match. Its properties throw outside a match.
class SportsInformation {
public:
    /// Does nothing while there is a match.
    static void Create(const SportsBootParameter& bootParameter);
    static void Release() { s_Instance.reset(); }
    static bool isInstance() { return s_Instance.has_value(); }

    /// Every object of the running phase lives under it.
    static Ref<GameObject> sportsWorldRoot() { return s_Instance.value().sportsWorldRoot; }
    static void SetSportsWorldRoot(Ref<GameObject> root) { s_Instance.value().sportsWorldRoot = root; }
    static const SportsBootParameter& bootParameter() { return s_Instance.value().bootParameter; }

private:
    struct Instance {
        Ref<GameObject> sportsWorldRoot;
        SportsBootParameter bootParameter;
    };

    static std::optional<Instance> s_Instance;
};

}  // namespace App::Sports

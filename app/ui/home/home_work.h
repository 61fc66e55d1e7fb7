#pragma once

#include "app/ui/home/home_parameter.h"

namespace App::Home {

enum class HomeStatusBit {
    None,
    /// The option menu is ready.
    OptionLoad,
    /// A window owns the input.
    NowWindowOpen,
    /// A story is playing.
    LuaPlaying,
    /// The present move was chosen from a list, and not by a tap on the map.
    ChangeAreaByList,
};

struct HomeStatus : Flags<HomeStatusBit> {
    using Bit = HomeStatusBit;

    void Initialize() { Clear(); }
};

/// What the home screen shares with its UI: the tuning, the status, and the lock that a window takes on the map.
class HomeWork : public Trackable {
public:
    Ref<HomeParameter> parameter() const { return m_Parameter; }
    void SetParameter(Ref<HomeParameter> parameter) { m_Parameter = parameter; }
    Ref<HomeObjectParameter> objectParameter() const { return m_ObjectParameter; }
    void SetObjectParameter(Ref<HomeObjectParameter> parameter) { m_ObjectParameter = parameter; }
    HomeStatus& statusBit() { return m_StatusBit; }

    /// Whether a click on the map counts now. It uses the click gate up unless `reset` is set.
    bool IsEnableButtonInput(bool reset) const;
    void OpenWindowFlag() { SetWindowOpen(true); }
    void CloseWindowFlag() { SetWindowOpen(false); }

private:
    void SetWindowOpen(bool open);

    Ref<HomeParameter> m_Parameter;
    Ref<HomeObjectParameter> m_ObjectParameter;
    HomeStatus m_StatusBit;
};

}  // namespace App::Home

namespace App {
using Home::HomeParameter;
using Home::HomeStatus;
using Home::HomeWork;
}  // namespace App

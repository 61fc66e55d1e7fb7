#pragma once

#include "framework/resource/parameter_data_file.h"

namespace App::Sports {

/// The base of an event's `<Module>Parameter`: as it is created it reads the running sport's tuning,
/// `SportsAssets::GetParameterPath` ("Parameter/Ath20n/Ath20nParameter" for the 200 m). Derive with
/// `REFLECT(MyParameter, SportsParameterBase, FIELDS(...))`.
class SportsParameterBase : public Fwk::ParameterDataFile {
    REFLECT(SportsParameterBase, ParameterDataFile)

protected:
    void OnCreate() override;
};

}  // namespace App::Sports

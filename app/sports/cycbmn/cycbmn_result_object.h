#pragma once

#include "app/sports/common/object/sports_object.h"

namespace App::Sports::Cycbmn {

class CycbmnPositionParameter;

/// Lays the course's ramps, rings and mud out again behind the result, where the race left them bare; no robots.
class CycbmnResultObject : public SportsResultObjectBase {
    REFLECT(CycbmnResultObject, SportsResultObjectBase)

public:
    Task Initialize() override;
    void Release() override;

private:
    Ref<CycbmnPositionParameter> m_PositionParameter;
};

}  // namespace App::Sports::Cycbmn

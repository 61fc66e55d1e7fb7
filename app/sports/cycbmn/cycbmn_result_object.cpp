/*
 * Fetches the position parameter from the sports sequence, waits while it places the course for
 * the result, and asks the same parameter to take that course away on release.
 */
#include "app/sports/cycbmn/cycbmn_result_object.h"

#include "app/sports/common/sports_information.h"
#include "app/sports/common/sports_sequence.h"
#include "app/sports/cycbmn/cycbmn_position_parameter.h"

namespace App::Sports::Cycbmn {

REGISTER(CycbmnResultObject);

Task CycbmnResultObject::Initialize() {
    m_PositionParameter = SportsInformation::sportsSequence()->GetComponent<CycbmnPositionParameter>();
    // Without the parameter nothing is placed, and `Release` then skips its call too.
    if (!m_PositionParameter) co_return;
    co_await m_PositionParameter->InitializeResult();
}

void CycbmnResultObject::Release() {
    if (m_PositionParameter) m_PositionParameter->ReleasePlay();
}

}  // namespace App::Sports::Cycbmn

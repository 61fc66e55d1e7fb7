/*
 * Counts a broken rule and reports it, with values already turned to text so that one function
 * serves different types.
 */
#include "framework/resource/parameter_check.h"

namespace Fwk {

void ParameterCheck::Report(std::string_view field, std::string_view value, std::string_view rule,
                            std::string_view safe) {
    ++m_FaultCount;
    ReportFault("{}: {} is {}, and {}; {} is used instead", m_File, field, value, rule, safe);
}

}  // namespace Fwk

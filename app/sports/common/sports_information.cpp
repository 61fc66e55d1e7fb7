#include "app/sports/common/sports_information.h"

namespace App::Sports {
namespace {

const ResetHook s_Reset(&SportsInformation::Release);

}  // namespace

std::optional<SportsInformation::Instance> SportsInformation::s_Instance;

void SportsInformation::Create(const SportsBootParameter& bootParameter) {
    if (!s_Instance) s_Instance.emplace().bootParameter = bootParameter;
}

}  // namespace App::Sports

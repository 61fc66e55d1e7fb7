#include "app/sports/badsin/object/badsin_stadium_root.h"
#include "tools/check_content/check.h"

// The badminton match plays on the locators of its venue, and cannot be played without any of them.
namespace CheckContent {
namespace {

using namespace Engine;
using App::Sports::Badsin::BadsinStadiumRoot;

void CheckLocators(GameObject& root) {
    for (const Ref<BadsinStadiumRoot>& venue : root.GetComponentsInChildren<BadsinStadiumRoot>(Inactive::Include))
        for (const std::string_view locator : venue->missingLocators())
            Complain(*venue, fmt::format("its {} is unset", locator));
}

const bool ADDED = AddTemplateCheck(CheckLocators);

}  // namespace
}  // namespace CheckContent

#include "app/sequence/present_box/present_box.h"

namespace App::Sequence {

REGISTER(PresentBox);

Task PresentBox::Setup() {
    co_await NextTick();
    m_Initialized = true;
}

}  // namespace App::Sequence

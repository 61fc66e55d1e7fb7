// Screens with no behaviour of their own: somewhere quiet to use the menu from, and blanks to try things on.

#include "framework/sequence/sequence_base.h"

namespace App::Sequence {

class DebugTitle : public Fwk::SequenceBase {
    REFLECT(DebugTitle, SequenceBase)
};

class TestAdvertising : public Fwk::SequenceBase {
    REFLECT(TestAdvertising, SequenceBase)
};

class TestAlias : public Fwk::SequenceBase {
    REFLECT(TestAlias, SequenceBase)
};

class TestLua : public Fwk::SequenceBase {
    REFLECT(TestLua, SequenceBase)
};

REGISTER(DebugTitle);
REGISTER(TestAdvertising);
REGISTER(TestAlias);
REGISTER(TestLua);

}  // namespace App::Sequence

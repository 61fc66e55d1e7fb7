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

/// Five blank screens for a developer to try something on, each reached from its own entry of the sequence page.
class DeveloperTest1 : public Fwk::SequenceBase {
    REFLECT(DeveloperTest1, SequenceBase)
};

class DeveloperTest2 : public Fwk::SequenceBase {
    REFLECT(DeveloperTest2, SequenceBase)
};

class DeveloperTest3 : public Fwk::SequenceBase {
    REFLECT(DeveloperTest3, SequenceBase)
};

class DeveloperTest4 : public Fwk::SequenceBase {
    REFLECT(DeveloperTest4, SequenceBase)
};

class DeveloperTest5 : public Fwk::SequenceBase {
    REFLECT(DeveloperTest5, SequenceBase)
};

REGISTER(DebugTitle);
REGISTER(TestAdvertising);
REGISTER(TestAlias);
REGISTER(TestLua);
REGISTER(DeveloperTest1);
REGISTER(DeveloperTest2);
REGISTER(DeveloperTest3);
REGISTER(DeveloperTest4);
REGISTER(DeveloperTest5);

}  // namespace App::Sequence

// The fixture of the combat framework's tests.
#pragma once

#include "combat/components.h"
#include "foundation/foundation_test.h"

class CombatTest : public FoundationTest {
protected:
    CombatTest() { RegisterCombatComponents(); }
};

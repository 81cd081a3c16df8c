// The fixture of the foundation's tests, and the base of those of the floors above.
#pragma once

#include "foundation/components.h"
#include "foundation/utils/random_utils.h"
#include "support/game.h"

class FoundationTest : public GameTest {
protected:
    FoundationTest() {
        RegisterFoundationComponents();
        BexUtils::SharedRandom().Seed(2);
    }
};

/// A map in the form that container matchers take.
template <class Key, class Value>
std::vector<std::pair<Key, Value>> Entries(const OrderedMap<Key, Value>& map) {
    return {map.begin(), map.end()};
}

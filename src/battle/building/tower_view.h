// What a building asks of its unit's view, where that view shows the star and is still during a drag.
#pragma once

#include "engine/task/task.h"

class ITowerView {
public:
    /// Stands frozen in that star's idle pose.
    virtual void SetPoseByStar(int star) = 0;
    /// Only a placed tower moves.
    virtual void SetPlaced(bool placed) = 0;
    /// Plays the rise to `star`.
    virtual Task<> Upgrade(int star) = 0;

protected:
    ~ITowerView() = default;
};

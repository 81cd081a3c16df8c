// The base of everything that the battle advances: units, shots, explosions, effects and coins.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/scene_object.h"

namespace TD {

class TDObject : public Component {
public:
    /// From when the object starts working until it goes back to its pool.
    bool IsRunning() const { return _isRunning; }

    virtual void UpdateDt(float dt) = 0;
    virtual const std::string& GetPoolId() const = 0;

protected:
    /// The id under which the manager handed this object out; empty when no pool made it.
    const std::string& OriginPoolId() const { return _originPoolId; }

    bool _isRunning = false;

private:
    friend class TDObjectManager;

    std::string _originPoolId;
    std::optional<size_t> _tickPlace;
    bool _isPooled = false;
};

}  // namespace TD

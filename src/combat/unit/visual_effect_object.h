// A pooled picture that a unit carries for a while. The unit advances and removes it.
#pragma once

#include <string>
#include <string_view>

#include "combat/core/td_object.h"

namespace TD {

class Unit;

class VisualEffectObject : public TDObject {
public:
    static void Describe(Fields<VisualEffectObject>& fields);

    const std::string& Id() const { return _id; }
    bool Permanent() const { return _permanent; }
    float Duration() const { return _duration; }
    Ref<Unit> By() const { return _by; }

    /// Goes under `by`, at its origin and its effect scale.
    void Setup(std::string_view id, float duration, bool permanent, Ref<Unit> by);
    void UpdateDt(float dt) override;
    bool IsExpired() const { return !_permanent && _timer >= _duration; }
    void Delete();
    const std::string& GetPoolId() const override { return _id; }

private:
    std::string _id;
    bool _permanent = false;
    float _duration = 0;
    Ref<Unit> _by;
    float _timer = 0;
};

}  // namespace TD

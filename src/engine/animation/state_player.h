// Small animations of one object, played by name: a portrait that nods, shakes or blinks.
//
//     "StatePlayer": { "Start": "idle", "States": {
//         "idle": { "Duration": 2, "Loop": true, "Scale": [[1, 1], [1, 1.05], [1, 1]] },
//         "angry": { "Duration": 0.3, "Rotation": [0, 8, -8, 0], "Sprite": ["common/Boss1"] } } }
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/math/ease.h"
#include "engine/render/sprite.h"

/// While it is disabled the picture stands still.
class StatePlayer : public Component {
public:
    static void Describe(Fields<StatePlayer>& fields);

    /// From its beginning. An unknown name is logged and changes nothing.
    void Play(const std::string& name);
    /// Empty before the first.
    const std::string& CurrentState() const { return _current; }

private:
    /// Each list is spread evenly over the duration; an empty one leaves its property alone.
    struct State {
        static void Describe(Fields<State>& fields);

        float duration = 1;
        bool loops = false;
        Ease ease = Ease::InOutSine;  // from one value to the next
        std::vector<Vec3> positions;
        std::vector<float> rotations;
        std::vector<Vec2> scales;
        std::vector<SpritePtr> sprites;  // for the object's image or sprite renderer
    };

    void OnUpdate(float dt) override;
    void Show(const State& state, float progress) const;

    OrderedMap<std::string, State> _states;
    std::string _current;
    float _elapsed = 0;
};

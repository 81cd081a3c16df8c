/*
 * Plays a named state by turning elapsed time into a progress from 0 to 1 and applying it to the
 * object. Each tick looks the state up, advances the clock, and lets `Show` write the properties
 * that have values. Positions, rotations and scales are blended between neighbours, while sprites
 * switch in equal shares of time.
 */
#include "engine/animation/state_player.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/image.h"
#include "engine/render/sprite_renderer.h"
#include "platform/log.h"

namespace {

template <class T>
T Sample(const std::vector<T>& values, float progress, Ease ease) {
    // The list must not be empty, which `Show` checks. Four values span three gaps, so progress
    // 0.5 gives place 1.5, halfway between the second and third.
    const float place = progress * static_cast<float>(values.size() - 1);
    const auto from = static_cast<size_t>(place);
    // At progress 1 `from` is already the last value, so its neighbour is held there too.
    const size_t to = std::min(from + 1, values.size() - 1);
    // The ease applies within each gap, not across the whole list.
    return Lerp(values[from], values[to], Eased(ease, place - static_cast<float>(from)));
}

}  // namespace

void StatePlayer::State::Describe(Fields<State>& fields) {
    fields.Optional("Duration", &State::duration);
    fields.Optional("Loop", &State::loops);
    fields.Optional("Ease", &State::ease);
    fields.Optional("Position", &State::positions);
    fields.Optional("Rotation", &State::rotations);
    fields.Optional("Scale", &State::scales);
    fields.Optional("Sprite", &State::sprites);
}

void StatePlayer::Describe(Fields<StatePlayer>& fields) {
    fields.Base<Component>();
    fields.Required("States", &StatePlayer::_states);
    fields.Optional("Start", &StatePlayer::_current);
    fields.Handler("Play", &StatePlayer::Play);
}

void StatePlayer::Play(const std::string& name) {
    if (!_states.Contains(name)) return Log::Warning("{}: no state \"{}\"", LogName(), name);
    _current = name;
    // Naming the state that is already playing restarts it.
    _elapsed = 0;
}

void StatePlayer::OnUpdate(float dt) {
    const State* state = _states.Find(_current);
    if (!state) return;
    // Avoids a division by zero and shows the last values at once.
    if (state->duration <= 0) return Show(*state, 1);
    _elapsed += dt;
    // A loop keeps the overshoot: 2.1 seconds of a 2 second state become 0.1. Otherwise time stops
    // at the duration, and the final values are written again on each tick.
    _elapsed = state->loops ? std::fmod(_elapsed, state->duration) : std::min(_elapsed, state->duration);
    Show(*state, _elapsed / state->duration);
}

void StatePlayer::Show(const State& state, float progress) const {
    Transform& transform = GetTransform();
    if (!state.positions.empty()) transform.SetLocalPosition(Sample(state.positions, progress, state.ease));
    if (!state.rotations.empty())
        transform.SetLocalRotation(RotationZ(Sample(state.rotations, progress, state.ease)));
    if (!state.scales.empty()) transform.SetLocalScale({Sample(state.scales, progress, state.ease), 1});
    if (state.sprites.empty()) return;

    // Three sprites at progress 0.5 give index 1. Progress 1 would give 3, past the end, so it is
    // capped at 2.
    const size_t count = state.sprites.size();
    const SpritePtr& sprite =
        state.sprites[std::min(static_cast<size_t>(progress * static_cast<float>(count)), count - 1)];
    if (const auto image = GetComponent<Image>()) image->SetSprite(sprite);
    if (const auto renderer = GetComponent<SpriteRenderer>()) renderer->SetSprite(sprite);
}

/*
 * Turns a time into a state. `Seek` finds the pass and the fraction of it, eases that, and gives
 * the result to `apply` for one value or to `SeekSequence`, which moves the parts through their
 * own `Seek`. `partsTime` and `partsPass` keep where the last call left the parts, so a call
 * builds on those before it. `root` is handed down unchanged, so a callback that ends the tween
 * also halts the nested tracks.
 */
#include "engine/tween/tween_track.h"

#include <algorithm>
#include <cmath>
#include <utility>

void TweenTrack::Seek(double time, const TweenTrack& root) {
    if (!started) {
        if (time < delay || !CanGoOn(root)) return;
        started = true;
        // The callback can end the tween, so `CanGoOn` is asked again before `begin` and before
        // anything is shown.
        Notify(onStarted);
        if (begin && CanGoOn(root)) apply = begin();
    }
    if (!CanGoOn(root)) return;

    double pass = 0;
    float fraction = 0;
    // The end is the last pass at 1, not a further pass at 0: two yoyo passes end in pass 1, which
    // is turned round to 0.
    if (!IsEndless() && time >= Length()) {
        pass = passes - 1;
        fraction = 1;
    } else if (time > delay && duration > 0) {
        // With a delay of 1 and a duration of 2, time 3.5 gives 1.25: pass 1, a quarter in, or
        // three quarters for a yoyo.
        const double played = (time - delay) / duration;
        pass = played < 1 ? 0 : std::floor(played);
        fraction = static_cast<float>(played - pass);
    }
    if (loopType == LoopType::Yoyo && std::fmod(pass, 2) == 1) fraction = 1 - fraction;

    const float progress = Eased(ease, fraction, overshoot);
    if (!begin) return SeekSequence(pass, progress, root);
    const double runs = carried + (loopType == LoopType::Incremental ? pass : 0);
    if (apply) apply(static_cast<float>(runs + progress));
}

void TweenTrack::Notify(const Tween::Callback& callback) const {
    const Object* object = target.Resolve();
    if (callback && object) Guarded(*object, callback);
}

// An incremental sequence starts each part of a pass where that part ended in the pass before.
void TweenTrack::SeekSequence(double pass, float progress, const TweenTrack& root) {
    const bool isNewPass = pass > partsPass;
    // The parts first finish the pass they leave, so that a long frame does not skip its last
    // values. Passes jumped over whole are not played.
    if (isNewPass) {
        const bool wasBackwards = loopType == LoopType::Yoyo && std::fmod(partsPass, 2) == 1;
        SeekParts(wasBackwards ? 0 : duration, wasBackwards, root);
    }
    if (loopType == LoopType::Incremental && pass != partsPass) {
        for (Part& part : parts) part.track.Carry(pass - partsPass);
    }
    if (isNewPass && loopType != LoopType::Yoyo) SeekParts(0, true, root);
    partsPass = pass;
    const double time = double{duration} * Clamp01(progress);
    SeekParts(time, time < partsTime, root);
}

double TweenTrack::NetRuns() const {
    const int plays = IsEndless() ? 1 : passes;
    switch (loopType) {
        case LoopType::Restart: return 1;
        case LoopType::Yoyo: return plays % 2;
        case LoopType::Incremental: return plays;
    }
    return 1;
}

void TweenTrack::Carry(double plays) {
    // Two plays of three incremental passes add 6 runs; of three yoyo passes 2, and of two yoyo
    // passes none.
    const double runs = plays * NetRuns();
    if (begin) {
        carried += runs;
        return;
    }
    for (Part& part : parts) part.track.Carry(runs);
}

// Parts that change the same value must have their say in the order of time, so going back walks them
// from the last. Only the parts that lie between the old time and the new are touched.
void TweenTrack::SeekParts(double time, bool backwards, const TweenTrack& root) {
    const double before = std::exchange(partsTime, time);
    for (size_t i = 0; i < parts.size() && !root.stopped; ++i) {
        Part& part = parts[backwards ? parts.size() - 1 - i : i];
        const double length = part.track.Length();
        const double local = time >= duration ? length : std::min(time - part.startTime, length);
        if (backwards) {
            // Skips parts that were not reached yet and parts that are still complete at the new
            // time.
            if (before < part.startTime || local >= length) continue;
            part.done = false;
            part.track.Seek(local, root);
        } else if (!part.done && local >= part.track.delay) {
            part.done = local >= length;
            part.track.Seek(local, root);
            if (part.done && !root.stopped) part.track.Notify(part.track.onComplete);
        }
    }
}

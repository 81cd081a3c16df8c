// What a tween is at any point of its time. Game code uses tween.h.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

/// A change of one value, or a sequence of other tracks.
struct TweenTrack {
    struct Part;

    ObjectHandle target;
    float duration = 0;  // of one pass
    float delay = 0;
    int passes = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    bool started = false;
    /// Set when the tween ends, which a callback can bring about in the middle of `Seek`.
    bool stopped = false;
    Tweens::Apply apply;
    std::function<Tweens::Apply()> begin;  // none for a sequence
    Tween::Callback onStarted;
    Tween::Callback onComplete;

    std::vector<Part> parts;
    float lastAppendTime = 0;
    double partsTime = 0;  // where within a pass the parts stand
    double partsPass = 0;
    /// Whole runs of its change that the passes of incremental sequences around it have added.
    double carried = 0;

    bool IsEndless() const { return passes == kLoopForever; }
    /// From the start of the delay to the end of the last pass; of the first, when there is no last.
    double Length() const { return delay + double{duration} * (IsEndless() ? 1 : passes); }

    /// Shows the state `time` seconds after the start of the delay. `root` is the outermost track.
    void Seek(double time, const TweenTrack& root);
    /// Calls back, unless the target is gone.
    void Notify(const Tween::Callback& callback) const;

private:
    bool CanGoOn(const TweenTrack& root) const {
        return !root.stopped && target.Resolve() && root.target.Resolve();
    }
    void SeekSequence(double pass, float progress, const TweenTrack& root);
    void SeekParts(double time, bool backwards, const TweenTrack& root);
    /// How many runs of its change one whole play of the track leaves behind.
    double NetRuns() const;
    /// Moves the track on by `plays` whole plays, so that its next starts where the last ended.
    void Carry(double plays);
};

struct TweenTrack::Part {
    float startTime;
    TweenTrack track;
    bool done = false;
};

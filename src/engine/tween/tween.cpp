/*
 * Keeps tweens in reusable slots and moves them along once a frame. A `Tween` handle holds only a
 * slot and a generation, and the settings and commands look up its entry through `Change`, which
 * does nothing for an ended tween. Time reaches the value through `Advance`, whether it comes from
 * the frame loop, `Complete` or `Rewind`. Ending merely marks the track as stopped; after a later
 * walk over the playing tweens the entry is cleared, its slot freed and its waiters resumed. A
 * sequence takes over the tracks of its parts, whose own entries then end.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/task/task_state.h"
#include "engine/tween/tween_track.h"

/// Holds the tweens and plays them in the order they were made. An ended tween keeps its memory until
/// the walk is over, so a callback can end the tween that is calling it.
class TweenPlayer : public System {
public:
    static constexpr Phase kPhase = Phase::Tweens;

    // Stays at one address while `_slots` grows, since that owns it by pointer. `_free`,
    // `_playing` and `_byTarget` rely on this to hold plain pointers.
    struct Entry {
        uint32_t slot = 0;
        uint32_t generation = 0;
        bool paused = false;
        bool realTime = false;
        bool seeking = false;
        // Seconds since the start of the delay, so the first pass begins at `track.delay`.
        double time = 0;
        TweenTrack track;
        std::string id;
        Tween::Callback onKilled;
        std::vector<std::shared_ptr<TaskState>> waiters;
    };

    static TweenPlayer& Get() { return Runtime::Use<TweenPlayer>(); }

    /// Null when the tween has ended or its target is gone.
    static Entry* Find(Tween tween) {
        // Tweens are numbered from 1; 0 belongs to default-made handles and free entries.
        if (tween._generation == 0) return nullptr;
        const auto& slots = Get()._slots;
        // The slot can lie past the end when the handle comes from an earlier runtime that held
        // more tweens.
        Entry* entry = tween._slot < slots.size() ? slots[tween._slot].get() : nullptr;
        return entry && entry->generation == tween._generation && IsActive(*entry) ? entry : nullptr;
    }

    Tween Add(Ref<Object> target, TweenTrack track) {
        track.target = target->GetHandle();
        Entry& entry = TakeFreeEntry();
        entry.generation = ++_lastGeneration;
        entry.track = std::move(track);
        _playing.push_back(&entry);
        // The key is only the slot of the target's handle, so `FindAll` still compares whole
        // handles.
        _byTarget.emplace(entry.track.target.slot, &entry);
        return {entry.slot, entry.generation};
    }

    /// In the order they were made.
    std::vector<Tween> FindAll(Ref<Object> target, std::string_view id) const {
        std::vector<Tween> found;
        const auto [first, last] = _byTarget.equal_range(target.GetHandle().slot);
        for (auto place = first; place != last; ++place) {
            const Entry& entry = *place->second;
            if (IsActive(entry) && entry.track.target == target.GetHandle() && (id.empty() || entry.id == id))
                found.push_back({entry.slot, entry.generation});
        }
        // The map gives no order by age, but generations rise with each `Add`.
        std::ranges::sort(found, {}, &Tween::_generation);
        return found;
    }

    size_t LiveCount() const {
        return std::ranges::count_if(_playing, [](const Entry* entry) { return IsActive(*entry); });
    }

    /// Moves the tween to `time`, and ends it if that is its end. A tween that is moved by its own
    /// callback takes the new time when that has returned.
    static void Advance(Entry& entry, double time) {
        entry.time = time;
        // A call from inside `Seek` only leaves its time in the entry, and the loop below picks it
        // up. If a callback at 0.5 completes a tween of length 2, the inner call stores 2 and
        // returns; the outer one sees that 0.5 is no longer the entry's time, seeks to 2 and then
        // ends the tween.
        if (std::exchange(entry.seeking, true)) return;
        TweenTrack& track = entry.track;
        try {
            do {
                time = entry.time;
                track.Seek(time, track);
            } while (time != entry.time && !track.stopped);
        } catch (...) {
            // The callback that threw may have destroyed the target, so its name is looked up
            // afresh. The tween ends without a callback.
            const Object* target = track.target.Resolve();
            LogFault(target ? target->LogName() : "tween");
            End(entry, {});
        }
        entry.seeking = false;
        if (!track.IsEndless() && time >= track.Length()) End(entry, track.onComplete);
    }

    static void End(Entry& entry, const Tween::Callback& callback) {
        // The flag is set before the callback runs, so a callback that kills or completes its own
        // tween finds it ended, and a tween gets at most one of its two ending callbacks.
        if (std::exchange(entry.track.stopped, true)) return;
        entry.track.Notify(callback);
    }

private:
    static bool IsActive(const Entry& entry) { return !entry.track.stopped && entry.track.target.Resolve(); }

    void Run() override {
        const float deltas[] = {Time::Delta(), Time::RealDelta()};
        bool anyEnded = false;
        // By index and to the present end: tweens that callbacks add wait for the next frame.
        for (size_t i = 0, count = _playing.size(); i < count; ++i) {
            // Refers to the entry itself and not to its place in `_playing`, which may be
            // reallocated when a callback adds a tween.
            Entry& entry = *_playing[i];
            if (IsActive(entry) && !entry.paused) Advance(entry, entry.time + deltas[entry.realTime]);
            // Paused tweens are checked too, as they can be killed or lose their target. One that
            // is ended by a tween later in the walk may be noticed only in the next frame.
            anyEnded |= !IsActive(entry);
        }
        if (anyEnded) RecycleEnded();
    }

    Entry& TakeFreeEntry() {
        if (_free.empty()) {
            _free.push_back(_slots.emplace_back(std::make_unique<Entry>()).get());
            _free.back()->slot = static_cast<uint32_t>(_slots.size() - 1);
        }
        Entry& entry = *_free.back();
        _free.pop_back();
        return entry;
    }

    /// Waiters resume here and nowhere else, so never inside somebody's `Kill`.
    void RecycleEnded() {
        // Resuming has to wait until `erase_if` is done: a resumed task may make tweens, which
        // would change `_playing` and `_byTarget` in the middle of the removal.
        std::vector<std::shared_ptr<TaskState>> waiters;
        std::erase_if(_playing, [&](Entry* entry) {
            if (IsActive(*entry)) return false;
            const auto [first, last] = _byTarget.equal_range(entry->track.target.slot);
            // Other tweens may share the key, so just the pair with this entry goes. The track
            // must still hold the target slot it was added under, or the pair is not found.
            _byTarget.erase(std::find_if(first, last, [&](auto& place) { return place.second == entry; }));
            waiters.insert(waiters.end(), entry->waiters.begin(), entry->waiters.end());
            // Clearing the entry also frees what its callbacks captured and sets the generation to
            // 0, so old handles stop matching. The slot number has to outlive that, since it is
            // the entry's index in `_slots`.
            const uint32_t slot = entry->slot;
            *entry = {};
            entry->slot = slot;
            _free.push_back(entry);
            return true;
        });
        for (const auto& waiter : waiters) waiter->Resume();
    }

    /// Shared by all runtimes of a process, so that a handle never names a tween of a later one.
    static inline uint32_t _lastGeneration = 0;

    std::vector<std::unique_ptr<Entry>> _slots;
    std::vector<Entry*> _free;
    std::vector<Entry*> _playing;
    std::unordered_multimap<uint32_t, Entry*> _byTarget;
};

namespace {

using Entry = TweenPlayer::Entry;

Tween Change(Tween tween, auto change) {
    if (Entry* entry = TweenPlayer::Find(tween)) change(*entry);
    return tween;
}

void AddPart(TweenTrack& sequence, Tween part, float startTime) {
    Entry* entry = TweenPlayer::Find(part);
    if (!entry) return;
    // A track with `begin` came from `Make` and is a plain tween. The last test keeps a sequence
    // from becoming a part of itself.
    if (sequence.begin || sequence.started || &entry->track == &sequence)
        throw std::logic_error("only a sequence that has not started takes parts");

    // Only the track moves over. The part's id, pause, clock, waiters and `onKilled` stay in its
    // old entry and go when that is recycled.
    TweenTrack& track = sequence.parts.emplace_back(startTime, std::move(entry->track)).track;
    entry->track.stopped = true;
    // The length is added to the sequence below, so it must be finite.
    if (track.IsEndless()) track.passes = 1;
    // Appending a part of length 2 to an empty sequence sets this to 0 and the duration to 2.
    // Joining one of length 3 starts it at 0 too and stretches the duration to 3, where the next
    // `Append` starts.
    sequence.lastAppendTime = startTime;
    sequence.duration = std::max(sequence.duration, startTime + static_cast<float>(track.Length()));
}

}  // namespace

Tween Tween::WithEase(Ease ease, float overshoot) const {
    return Change(*this, [&](Entry& entry) {
        entry.track.ease = ease;
        entry.track.overshoot = overshoot;
    });
}

Tween Tween::After(float seconds) const {
    return Change(*this, [&](Entry& entry) { entry.track.delay = std::max(0.f, seconds); });
}

Tween Tween::Looping(int passes, LoopType type) const {
    return Change(*this, [&](Entry& entry) {
        entry.track.passes = passes < 0 ? kLoopForever : std::max(passes, 1);
        entry.track.loopType = type;
    });
}

Tween Tween::InRealTime() const {
    return Change(*this, [](Entry& entry) { entry.realTime = true; });
}

Tween Tween::WithId(std::string id) const {
    return Change(*this, [&](Entry& entry) { entry.id = std::move(id); });
}

Tween Tween::Paused() const {
    return Change(*this, [](Entry& entry) { entry.paused = true; });
}

Tween Tween::WhenStarted(Callback callback) const {
    return Change(*this, [&](Entry& entry) { entry.track.onStarted = std::move(callback); });
}

Tween Tween::WhenComplete(Callback callback) const {
    return Change(*this, [&](Entry& entry) { entry.track.onComplete = std::move(callback); });
}

Tween Tween::WhenKilled(Callback callback) const {
    return Change(*this, [&](Entry& entry) { entry.onKilled = std::move(callback); });
}

Tween Tween::Append(Tween part) const {
    return Change(*this, [&](Entry& entry) { AddPart(entry.track, part, entry.track.duration); });
}

Tween Tween::Join(Tween part) const {
    return Change(*this, [&](Entry& entry) { AddPart(entry.track, part, entry.track.lastAppendTime); });
}

Tween Tween::AppendWait(float seconds) const {
    return Change(*this, [&](Entry& entry) {
        // The wait counts as the part appended last. With a duration of 3 and a wait of 1, `Join`
        // then starts at 3 and `Append` at 4.
        entry.track.lastAppendTime = entry.track.duration;
        entry.track.duration += std::max(0.f, seconds);
    });
}

bool Tween::IsActive() const {
    return TweenPlayer::Find(*this) != nullptr;
}

void Tween::Play() const {
    Change(*this, [](Entry& entry) { entry.paused = false; });
}

void Tween::Kill() const {
    Change(*this, [](Entry& entry) { TweenPlayer::End(entry, entry.onKilled); });
}

void Tween::Complete() const {
    Change(*this, [this](Entry& entry) {
        // `Advance` does not look at `paused`, so a paused tween completes as well.
        entry.track.IsEndless() ? Kill() : TweenPlayer::Advance(entry, entry.track.Length());
    });
}

void Tween::Rewind(bool includeDelay) const {
    Change(*this, [&](Entry& entry) {
        entry.paused = true;
        // Before the start there is no start value to put back.
        if (entry.track.started) TweenPlayer::Advance(entry, 0);
        // Set after `Advance`, which has left 0 here. Without the delay, `Play` goes straight into
        // the first pass.
        entry.time = includeDelay ? 0 : entry.track.delay;
    });
}

void Tween::Arm(std::shared_ptr<TaskState> waiter) const {
    // An ended tween drops the waiter without resuming it, so `IsOver` has to be asked first.
    Change(*this, [&](Entry& entry) { entry.waiters.push_back(std::move(waiter)); });
}

namespace Tweens {

Tween Make(Ref<Object> target, float duration, std::function<Apply()> begin) {
    TweenTrack track;
    track.duration = std::max(0.f, duration);
    track.begin = std::move(begin);
    return TweenPlayer::Get().Add(target, std::move(track));
}

Tween Sequence(Ref<Object> target) {
    // With no `begin`, the track can take parts.
    return TweenPlayer::Get().Add(target, {}).WithEase(Ease::Linear);
}

void Kill(Ref<Object> target, std::string_view id) {
    // The list is a copy of handles, so callbacks may add or end tweens during the loop; handles
    // of tweens ended meanwhile do nothing.
    for (const Tween tween : TweenPlayer::Get().FindAll(target, id)) tween.Kill();
}

void Complete(Ref<Object> target, std::string_view id) {
    for (const Tween tween : TweenPlayer::Get().FindAll(target, id)) tween.Complete();
}

void Rewind(Ref<Object> target, std::string_view id, bool includeDelay) {
    for (const Tween tween : TweenPlayer::Get().FindAll(target, id)) tween.Rewind(includeDelay);
}

bool IsTweening(Ref<Object> target, std::string_view id) {
    return !TweenPlayer::Get().FindAll(target, id).empty();
}

size_t LiveCount() {
    return TweenPlayer::Get().LiveCount();
}

}  // namespace Tweens

/*
 * Runs coroutines on behalf of components: Start takes over the coroutine and runs its first step,
 * Resume continues those whose wait is over, and Finish destroys them. Entries are addressed by
 * index, because a running routine may start others and make the vector reallocate. A finished
 * entry stays behind as a hole with no handle, and holes are removed only when _depth is back to
 * 0, so no index in use by an outer call shifts.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, double now) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    Entry e;
    e.handle = h;
    e.owner = &owner;
    e.id = _nextId++;
    _entries.push_back(e);
    // Counted before the first step, since a routine that ends in that step is already subtracted
    // again by Finish.
    ++owner._routineCount;
    RoutineHandle handle{e.id};
    Step(_entries.size() - 1, now);
    return handle;
}

void RoutineScheduler::Step(size_t index, double now) {
    ++_depth;
    _entries[index].running = true;
    // Clears the wait of the previous suspension so it can't be mistaken for a new one.
    _entries[index].handle.promise().wait = RoutineWait::None;
    Routine::Handle h = _entries[index].handle;
    h.resume();
    // The vector may have grown while the routine ran (it may start others); re-read by index.
    Entry& e = _entries[index];
    e.running = false;
    --_depth;
    // done() can be asked here because final_suspend keeps the coroutine frame alive until Finish
    // destroys it.
    if (e.stopped || h.done()) {
        Finish(index);
    } else {
        auto& p = h.promise();
        // The wait runs from the time of this step: Seconds{0.5f} awaited at 2.0 wakes at 2.5, but
        // if that frame comes at 2.51, the next such wait ends at 3.01.
        if (p.wait == RoutineWait::Seconds) p.wakeTime = now + p.seconds;
        // A routine that suspends without a recognised wait resumes next frame.
        if (p.wait == RoutineWait::None) p.wait = RoutineWait::NextFrame;
    }
    if (_depth == 0 && _dirty) Compact();
}

// The entry is emptied before destroy(), which runs the destructors of the routine's locals; a
// second call for the same index returns early.
void RoutineScheduler::Finish(size_t index) {
    Entry& e = _entries[index];
    if (!e.handle) return;
    Routine::Handle h = e.handle;
    e.handle = {};
    if (e.owner && e.owner->_routineCount) --e.owner->_routineCount;
    e.owner = nullptr;
    _dirty = true;
    h.destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry& e = _entries[i];
        if (e.id != handle.id || !e.handle) continue;
        if (e.running)
            e.stopped = true;  // destroyed when it next suspends
        else
            Finish(i);
        break;
    }
    if (_depth == 0 && _dirty) Compact();
}

// Finish reads the owner through its pointer, so a component's routines must be stopped before it
// is freed. A routine that calls this for its own owner is only flagged, and Step finishes it once
// it suspends.
void RoutineScheduler::StopAll(const Component& owner) {
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry& e = _entries[i];
        if (e.owner != &owner || !e.handle) continue;
        if (e.running)
            e.stopped = true;
        else
            Finish(i);
    }
    if (_depth == 0 && _dirty) Compact();
}

void RoutineScheduler::Resume(RoutineWait kind, double now) {
    ++_depth;
    // Routines started during this pass lie beyond count and aren't resumed again in it.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = _entries[i];
        if (!e.handle || e.running || e.stopped) continue;
        auto& p = e.handle.promise();
        // Every kind other than NextFixedStep serves both frame waits and timed waits; the small
        // tolerance absorbs rounding in the summed times.
        const bool due = kind == RoutineWait::NextFixedStep
                             ? p.wait == RoutineWait::NextFixedStep
                             : p.wait == RoutineWait::NextFrame ||
                                   (p.wait == RoutineWait::Seconds && p.wakeTime <= now + 1e-9);
        if (!due) continue;
        Step(i, now);
    }
    --_depth;
    if (_depth == 0 && _dirty) Compact();
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) {
        return e.handle && !e.stopped;
    }));
}

void RoutineScheduler::Compact() {
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.handle; }),
                   _entries.end());
    _dirty = false;
}

void RoutineScheduler::Clear() {
    for (size_t i = 0; i < _entries.size(); ++i) Finish(i);
    _entries.clear();
    _dirty = false;
}

}  // namespace engine

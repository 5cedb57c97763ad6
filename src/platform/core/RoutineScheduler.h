#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Routine.h"

namespace engine {

class Component;

/// Runs the world's timed routines and resumes each at the moment of the frame it waits for.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    /// Takes the routine and runs its first step now.
    RoutineHandle Start(Component& owner, Routine routine, double now);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    /// Resumes, once each and in start order, the routines waiting when this call began: for
    /// NextFixedStep those waiting for the physics step; otherwise those waiting for the next frame
    /// and those whose seconds are up.
    void Resume(RoutineWait kind, double now);
    size_t Count() const;
    void Clear();

private:
    struct Entry {
        Routine::Handle handle;
        Component* owner = nullptr;
        uint64_t id = 0;
        bool running = false;
        bool stopped = false;
    };
    void Step(size_t index, double now);
    void Finish(size_t index);
    void Compact();

    std::vector<Entry> _entries;
    uint64_t _nextId = 1;
    int _depth = 0;
    bool _dirty = false;
};

}  // namespace engine

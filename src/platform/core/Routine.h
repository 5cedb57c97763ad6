#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

namespace engine {

class Component;

/// Identifies a running routine so it can be stopped. A default handle refers to nothing.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

/// What a suspended routine waits for.
enum class RoutineWait : uint8_t { None, NextFrame, NextFixedStep, Seconds };

/// A timed routine: a C++20 coroutine run by the world's scheduler.
///
///     Routine Blink() { while (true) { Toggle(); co_await Seconds{0.5f}; } }
///     StartRoutine(Blink());
///
/// It does nothing until started with Component::StartRoutine; the first step then runs at once.
class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        double wakeTime = 0.0;
        float seconds = 0.0f;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = other._handle;
            other._handle = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    /// Gives up ownership of the coroutine (the scheduler takes it).
    Handle Release() {
        Handle h = _handle;
        _handle = {};
        return h;
    }

private:
    Handle _handle;
};

/// `co_await NextFrame{}`: resume at the next frame, after per-frame work.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = RoutineWait::NextFrame; }
    void await_resume() const noexcept {}
};

/// `co_await NextFixedStep{}`: resume after the next physics step.
struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = RoutineWait::NextFixedStep; }
    void await_resume() const noexcept {}
};

/// `co_await Seconds{t}`: resume at the first frame at which t seconds of game time have passed.
struct Seconds {
    float value = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = RoutineWait::Seconds;
        h.promise().seconds = value;
    }
    void await_resume() const noexcept {}
};

}  // namespace engine

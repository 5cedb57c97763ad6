#include "platform/core/Log.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct Registration {
    int id;
    Log::Callback callback;
};
using Registrations = std::vector<Registration>;

struct State {
    std::mutex mutex;
    bool echo = true;
    LogLevel minimumEcho = LogLevel::Info;
    int nextId = 1;
    // Replaced, never changed in place, so a message can be delivered outside the lock (callbacks
    // may log) without copying the list per message.
    std::shared_ptr<const Registrations> callbacks = std::make_shared<Registrations>();
};

State& GetState() {
    // Never destroyed: objects torn down at exit may still log.
    static State* const state = new State;
    return *state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "";
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    case LogLevel::Exception:
        return "exception: ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    State& state = GetState();
    std::shared_ptr<const Registrations> callbacks;
    bool echo = false;
    {
        std::lock_guard lock(state.mutex);
        callbacks = state.callbacks;
        echo = state.echo && level >= state.minimumEcho;
    }
    if (echo) {
        // One stdio call per line, so lines from different threads do not interleave.
        std::fprintf(stderr, "inkstride: %s%.*s\n", Prefix(level), static_cast<int>(message.size()),
                     message.data());
    }
    for (const Registration& registration : *callbacks) registration.callback(level, message);
}

void Log::SetEcho(bool echo) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

void Log::SetMinimumEchoLevel(LogLevel level) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.minimumEcho = level;
}

int Log::AddCallback(Callback callback) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    auto updated = std::make_shared<Registrations>(*state.callbacks);
    const int id = state.nextId++;
    updated->push_back({id, std::move(callback)});
    state.callbacks = std::move(updated);
    return id;
}

void Log::RemoveCallback(int id) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    auto updated = std::make_shared<Registrations>(*state.callbacks);
    std::erase_if(*updated, [id](const Registration& r) { return r.id == id; });
    state.callbacks = std::move(updated);
}

}  // namespace engine

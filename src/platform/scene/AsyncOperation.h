#pragma once

#include <string>

namespace engine {

/// Progress of an asynchronous scene load, polled once per frame.
class AsyncOperation {
public:
    bool IsDone() const { return _done; }
    /// 0 when queued, 0.9 once the file is read and checked, 1 when the scene is live.
    float Progress() const { return _progress; }
    /// Empty unless the load failed (bad or missing scene file); a failed load is also done.
    const std::string& Error() const { return _error; }

private:
    friend class SceneLoadQueue;
    bool _done = false;
    float _progress = 0.0f;
    std::string _error;
};

}  // namespace engine

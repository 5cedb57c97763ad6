#pragma once

#include <mutex>
#include <string>

#include "game/autoplay/Invariant.h"

/// Nothing the game does logs an error: whatever the player does is handled, not failed at.
class NoErrorLogged final : public Invariant {
public:
    NoErrorLogged();
    ~NoErrorLogged() override;
    NoErrorLogged(const NoErrorLogged&) = delete;
    NoErrorLogged& operator=(const NoErrorLogged&) = delete;

    std::string_view Name() const override { return "no-error-logged"; }
    std::optional<std::string> Check(const PlayFacts& facts) override;
    std::optional<std::string> CheckAtEnd() override;

private:
    std::optional<std::string> Take();

    int _callback = -1;
    /// Log callbacks may run on any thread.
    std::mutex _mutex;
    std::string _first;
};

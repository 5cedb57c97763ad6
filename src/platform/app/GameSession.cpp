#include "platform/app/GameSession.h"

namespace engine {

void GameSession::Register(GameSession& session) {
    Storage() = &session;
}

GameSession* GameSession::Registered() {
    return Storage();
}

GameSession*& GameSession::Storage() {
    // A function-local static, so registration from another file's static initialiser finds it made.
    static GameSession* session = nullptr;
    return session;
}

}  // namespace engine

#include "platform/game_folder.h"

#include <mutex>

namespace platform {
namespace {

// Worker threads open files while a tool may be setting the folder.
std::mutex current_guard;
GameFolder current_folder;

}  // namespace

GameFolder GameFolder::current() {
  const std::lock_guard lock(current_guard);
  return current_folder;
}

void GameFolder::set_current(GameFolder folder) {
  const std::lock_guard lock(current_guard);
  current_folder = std::move(folder);
}

}  // namespace platform

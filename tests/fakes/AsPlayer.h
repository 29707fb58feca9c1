// Runs part of a test as an ordinary player, where root would hide what the system refuses.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace velmo::test {

struct Player {
    uid_t uid;
    gid_t gid;
};

// As root: a user and group id that no account on the machine has. Otherwise the current user.
Player TestPlayer();

// Gives the file or folder to the player (nothing to do when the test runs as the player).
void GiveToPlayer(const std::string& path);

// Forks; the child becomes the player (switching ids with setresuid, so no privilege remains),
// runs `act` and ends. 1 when `act` returned true, 0 when false, -1 when the child could not
// become the player.
int AsPlayer(const std::function<bool()>& act);

}  // namespace velmo::test

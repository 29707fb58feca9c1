/*
 * Runs a function in a forked child under an unprivileged user and hands its bool back through the
 * exit status.
 */
#include "fakes/AsPlayer.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmo::test {

Player TestPlayer() {
    if (::geteuid() != 0) return {::getuid(), ::getgid()};
    for (uid_t id = 47000;; ++id)
        if (!::getpwuid(id) && !::getgrgid(gid_t(id))) return {id, gid_t(id)};
}

void GiveToPlayer(const std::string& path) {
    Player p = TestPlayer();
    if (::geteuid() == 0) ::lchown(path.c_str(), p.uid, p.gid);
}

int AsPlayer(const std::function<bool()>& act) {
    const Player p = TestPlayer();
    pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        // Groups go first, because once the user id is dropped the process may no longer change
        // them.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(p.gid, p.gid, p.gid) != 0 ||
             ::setresuid(p.uid, p.uid, p.uid) != 0))
            ::_exit(2);
        if (::geteuid() == 0) ::_exit(2);
        ::_exit(act() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Death by a signal, or status 2 from a failed switch, becomes -1.
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) return -1;
    return WEXITSTATUS(status);
}

}  // namespace velmo::test

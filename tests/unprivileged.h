// Permission checks as a player meets them, even when the tests run as
// root (CI does): the body runs in a child process that, as root, first
// drops to the user nobody. The working directory must let that user in.
#pragma once
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

constexpr uid_t NOBODY = 65534;

// body's result (0 to 254) from the child, or -1 when the child could not
// drop its rights or did not exit normally.
inline int asUnprivileged(const std::function<int()>& body) {
    pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(255);
        _exit(body());
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) == 255) return -1;
    return WEXITSTATUS(status);
}

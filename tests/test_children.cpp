#include "test_children.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>

static_assert(std::is_same_v<uid_t, unsigned> && std::is_same_v<gid_t, unsigned>, "ids are unsigned");

// The user a player's game runs as: nobody when the tests run as root, else
// the tests' own user. False when there is no such user.
bool PlayerUser(unsigned* uid, unsigned* gid) {
  if (geteuid() != 0) {
    *uid = geteuid();
    *gid = getegid();
    return true;
  }
  const passwd* pw = getpwnam("nobody");
  if (!pw) return false;
  *uid = pw->pw_uid;
  *gid = pw->pw_gid;
  return true;
}

pid_t StartChild(bool asPlayer, const std::function<void()>& body) {
  uid_t uid = 0;
  gid_t gid = 0;
  if (asPlayer && !PlayerUser(&uid, &gid)) return -1;
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid != 0) return pid;
  alarm(10);
  if (asPlayer && geteuid() == 0) {
    if (setgroups(0, nullptr) != 0 || setresgid(gid, gid, gid) != 0 || setresuid(uid, uid, uid) != 0) _exit(90);
  }
  body();
  _exit(0);
}

std::string WaitChild(pid_t pid) {
  if (pid < 0) return "no child (no user to run as, or fork failed)";
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) return "the child ended by signal " + std::to_string(WTERMSIG(status));
  if (WEXITSTATUS(status) == 90) return "could not change user";
  if (WEXITSTATUS(status) != 0) return "the child exited " + std::to_string(WEXITSTATUS(status));
  return "";
}

std::string RunInChild(bool asPlayer, const std::function<void()>& body) {
  return WaitChild(StartChild(asPlayer, body));
}

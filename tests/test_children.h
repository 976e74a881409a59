// Tests that run part of their work in a child process, as another user
// where that matters (Linux: fork, setuid, waitpid; the tests that use them
// build on Linux alone).
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

// The user a player's game runs as: nobody when the tests run as root, else
// the tests' own user. False when there is no such user.
bool PlayerUser(unsigned* uid, unsigned* gid);  // uid_t, gid_t
// Runs body in a child process, as the player's user when asPlayer, with a
// time limit (a hang fails the test instead of stopping the suite). Returns
// "" or what went wrong.
std::string RunInChild(bool asPlayer, const std::function<void()>& body);
// The same in two steps, for children that run side by side: the child's
// pid (-1 when there is no user to run as), and its end.
pid_t StartChild(bool asPlayer, const std::function<void()>& body);
std::string WaitChild(pid_t pid);

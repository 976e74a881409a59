// Tests that run part of their work in a child process, as another user
// where that matters (Linux: fork, setuid, waitpid).
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

// The user a player's game runs as: nobody when the tests run as root, else
// the tests' own user. False when there is no such user.
bool PlayerUser(uid_t* uid, gid_t* gid);
// Runs body in a child process, as the player's user when asPlayer, with a
// time limit (a hang fails the test instead of stopping the suite). Returns
// "" or what went wrong.
std::string RunInChild(bool asPlayer, const std::function<void()>& body);
// The same in two steps, for children that run side by side: the child's
// pid (-1 when there is no user to run as), and its end.
pid_t StartChild(bool asPlayer, const std::function<void()>& body);
std::string WaitChild(pid_t pid);

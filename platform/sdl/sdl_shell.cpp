/*
 * Opens documents and URLs through the desktop and starts other programs detached, both through
 * posix_spawn with the standard streams on /dev/null and a new session. Each child's pid is kept
 * in a static list. Every later spawn first reaps the children that have exited, using a
 * non-blocking waitpid, so a finished child is collected only when the next spawn happens.
 */
#include "sdl_shell.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace plat {

namespace {

// Children started here are reaped whenever another one starts, so helpers
// like xdg-open that end quickly do not linger as zombies.
std::vector<pid_t>& children() {
  static std::vector<pid_t> pids;
  return pids;
}

void reapFinished() {
  auto& pids = children();
  for (auto it = pids.begin(); it != pids.end();) {
    int status = 0;
    pid_t r = waitpid(*it, &status, WNOHANG);
    // waitpid returns 0 while the child still runs, so its pid stays in the list. An exit or any
    // error drops it.
    it = r == 0 ? it + 1 : pids.erase(it);
  }
}

bool spawnDetached(const std::string& program, bool searchPath,
                   const std::vector<std::string>& args) {
  reapFinished();
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attr);
  for (int fd = 0; fd <= 2; ++fd) {
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  }
  // Its own session, so closing this program or its terminal leaves it
  // running; signal handling starts afresh.
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGTERM);
  // With an empty mask the child blocks no signals, whatever this process blocks. SIGPIPE, SIGINT
  // and SIGTERM go back to their default actions even if they are ignored here.
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr,
                           POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  pid_t pid = 0;
  // searchPath uses the PATH lookup of posix_spawnp, as for xdg-open. startDetached runs its path
  // exactly as given.
  int rc = searchPath ? posix_spawnp(&pid, program.c_str(), &actions, &attr, argv.data(), environ)
                      : posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  children().push_back(pid);
  return true;
}

bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string fileUrl(const std::string& path) {
  std::string absolute = path;
  // A relative path is prefixed with the working directory. If getcwd fails, the path stays
  // relative.
  if (absolute.empty() || absolute.front() != '/') {
    char* cwd = getcwd(nullptr, 0);
    if (cwd) {
      absolute = std::string(cwd) + "/" + absolute;
      free(cwd);
    }
  }
  static const char hex[] = "0123456789ABCDEF";
  std::string url = "file://";
  // Each byte is tested on its own, so a multi-byte UTF-8 character becomes several escapes, and a
  // space becomes %20.
  for (unsigned char c : absolute) {
    if (unreserved(c)) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}

bool openWithDesktop(const std::string& pathOrUrl) {
  const bool isUrl = pathOrUrl.find("://") != std::string::npos;
  const std::string url = isUrl ? pathOrUrl : fileUrl(pathOrUrl);
  // SDL_OpenURL returns 0 on success. Otherwise xdg-open is tried, and its result only tells
  // whether it could be started.
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  return spawnDetached("xdg-open", true, {url});
}

bool startDetached(const std::string& path) { return spawnDetached(path, false, {}); }

}  // namespace plat

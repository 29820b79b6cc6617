/*
 * Starts another program detached in its own session, with its standard streams on /dev/null, and
 * lets a detached thread reap it. startChild waits up to a grace period to report whether the
 * child has already exited, and with what code, or is still running. openDocument builds on this:
 * it hands a URL, or a path turned into a file URL, to an opener program and turns the outcome
 * into an error message, empty on success.
 */
#include "platform/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/paths.h"

// Passed to the spawn so the child inherits this process's environment.
extern char** environ;

namespace plat {

namespace {

// Filled in by the thread that waits for one child.
struct Ending {
  // Shared through a shared_ptr because startChild may return while the reaping thread still runs,
  // and either one may finish last.
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  int status = 0;
};

int exitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A death by signal reads as 128 plus the signal number, e.g. SIGTERM (15) gives 143; anything
  // else gives -1.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// One thread per child blocks in waitpid for exactly that child: it is
// collected as soon as it ends, without a SIGCHLD handler that could disturb
// the libraries' own children.
void collectWhenEnded(pid_t pid, std::shared_ptr<Ending> ending) {
  std::thread([pid, ending] {
    int status = 0;
    pid_t r = 0;
    do {
      r = waitpid(pid, &status, 0);
    } while (r < 0 && errno == EINTR);
    std::lock_guard lock(ending->m);
    ending->done = true;
    // When waitpid fails for another reason, status is 0, which exitCodeOf reads as exit code 0.
    ending->status = r == pid ? status : 0;
    ending->cv.notify_all();
  }).detach();
}

// Percent-encoding's unreserved characters plus '/', so path separators stay literal in the URL.
bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

ChildOutcome startChild(const std::string& program, const std::vector<std::string>& args,
                        int graceMs) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attr);
  // Descriptor 0 opens /dev/null read-only and descriptors 1 and 2 open it write-only.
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
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr,
                           POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  ChildOutcome out;
  // posix_spawnp looks the program up on PATH; argv[0] is the program string as given.
  const int rc = posix_spawnp(&out.pid, program.c_str(), &actions, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns an error number rather than setting errno, so strerror(rc) gives the
  // text.
  if (rc != 0) {
    out.error = std::strerror(rc);
    return out;
  }
  auto ending = std::make_shared<Ending>();
  collectWhenEnded(out.pid, ending);
  std::unique_lock lock(ending->m);
  // The predicate covers spurious wakeups and the case where the thread finishes before the wait
  // begins.
  if (ending->cv.wait_for(lock, std::chrono::milliseconds(graceMs), [&] { return ending->done; })) {
    out.state = ChildOutcome::State::Exited;
    out.exitCode = exitCodeOf(ending->status);
  } else {
    // A child still running after the grace period is left to run; its thread reaps it whenever it
    // ends.
    out.state = ChildOutcome::State::StillRunning;
  }
  return out;
}

std::string fileUrl(const std::string& path) {
  std::string absolute = path;
  // Relative or empty paths are prefixed with the working directory. If getcwd fails, the path
  // stays as given.
  if (absolute.empty() || absolute.front() != '/') {
    char* cwd = getcwd(nullptr, 0);
    if (cwd) {
      absolute = std::string(cwd) + "/" + absolute;
      free(cwd);
    }
  }
  static const char hex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (unsigned char c : absolute) {
    if (unreserved(c)) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      // Every other byte is written as %XX in upper-case hex, e.g. a space becomes %20; each byte
      // of a multibyte UTF-8 character is escaped on its own.
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}

std::string openDocument(const std::string& pathOrUrl, const std::string& opener, int graceMs) {
  // Anything containing "://" is passed on unchanged as a URL; only plain paths are checked for
  // existence.
  const bool isUrl = pathOrUrl.find("://") != std::string::npos;
  if (!isUrl && !fileExists(pathOrUrl)) return pathOrUrl + " does not exist";
  const ChildOutcome child = startChild(opener, {isUrl ? pathOrUrl : fileUrl(pathOrUrl)}, graceMs);
  switch (child.state) {
    case ChildOutcome::State::NotStarted:
      return "cannot start " + opener + ": " + child.error;
    case ChildOutcome::State::Exited:
      if (child.exitCode != 0) {
        return opener + " could not open " + pathOrUrl + " (exit status " +
               std::to_string(child.exitCode) + ")";
      }
      return {};
    case ChildOutcome::State::StillRunning:
      // An opener that is still running after the grace period counts as success.
      return {};
  }
  return {};
}

}  // namespace plat

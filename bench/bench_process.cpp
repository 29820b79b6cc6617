// Whole-program figures of the real game on the real desktop (run it under a
// display, e.g. xvfb-run): time from process start to the title window, and
// the CPU the program uses while it waits at the title.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Wall time on the steady clock, in fractional milliseconds, elapsed since t.
double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// A started child: its pid and the read end of a pipe carrying its standard output; both stay -1
// until spawn fills them.
struct Child {
  pid_t pid = -1;
  int out = -1;
};

// Starts program with the parent's environment plus extraEnv appended, its standard output sent
// into a new pipe; the whole benchmark exits with status 2 if the pipe or the start fails.
Child spawn(const std::string& program, const std::vector<std::string>& extraEnv) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  int fds[2];
  if (pipe(fds) != 0) std::exit(2);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
  posix_spawn_file_actions_addclose(&fa, fds[0]);
  std::string prog = program;
  char* argv[] = {prog.data(), nullptr};
  Child c;
  if (posix_spawn(&c.pid, prog.c_str(), &fa, nullptr, argv, envp.data()) != 0) {
    std::fprintf(stderr, "cannot start %s\n", prog.c_str());
    std::exit(2);
  }
  posix_spawn_file_actions_destroy(&fa);
  // The parent drops its copy of the write end, so a read on c.out returns 0 once the child closes
  // its output or exits, instead of blocking forever.
  close(fds[1]);
  c.out = fds[0];
  return c;
}

// The pipe is closed before waiting, so a child still writing cannot block the wait; waitpid then
// reaps it.
void finish(Child& c) {
  close(c.out);
  int status = 0;
  waitpid(c.pid, &status, 0);
}

// Takes v by value and sorts the copy; with the seven samples taken in main it returns the element
// at index 3.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// utime + stime of a process, in milliseconds.
double cpuMs(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(in, line);
  // The command name in parentheses may contain spaces, so parsing starts two characters past the
  // last ')', at field 3; fields 14 and 15 are utime and stime in clock ticks, converted below,
  // e.g. 250 ticks at 100 per second give 2500 ms.
  std::istringstream rest(line.substr(line.rfind(')') + 2));
  std::string field;
  long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stoll(field);
    if (i == 15) stime = std::stoll(field);
  }
  return 1000.0 * static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

int main() {
  const std::string game = std::string(MORAK_GAME_DIR) + "/morak";
  char tmpl[] = "/tmp/morak-bench-XXXXXX";
  // A fresh config folder per run, removed at the end, keeps the game's saved settings out of
  // every measurement.
  const std::string config = mkdtemp(tmpl);
  const std::vector<std::string> env = {"XDG_CONFIG_HOME=" + config, "SDL_AUDIODRIVER=dummy"};

  std::vector<double> spawnTimes, startTimes;
  for (int i = 0; i < 7; ++i) {
    auto t = Clock::now();
    Child c = spawn("/bin/true", {});
    finish(c);
    spawnTimes.push_back(msSince(t));

    t = Clock::now();
    auto probeEnv = env;
    probeEnv.push_back("MORAK_STARTUP_PROBE=1");
    Child g = spawn(game, probeEnv);
    char buf[64];
    // Blocks until the probe's line arrives, or returns 0 if the game ends without writing.
    const ssize_t n = read(g.out, buf, sizeof buf);
    const double ms = msSince(t);
    finish(g);
    if (n <= 0) {
      std::fprintf(stderr, "the game did not report its title window\n");
      return 1;
    }
    startTimes.push_back(ms);
  }
  const double spawnMs = median(spawnTimes), startMs = median(startTimes);
  std::printf("startup.title_shown ms=%.1f spawn_true_ms=%.2f ratio=%.1f\n", startMs, spawnMs,
              startMs / spawnMs);

  Child g = spawn(game, env);
  // Start-up CPU is left out: sampling begins only after 1.5 s at the title.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  const double before = cpuMs(g.pid);
  const auto t = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(5));
  const double used = cpuMs(g.pid) - before;
  const double wall = msSince(t);
  kill(g.pid, SIGTERM);
  finish(g);
  std::printf("idle.title_wait_5s cpu_ms=%.1f wall_ms=%.0f ratio=%.4f\n", used, wall, used / wall);
  std::system(("rm -rf " + config).c_str());
  return 0;
}

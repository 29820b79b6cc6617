#pragma once
// Starting other programs: the desktop's opener for documents, and the
// sibling edition. Every child is collected the moment it ends, so none
// lingers as a zombie however long this program runs.
#include <sys/types.h>
#include <string>
#include <vector>

namespace plat {

struct ChildOutcome {
  enum class State { NotStarted, Exited, StillRunning };
  State state = State::NotStarted;
  pid_t pid = 0;
  int exitCode = 0;   // when Exited; a child ended by signal n gives 128 + n
  std::string error;  // when NotStarted
};

// Starts `program` with `args`, its standard streams on /dev/null, in its own
// session; a name without a slash is searched on PATH. Waits up to `graceMs`
// for it to end, so a helper that fails at once can be told from one that
// is still at work.
ChildOutcome startChild(const std::string& program, const std::vector<std::string>& args,
                        int graceMs);

// A file:// URL for a local path (made absolute), with every byte outside the
// unreserved set percent-encoded.
std::string fileUrl(const std::string& path);

// Opens a document (or a URL) with `opener`, the desktop's xdg-open unless a
// test names another. Returns an empty string on success, else why it failed:
// the file is missing, the opener is not installed, or it ended with an error
// within `graceMs`. An opener still running by then (a browser it waits for)
// counts as success.
std::string openDocument(const std::string& pathOrUrl, const std::string& opener = "xdg-open",
                         int graceMs = 2000);

}  // namespace plat

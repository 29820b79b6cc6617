#pragma once
// The file operations a save is made of, one call each. Every operation
// first asks intercept(), which tests override to make any one step fail (a
// full disk, a folder that refuses) or to stop the save right there (the
// power going off) and then look at what is left on disk.
#include <cstddef>
#include <string>

namespace morak {

class FileOps {
 public:
  enum class Op {
    Open,
    Write,
    Truncate,
    Sync,
    Close,
    Rename,
    Link,
    Remove,
    SyncFolder,
    MakeFolder,
    Probe
  };

  virtual ~FileOps() = default;

  // Each returns 0 or the errno value of the failure.
  // Opens for writing from the start, creating the file when it is not
  // there; what it held is overwritten in place, not freed first.
  int open(const std::string& path, int& fd);
  int writeAll(int fd, const std::string& bytes, const std::string& path);
  int truncate(int fd, std::size_t size, const std::string& path);
  int sync(int fd, const std::string& path);
  int close(int fd, const std::string& path);
  int rename(const std::string& from, const std::string& to);
  int link(const std::string& from, const std::string& to);
  int remove(const std::string& path);  // a file that is not there counts as removed
  int syncFolder(const std::string& folder);
  int makeFolders(const std::string& folder);
  // Whether files can be created in the folder (which exists).
  bool canWriteIn(const std::string& folder);

 protected:
  // Called before each operation with the path it concerns: a non-zero errno
  // value fails the operation without doing it. For Sync and SyncFolder,
  // kSkip leaves the flush out and counts it as done (tests and benchmarks
  // that must not wait for the disk).
  virtual int intercept(Op, const std::string&) { return 0; }
  static constexpr int kSkip = -1;
};

// The real file system, as the game uses it.
FileOps& systemFileOps();

// The folder part of a path ("." for a bare name).
std::string folderOf(const std::string& path);
// The last part of a path, as a message names the file.
std::string baseName(const std::string& path);

}  // namespace morak

/*
 * Carries out each FileOps step as one POSIX or standard-library call preceded by intercept(),
 * which can veto the step with an errno value. Every method returns 0 or an errno, except
 * canWriteIn, which answers yes or no. Only sync and syncFolder turn kSkip into success without
 * flushing. systemFileOps hands out one shared instance, and folderOf and baseName split a path at
 * its last slash.
 */
#include "save/file_ops.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace morak {

int FileOps::open(const std::string& path, int& fd) {
  // Set first so a vetoed or failed open leaves no stale descriptor for the caller.
  fd = -1;
  if (int veto = intercept(Op::Open, path)) return veto;
  fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  return fd < 0 ? errno : 0;
}

int FileOps::writeAll(int fd, const std::string& bytes, const std::string& path) {
  if (int veto = intercept(Op::Write, path)) return veto;
  std::size_t done = 0;
  // Loops because write may accept fewer bytes than asked. EINTR retries from the same offset, and
  // any other error stops with the bytes partly written. Empty input succeeds without a write
  // call.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

int FileOps::truncate(int fd, std::size_t size, const std::string& path) {
  if (int veto = intercept(Op::Truncate, path)) return veto;
  return ::ftruncate(fd, static_cast<off_t>(size)) == 0 ? 0 : errno;
}

int FileOps::sync(int fd, const std::string& path) {
  if (int veto = intercept(Op::Sync, path)) return veto == kSkip ? 0 : veto;
  return ::fsync(fd) == 0 ? 0 : errno;
}

int FileOps::close(int fd, const std::string& path) {
  // A vetoed close still releases the descriptor before returning the veto, so simulated failures
  // leak nothing.
  if (int veto = intercept(Op::Close, path)) {
    ::close(fd);
    return veto;
  }
  return ::close(fd) == 0 ? 0 : errno;
}

int FileOps::rename(const std::string& from, const std::string& to) {
  // The veto is keyed on the destination path, as link's is.
  if (int veto = intercept(Op::Rename, to)) return veto;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int FileOps::link(const std::string& from, const std::string& to) {
  if (int veto = intercept(Op::Link, to)) return veto;
  return ::link(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int FileOps::remove(const std::string& path) {
  if (int veto = intercept(Op::Remove, path)) return veto;
  return ::unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : errno;
}

int FileOps::syncFolder(const std::string& folder) {
  if (int veto = intercept(Op::SyncFolder, folder)) return veto == kSkip ? 0 : veto;
  // O_DIRECTORY makes a path that is not a folder fail here instead of being synced.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int err = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  // Some file systems cannot sync a folder at all; the renames are then as
  // safe as that file system makes them.
  return err == EINVAL || err == ENOTSUP ? 0 : err;
}

int FileOps::makeFolders(const std::string& folder) {
  if (int veto = intercept(Op::MakeFolder, folder)) return veto;
  std::error_code ec;
  // create_directories reports no error for a folder that already exists, so repeated saves pass
  // this step.
  std::filesystem::create_directories(folder, ec);
  return ec ? ec.value() : 0;
}

bool FileOps::canWriteIn(const std::string& folder) {
  // Any non-zero intercept value, kSkip included, reports the folder as not writable.
  if (intercept(Op::Probe, folder) != 0) return false;
  return ::access(folder.c_str(), W_OK) == 0;
}

FileOps& systemFileOps() {
  static FileOps ops;
  return ops;
}

// For example, "a/b/c.dat" gives "a/b", "/c.dat" gives "/", and "c.dat" gives ".".
std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// For example, "a/b/c.dat" gives "c.dat"; a path ending in a slash gives an empty string.
std::string baseName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace morak

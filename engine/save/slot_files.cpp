#include "save/slot_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/paths.h"
#include "save/file_ops.h"
#include "save/slot_error.h"

namespace morak {

namespace {

// The whole file, or nothing when it cannot be read; `error` says why.
std::optional<std::string> readBytes(const std::string& path, int& error) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    error = errno;
    return std::nullopt;
  }
  std::string bytes;
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  const bool failed = std::ferror(f) != 0;
  error = errno;
  std::fclose(f);
  if (failed) return std::nullopt;
  error = 0;
  return bytes;
}

std::string readSlotFile(const std::string& path) {
  int error = 0;
  if (auto bytes = readBytes(path, error)) return std::move(*bytes);
  if (error == ENOENT) throw slot_error::missing(baseName(path));
  throw slot_error::unreadable(baseName(path), std::strerror(error));
}

}  // namespace

SlotPaths slotPathsIn(const std::string& folder, int slot, const Edition& edition) {
  // A folder not made yet (the user's, before the first save there) has no
  // names to match.
  const bool exists = std::filesystem::is_directory(folder);
  auto in = [&](const char* kind) {
    const std::string name = edition.prefix + kind + std::to_string(slot) + ".dat";
    return exists ? plat::resolvePath(folder, name) : folder + "/" + name;
  };
  return {in("gdata"), in("gmap"), in("gilist")};
}

std::string backupOf(const std::string& path) { return path + ".bak"; }

std::string pendingOf(const std::string& path) { return path + ".new"; }

SlotState slotState(const SlotPaths& paths) {
  const std::string marker = backupOf(paths.gdata);
  if (!plat::fileExists(marker)) return SlotState::Clean;
  int error = 0;
  const auto backup = readBytes(marker, error);
  const auto live = readBytes(paths.gdata, error);
  // A main file that differs from its backup is the new one: it goes in
  // last, so the other two went in before it.
  if (backup && live && *live != *backup) return SlotState::StaleBackup;
  return SlotState::BackupIsSlot;
}

bool slotPresent(const SlotPaths& paths) {
  return plat::fileExists(paths.gdata) || plat::fileExists(backupOf(paths.gdata));
}

SlotPaths slotFilesToRead(const SlotPaths& paths) {
  if (slotState(paths) != SlotState::BackupIsSlot) return paths;
  return {backupOf(paths.gdata), backupOf(paths.gmap), backupOf(paths.gilist)};
}

SlotContents readSlot(const SlotPaths& paths, const Edition& edition) {
  const SlotPaths files = slotFilesToRead(paths);
  const SlotNames names{baseName(files.gdata), baseName(files.gmap), baseName(files.gilist)};
  const SlotBytes bytes{readSlotFile(files.gdata), readSlotFile(files.gmap),
                        readSlotFile(files.gilist)};
  return parseSlot(bytes, names, edition);
}

}  // namespace morak

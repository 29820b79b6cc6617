#include "save/slot_writer.h"

#include <cerrno>
#include <cstring>

#include "platform/paths.h"
#include "platform/text_file.h"

namespace morak {

namespace {

std::string failure(const std::string& path, const char* doing, int error) {
  return baseName(path) + " " + doing + " (" + std::strerror(error) + ")";
}

bool noHardLinks(int error) {
  return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == EXDEV ||
         error == EMLINK || error == ENOSYS;
}

class SlotWrite {
 public:
  SlotWrite(FileOps& ops, const SlotPaths& paths)
      : ops_(ops), paths_(paths), folder_(folderOf(paths.gdata)) {}

  std::optional<std::string> run(const SlotBytes& bytes) {
    // The main file is always handled last: while it is the old one, the
    // slot is the old one.
    const std::pair<const std::string*, const std::string*> files[] = {
        {&paths_.gmap, &bytes.gmap},
        {&paths_.gilist, &bytes.gilist},
        {&paths_.gdata, &bytes.gdata}};
    for (const auto& [path, data] : files) {
      if (auto f = writeFile(pendingOf(*path), *data)) return abandon(*f);
    }
    if (auto f = makeBackup()) return abandon(*f);

    if (int e = ops_.rename(pendingOf(paths_.gmap), paths_.gmap)) {
      return abandon(failure(paths_.gmap, "を置き換えられません", e));
    }
    if (int e = ops_.rename(pendingOf(paths_.gilist), paths_.gilist)) {
      return abandon(failure(paths_.gilist, "を置き換えられません", e));
    }
    if (int e = ops_.syncFolder(folder_)) {
      return abandon(failure(folder_, "を書き込めません", e));
    }
    if (int e = ops_.rename(pendingOf(paths_.gdata), paths_.gdata)) {
      return abandon(failure(paths_.gdata, "を置き換えられません", e));
    }
    // The new slot is in place. What follows only tidies up: a backup left
    // behind is recognised as stale and removed by the next save. The old
    // files become the next save's new files, which then overwrite them in
    // place instead of freeing and taking disk space again.
    ops_.syncFolder(folder_);
    if (int e = ops_.rename(backupOf(paths_.gdata), pendingOf(paths_.gdata))) {
      // The main file's backup still marks the backup as the slot whenever
      // the new main file reads the same as the old, so the rest of the
      // backup must stay, and the old slot is what a load finds.
      if (slotState(paths_) == SlotState::BackupIsSlot) {
        return failure(backupOf(paths_.gdata), "を片付けられません", e);
      }
      return std::nullopt;
    }
    for (const std::string* p : {&paths_.gmap, &paths_.gilist}) {
      if (plat::fileExists(backupOf(*p))) ops_.rename(backupOf(*p), pendingOf(*p));
    }
    return std::nullopt;
  }

 private:
  std::optional<std::string> writeFile(const std::string& path, const std::string& data) {
    int fd = -1;
    if (int e = ops_.open(path, fd)) return failure(path, "を作れません", e);
    int e = ops_.writeAll(fd, data, path);
    if (!e) e = ops_.truncate(fd, data.size(), path);
    if (!e) e = ops_.sync(fd, path);
    const int closed = ops_.close(fd, path);
    if (!e) e = closed;
    if (e) return failure(path, "を書き込めません", e);
    return std::nullopt;
  }

  std::optional<std::string> makeBackup() {
    const SlotState state = slotState(paths_);
    if (state == SlotState::BackupIsSlot) return std::nullopt;
    if (state == SlotState::StaleBackup) {
      // The main file's backup goes first: without it the rest are ignored.
      for (const std::string* p : {&paths_.gdata, &paths_.gmap, &paths_.gilist}) {
        if (int e = ops_.remove(backupOf(*p))) return failure(backupOf(*p), "を消せません", e);
      }
    }
    if (!plat::fileExists(paths_.gdata)) return std::nullopt;
    for (const std::string* p : {&paths_.gmap, &paths_.gilist, &paths_.gdata}) {
      if (auto f = keep(*p)) return f;
    }
    if (int e = ops_.syncFolder(folder_)) return failure(folder_, "を書き込めません", e);
    return std::nullopt;
  }

  // Makes <path>.bak the file now at `path`; a file the old slot lacks has
  // no backup, and none left from before may stand in for it.
  std::optional<std::string> keep(const std::string& path) {
    const std::string backup = backupOf(path);
    if (!plat::fileExists(path)) {
      if (int e = ops_.remove(backup)) return failure(backup, "を消せません", e);
      return std::nullopt;
    }
    int e = ops_.link(path, backup);
    if (e == EEXIST) {
      if ((e = ops_.remove(backup))) return failure(backup, "を消せません", e);
      e = ops_.link(path, backup);
    }
    if (e == 0) return std::nullopt;
    if (!noHardLinks(e)) return failure(backup, "を作れません", e);
    std::string bytes;
    try {
      bytes = plat::readFileBytes(path);
    } catch (const plat::DataError&) {
      return failure(path, "を読めません", EIO);
    }
    if (auto f = writeFile(pendingOf(backup), bytes)) return f;
    if ((e = ops_.rename(pendingOf(backup), backup))) return failure(backup, "を作れません", e);
    return std::nullopt;
  }

  std::string abandon(const std::string& why) {
    for (const std::string* p : {&paths_.gmap, &paths_.gilist, &paths_.gdata}) {
      ops_.remove(pendingOf(*p));
    }
    return why;
  }

  FileOps& ops_;
  const SlotPaths& paths_;
  const std::string folder_;
};

}  // namespace

std::optional<std::string> writeSlot(FileOps& ops, const SlotPaths& paths, const SlotBytes& bytes) {
  return SlotWrite(ops, paths).run(bytes);
}

}  // namespace morak

#pragma once
// A game data folder as the checker sees it: the program folder with dat1,
// dat2, snd and html below it, and the edition whose file names it holds.
#include <string>

#include "core/edition.h"

namespace morak {

class DataFolder {
 public:
  DataFolder(std::string root, const Edition& edition);

  const std::string& root() const { return root_; }
  const Edition& edition() const { return *edition_; }

  // The name a report shows: sub-folder + edition prefix + name, for example
  // "dat2/t_wdata.dat".
  std::string name(const std::string& sub, const std::string& file) const;
  // The file on disk for such a name, found without regard to case.
  std::string path(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::string root_;
  const Edition* edition_;
};

// The side story is recognised by its own weapon table.
const Edition& detectEdition(const std::string& root);

}  // namespace morak

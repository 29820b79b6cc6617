/*
 * Turns report names into disk paths below one root, with the edition's prefix in every name.
 */
#include "data/data_folder.h"

#include "platform/paths.h"

namespace morak {

DataFolder::DataFolder(std::string root, const Edition& edition)
    : root_(std::move(root)), edition_(&edition) {}

std::string DataFolder::name(const std::string& sub, const std::string& file) const {
  return sub + "/" + edition_->prefix + file;
}

std::string DataFolder::path(const std::string& name) const {
  return plat::resolvePath(root_, name);
}

bool DataFolder::exists(const std::string& name) const { return plat::fileExists(path(name)); }

const Edition& detectEdition(const std::string& root) {
  const DataFolder side(root, sideEdition());
  // The test name is built with the side edition's prefix, so a folder counts as side story only
  // when that weapon table exists.
  return side.exists(side.name("dat2", "wdata.dat")) ? sideEdition() : mainEdition();
}

}  // namespace morak

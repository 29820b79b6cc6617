/*
 * Checks that the help page exists and looks like HTML, reporting at most one problem.
 */
#include "data/help_check.h"

#include <fstream>
#include <sstream>

namespace morak {

bool checkHelpPage(const DataFolder& folder, const std::string& name, Problems& problems) {
  if (!folder.exists(name)) {
    problems.add(name, 0, "the help page is missing");
    return false;
  }
  std::ifstream in(folder.path(name), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // The whole file is read and either spelling may appear anywhere in it; no other letter case is
  // searched for.
  if (text.str().find("<html") == std::string::npos &&
      text.str().find("<HTML") == std::string::npos) {
    problems.add(name, 0, "the help page is not an HTML document");
    return false;
  }
  return true;
}

}  // namespace morak

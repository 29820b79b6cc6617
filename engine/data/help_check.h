#pragma once
// Checks the help page that the title menu and F1 open in the browser.
#include <string>

#include "data/data_folder.h"
#include "data/problems.h"

namespace morak {

bool checkHelpPage(const DataFolder& folder, const std::string& name, Problems& problems);

}  // namespace morak

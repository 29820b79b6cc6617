#pragma once
// The desktop's "open" request and starting another program.
#include <string>

namespace plat {

// A file:// URL for a local path (made absolute), with every byte outside the
// unreserved set percent-encoded.
std::string fileUrl(const std::string& path);

// Opens a document (or a URL) with the desktop's default handler.
bool openWithDesktop(const std::string& pathOrUrl);

// Starts the program at `path` with no arguments, in its own session with
// its standard streams on /dev/null, and does not wait for it.
bool startDetached(const std::string& path);

}  // namespace plat

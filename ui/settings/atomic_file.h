// Writing a whole file so that a crash, a kill or a full disk leaves the old
// file or the new one, never a part: the settings file and the saved reports.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace vetrana {

class FileWriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;  // the reason, e.g. "Permission denied (/etc)"
};

// Writes `text` beside the file and renames it over, keeping the old file's
// permissions; creates the folder when it is missing. A path that is a symbolic
// link is written through to the link's target, and the link stays. Throws
// FileWriteError with the reason when the file cannot be written.
void AtomicWriteFile(const std::filesystem::path& link, const std::string& text);

// The file a chain of symbolic links ends at (the path itself when it is none).
std::filesystem::path ResolveLinks(std::filesystem::path path);

}  // namespace vetrana

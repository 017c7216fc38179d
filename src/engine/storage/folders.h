// The storage facility's folders: the data folder's first use and the
// reason a file cannot be made in a folder (platform/files.h).
#pragma once

#include <string>

namespace engine::storage {

// Why a write's temporary file cannot be made in `folder`, the system having
// refused with `err`, as the end of a message that begins with the file's
// name. When the folder is not there: the data folder's own problem when it
// is the data folder, the first ancestor that is not a folder, or that the
// folder does not exist; else the system's text for `err`.
std::string TempFileProblem(const std::string& folder, int err);

}  // namespace engine::storage

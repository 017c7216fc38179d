// Keeping a player's file that could not be used. The file is moved aside
// (Files::SetAside: "<name>.refused-<UTC time>"), so the next save cannot
// write over it and nothing the player had is lost; one warning line on
// stderr names the file, the reason and the new name. A file that cannot be
// moved must not be written over either: the caller then keeps its saves
// off that file for the rest of the run.
#pragma once

#include <string>

class RefusedFile {
 public:
  // Returns the new name, or "" if the file could not be moved (the warning
  // then says so).
  static std::string Keep(const std::string& path, const std::string& reason);
  // The reason of a read's error without the file's name at its front
  // ("cannot open: Permission denied" of "/x/Datos.json: cannot open: ...").
  static std::string Reason(const std::string& path, const std::string& error);
};

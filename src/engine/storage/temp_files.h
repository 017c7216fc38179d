// The storage facility's own helpers behind platform/files.h: the temporary
// files of the atomic writer and the test hook for refused creations.
//
// A write's temporary file is "<target>.<pid>.<16 hex digits>.tmp" in the
// target's folder, created with O_EXCL, so that no two writers, in one
// process or in several, ever share one. The pid in the name lets a later
// start tell the files of a writer that died (removed) from those of a
// writer still at work (kept until they are an hour old, in case the pid was
// reused).
#pragma once

#include <string>
#include <string_view>

namespace engine::storage {

struct TempFile {
  int fd = -1;  // open for writing; -1 when it could not be made
  std::string path;
  int error = 0;  // the errno when fd is -1
};

// Makes a fresh temporary file beside `target` (mode 0644).
TempFile CreateTempFile(const std::string& target);

// The writer's pid when `name` (a file name, without its folder) is one of
// our temporary files, else 0.
long TempFileWriter(std::string_view name);

// The errno that the test hook wants the creation of `path` to fail with,
// or 0 (Files::SetCreateFaultForTesting).
int CreateFault(const std::string& path);

// The folder part of a path ("." for a bare name, "/" for a file in the root).
std::string FolderOf(const std::string& path);

}  // namespace engine::storage

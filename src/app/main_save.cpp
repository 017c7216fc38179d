// tirachinas-save: reads and writes the player's two progress files.
//
//   tirachinas-save read [PATH]          the progress file as JSON on stdout
//   tirachinas-save write [PATH]         JSON on stdin into the progress file
//   tirachinas-save read-levels [PATH]   the level file as JSON on stdout
//   tirachinas-save write-levels [PATH]  JSON on stdin into the level file
//
// PATH defaults to the file in the persistent folder (--data-dir sets it).
// write-levels refuses a file that the game would refuse at start with the
// content of --content (a file for more levels than the content has).
// Exit status: 0 done, 1 the file or the input could not be used (one line
// on stderr names it and the problem; nothing is written), 2 bad arguments.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/command_line.h"
#include "runner/progress_json.h"

#include "content/content_loader.h"
#include "data/datos_manager.h"
#include "data/level_file.h"
#include "data/progress_file.h"
#include "platform/files.h"
#include "platform/json_text.h"

namespace {

using Json = nlohmann::json;

const char* const kKeys[] = {"coins",     "diamantes",         "nivelHonda",     "nivel",
                             "expActual", "expSiguienteNivel", "nivelPersonaje", "cantidadCartas"};

int Fail(const std::string& where, const std::string& problem) {
  std::fprintf(stderr, "tirachinas-save: %s: %s\n", where.c_str(), problem.c_str());
  return 1;
}

// Standard input, at most `maxBytes` of it (the cap of the file it becomes):
// false when there is more.
bool ReadStdin(std::size_t maxBytes, std::string& out) {
  char buffer[16384];
  while (std::cin.read(buffer, sizeof buffer) || std::cin.gcount() > 0) {
    out.append(buffer, static_cast<std::size_t>(std::cin.gcount()));
    if (out.size() > maxBytes) return false;
  }
  return true;
}

std::string TooLong(std::size_t maxBytes) {
  return "more than the " + std::to_string(maxBytes) + " bytes such a file may hold";
}

bool Int32(const Json& v, std::int32_t& out) {
  if (!v.is_number_integer()) return false;
  if (v.is_number_unsigned()) {
    if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
  } else if (v.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
             v.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  out = static_cast<std::int32_t>(v.get<std::int64_t>());
  return true;
}

// Fills `out` from the tool's JSON; returns "" or the problem.
std::string FromJson(const std::string& text, DatosManager& out) {
  JsonText parsed = ParseJsonText(text);
  if (!parsed.Ok()) return parsed.Error();
  Json& j = parsed.value;
  if (!j.is_object()) return "the top level is not a JSON object";
  for (const auto& [key, value] : j.items()) {
    if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) return "unknown key \"" + key + "\"";
  }
  for (const char* key : kKeys)
    if (!j.contains(key)) return std::string("key \"") + key + "\" is missing";

  auto integer = [&](const char* key, std::int32_t& field) {
    return Int32(j[key], field) ? std::string() : std::string(key) + " is not a 32-bit integer";
  };
  auto real = [&](const char* key, float& field) {
    if (!j[key].is_number()) return std::string(key) + " is not a number";
    field = j[key].get<float>();
    return std::string();
  };
  auto list = [&](const char* key, std::vector<std::int32_t>& field) {
    const Json& v = j[key];
    if (!v.is_array() || v.size() != field.size())
      return std::string(key) + " is not an array of " + std::to_string(field.size()) + " integers";
    for (std::size_t i = 0; i < field.size(); ++i)
      if (!Int32(v[i], field[i])) return std::string(key) + "[" + std::to_string(i) + "] is not a 32-bit integer";
    return std::string();
  };
  for (const std::string& problem :
       {integer("coins", out.coins), integer("diamantes", out.diamantes), integer("nivelHonda", out.nivelHonda),
        integer("nivel", out.nivel), real("expActual", out.expActual), real("expSiguienteNivel", out.expSiguienteNivel),
        list("nivelPersonaje", out.nivelPersonaje), list("cantidadCartas", out.cantidadCartas)})
    if (!problem.empty()) return problem;
  return ProgressFile::CheckRanges(out);
}

int ReadProgress(const std::string& path) {
  DatosManager d;
  FileContent<bool> loaded = ProgressFile::Load(path, d);
  if (!loaded) {
    std::fprintf(stderr, "tirachinas-save: %s\n", loaded.error.c_str());
    return 1;
  }
  std::cout << ProgressToJson(d).dump() << "\n";
  return 0;
}

int WriteProgress(const std::string& path) {
  DatosManager d;
  std::string text;
  if (!ReadStdin(ProgressFile::kMaxBytes, text)) return Fail("stdin", TooLong(ProgressFile::kMaxBytes));
  if (std::string problem = FromJson(text, d); !problem.empty()) return Fail("stdin", problem);
  FileStatus saved = ProgressFile::Save(path, d);
  if (!saved) return Fail("write", saved.error);
  return 0;
}

int ReadLevels(const std::string& path) {
  auto text = Files::ReadAllText(path, LevelFile::kMaxBytes);
  if (!text) {
    std::fprintf(stderr, "tirachinas-save: %s\n", text.error.c_str());
    return 1;
  }
  NivelesCargados n;
  if (std::string problem = LevelFile::Decode(text.data, n); !problem.empty()) return Fail(path, problem);
  std::cout << LevelFile::Encode(n) << "\n";
  return 0;
}

// The file is checked by the rules the game reads it by at start, against
// the catalogue of `contentDir`, so that nothing is written that the game
// would then put aside.
int WriteLevels(const std::string& path, const std::string& contentDir) {
  NivelesCargados n;
  std::string text;
  if (!ReadStdin(LevelFile::kMaxBytes, text)) return Fail("stdin", TooLong(LevelFile::kMaxBytes));
  if (std::string problem = LevelFile::Decode(text, n); !problem.empty()) return Fail("stdin", problem);
  ContentResult content = LoadContent(contentDir);
  if (!content.ok()) {
    std::fprintf(stderr, "tirachinas-save: %s\n", content.error.c_str());
    return 1;
  }
  if (std::string problem = LevelFile::CheckForCatalogue(n, content.content->contenedorDatos.niveles.size());
      !problem.empty())
    return Fail("stdin", problem + " (" + contentDir + ")");
  FileStatus saved = Files::WriteAllText(path, LevelFile::Encode(n));
  if (!saved) return Fail("write", saved.error);
  return 0;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): what bad input raises is caught where it is read
int main(int argc, char** argv) {
  CommandLine cl("tirachinas-save",
                 "Reads and writes the player's progress files of Tirachinas.\n"
                 "The progress file (12122222.json) is read and written as JSON with the keys\n"
                 "coins, diamantes, nivelHonda, nivel, expActual, expSiguienteNivel,\n"
                 "nivelPersonaje and cantidadCartas (15 integers each); the level file\n"
                 "(Datos.json) as JSON with nivelesDesbloqueado, score and caramelo; write-levels\n"
                 "refuses a file for more levels than the content (--content) has.\n"
                 "Exit status: 0 done, 1 unusable file or input (nothing written), 2 bad arguments.");
  std::string dataDir;
  cl.DataFolder("--data-dir", dataDir,
                "Folder of the player's files (default: the game's persistent folder, "
                "$XDG_DATA_HOME/Tirachinas/tirachinas)");
  std::string contentDir = TIRACHINAS_CONTENT_DIR;
  cl.Folder("--content", contentDir,
            "Content folder whose levels write-levels checks the file against (default: the source tree's content/)");

  std::string path;
  auto addCommand = [&](const char* name, const char* help, const char* file) {
    CommandLine command = cl.Command(name, help);
    command.FileName("PATH", path, std::string("The file (default: the folder's ") + file + ")");
    return command;
  };
  CommandLine read = addCommand("read", "Print the progress file as JSON", "12122222.json");
  CommandLine write = addCommand("write", "Write the progress file from JSON on stdin", "12122222.json");
  CommandLine readLevels = addCommand("read-levels", "Print the level file as JSON", "Datos.json");
  CommandLine writeLevels = addCommand("write-levels", "Write the level file from JSON on stdin", "Datos.json");

  if (auto code = cl.Parse(argc, argv)) return *code;

  if (!dataDir.empty()) Files::SetPersistentDataPath(dataDir);
  bool levels = readLevels.Given() || writeLevels.Given();
  if (path.empty()) path = Files::PersistentDataPath() + (levels ? "/Datos.json" : "/12122222.json");

  if (read.Given()) return ReadProgress(path);
  if (write.Given()) return WriteProgress(path);
  if (readLevels.Given()) return ReadLevels(path);
  return WriteLevels(path, contentDir);
}

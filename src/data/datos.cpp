#include "data/datos.h"

#include <cassert>
#include <cstdio>

#include "data/progress_file.h"
#include "data/refused_file.h"

namespace {

// Said once, by the instance that stays: the player must learn at start that
// nothing will be kept, and why.
void ReportDataFolder() {
  if (FileStatus folder = Files::PersistentDataStatus(); !folder)
    std::fprintf(stderr, "warning: %s; the progress cannot be saved and is kept only until the game closes\n",
                 folder.error.c_str());
}

}  // namespace

void Datos::OnCreate() {
  bool first = !datos;
  if (first) {
    datos = this;
    DontDestroyOnLoad(Object());
  } else {
    Destroy(Object());
  }
  assert(datosSO);
  if (!datosSO) return;
  // A record whose last write failed holds what the player earned since; a
  // reload would bring back the older file (or nothing), so it is kept.
  const bool keepProgress = datosSO->progressUnsaved;
  const bool keepLevels = datosSO->levelsUnsaved;
  DatosManager progress = datosSO->datosManager;
  NivelesCargados levels = datosSO->nivelesCargados;

  datosSO->RestablecerVariables();
  if (first) ReportDataFolder();
  if (keepProgress)
    datosSO->datosManager = std::move(progress);
  else
    CargarDatos();
  if (keepLevels)
    datosSO->nivelesCargados = std::move(levels);
  else
    datosSO->IniciarCargaNiveles();
}

void Datos::OnDestroy() {
  if (datos == this) datos = nullptr;
}

FileStatus Datos::GuardarDatos() {
  FileStatus written = ProgressFile::Save(datosSO->pathBinary, datosSO->datosManager);
  datosSO->progressUnsaved = !written;
  if (!written) std::fprintf(stderr, "warning: %s\n", written.error.c_str());
  return written;
}

void Datos::CargarDatos() {
  const std::string& path = datosSO->pathBinary;
  auto bytes = Files::ReadAllBytes(path);
  if (bytes.missing) return;
  if (!bytes) {
    std::fprintf(stderr, "warning: %s\n", bytes.error.c_str());
    return;
  }
  if (std::string problem = ProgressFile::Decode(bytes.data, datosSO->datosManager); !problem.empty())
    RefusedFile::Keep(path, problem);
}

FileStatus Datos::GuardaNivelesDatos(int nivel, int score, const std::vector<bool>& caramelos) {
  return datosSO->GuardaNivelesDatos(nivel, score, caramelos);
}

FileStatus Datos::SubirNivel() {
  datosSO->datosManager.nivel = 15;
  return GuardarDatos();
}

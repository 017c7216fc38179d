#include "data/datos.h"

#include <cassert>
#include <cstdio>

#include "data/progress_file.h"
#include "data/refused_file.h"

namespace {

// Said once, by the instance that stays: the player must learn at start that
// nothing will be kept, and why. Both files then count as failing from the
// start, so that the notice says so before the first save is tried.
void ReportDataFolder(DatosSO& so) {
  FileStatus folder = Files::PersistentDataStatus();
  if (folder) return;
  std::fprintf(stderr, "warning: %s; the progress cannot be saved and is kept only until the game closes\n",
               folder.error.c_str());
  for (SavingState* saving : {&so.progressSaving, &so.levelsSaving})
    if (!saving->failing) RecordSave(*saving, folder);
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
  const bool keepProgress = datosSO->progressSaving.failing;
  const bool keepLevels = datosSO->levelsSaving.failing;
  DatosManager progress = datosSO->datosManager;
  NivelesCargados levels = datosSO->nivelesCargados;

  datosSO->RestablecerVariables();
  if (first) ReportDataFolder(*datosSO);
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
  if (datosSO->progressSaving.leftAlone)
    return {datosSO->pathBinary + ": not written: the file there could not be used and is left as it is"};
  FileStatus written = ProgressFile::Save(datosSO->pathBinary, datosSO->datosManager);
  RecordSave(datosSO->progressSaving, written);
  if (!written) std::fprintf(stderr, "warning: %s\n", written.error.c_str());
  return written;
}

void Datos::CargarDatos() {
  const std::string& path = datosSO->pathBinary;
  auto bytes = Files::ReadAllBytes(path, ProgressFile::kMaxBytes);
  if (bytes.missing) return;
  std::string problem = bytes ? ProgressFile::Decode(bytes.data, datosSO->datosManager)
                              : RefusedFile::Reason(path, bytes.error);
  if (!problem.empty()) RefuseOrLeaveAlone(path, problem, bytes.errorNumber, datosSO->progressSaving);
}

FileStatus Datos::GuardaNivelesDatos(int nivel, int score, const std::vector<bool>& caramelos) {
  return datosSO->GuardaNivelesDatos(nivel, score, caramelos);
}

FileStatus Datos::SubirNivel() {
  datosSO->datosManager.nivel = 15;
  return GuardarDatos();
}

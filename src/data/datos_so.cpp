#include "data/datos_so.h"

#include <cassert>
#include <cstdio>

#include "data/level_file.h"
#include "data/refused_file.h"

void RefuseOrLeaveAlone(const std::string& path, const std::string& reason, int openErrno, SavingState& saving) {
  const bool hiddenByFolder = openErrno != 0 && !Files::PersistentDataStatus();
  if (!hiddenByFolder && !RefusedFile::Keep(path, reason).empty()) return;
  saving.leftAlone = true;
  saving.failing = true;
  saving.errorNumber = 0;
}

void RecordSave(SavingState& saving, const FileStatus& written) {
  saving.failing = !written;
  saving.errorNumber = written.errorNumber;
}

void DatosSO::RestablecerVariables() {
  datosManager.nivel = 1;
  datosManager.nivelHonda = 1;
  datosManager.coins = 0;
  datosManager.diamantes = 0;
  datosManager.expActual = 0;
  datosManager.expSiguienteNivel = 200;
  for (std::size_t i = 0; i < datosManager.cantidadCartas.size(); ++i) {
    datosManager.cantidadCartas[i] = 0;
    // The loop is bounded by cantidadCartas, so this guard protects a shorter nivelPersonaje.
    if (i < datosManager.nivelPersonaje.size()) datosManager.nivelPersonaje[i] = 1;
  }

  const std::string& folder = Files::PersistentDataPath();
  pathJson = folder + "/Datos.json";
  pathBinary = folder + "/12122222.json";

  // Until IniciarCargaNiveles sizes these again, GuardaNivelesDatos refuses every level.
  nivelesCargados.caramelo.clear();
  nivelesCargados.nivelesDesbloqueado.clear();
  nivelesCargados.score.clear();
}

// Needs a non-null contenedorDatos and a valid index; the loop in IniciarCargaNiveles does not run
// without a catalogue.
std::size_t DatosSO::ExtrasDelNivel(std::size_t index) const {
  return contenedorDatos->niveles[index].posicionesObjectosExtras.size();
}

void DatosSO::IniciarCargaNiveles() {
  std::size_t levels = contenedorDatos ? contenedorDatos->niveles.size() : 0;
  // Sized before reading, because the catalogue check takes its level count from this array.
  nivelesCargados.nivelesDesbloqueado.assign(levels, false);
  nivelesCargados.score.assign(levels, 0);
  nivelesCargados.caramelo.clear();
  for (std::size_t i = 0; i < levels; ++i)
    nivelesCargados.caramelo.push_back(Caramelos{std::vector<bool>(ExtrasDelNivel(i), false)});
  CargarNivelesDatos();
}

void DatosSO::CargarNivelesDatos() {
  auto text = Files::ReadAllText(pathJson, LevelFile::kMaxBytes);
  if (text.missing) return;
  NivelesCargados archivo;
  std::string problem = text ? LevelFile::Decode(text.data, archivo) : RefusedFile::Reason(pathJson, text.error);
  if (problem.empty()) problem = LevelFile::CheckForCatalogue(archivo, nivelesCargados.nivelesDesbloqueado.size());
  if (problem.empty()) {
    LevelFile::Merge(archivo, nivelesCargados);
    return;
  }
  RefuseOrLeaveAlone(pathJson, problem, text.errorNumber, levelsSaving);
}

FileStatus DatosSO::GuardaNivelesDatos(int nivel, int scoreNuevo, const std::vector<bool>& caramelos) {
  std::size_t levels = nivelesCargados.score.size();
  assert(nivel >= 1 && static_cast<std::size_t>(nivel) <= levels);
  if (nivel < 1 || static_cast<std::size_t>(nivel) > levels)
    return {pathJson + ": level " + std::to_string(nivel) + " is not in the catalogue"};
  auto i = static_cast<std::size_t>(nivel - 1);

  nivelesCargados.score[i] = scoreNuevo;
  // The last level has no next entry to open.
  if (static_cast<std::size_t>(nivel) < nivelesCargados.nivelesDesbloqueado.size())
    nivelesCargados.nivelesDesbloqueado[static_cast<std::size_t>(nivel)] = true;
  std::vector<bool>& guardados = nivelesCargados.caramelo[i].caramelo;
  for (std::size_t j = 0; j < guardados.size(); ++j)
    if (!guardados[j] && j < caramelos.size()) guardados[j] = caramelos[j];

  if (levelsSaving.leftAlone)
    return {pathJson + ": not written: the file there could not be used and is left as it is"};
  FileStatus written = Files::WriteAllText(pathJson, LevelFile::Encode(nivelesCargados));
  RecordSave(levelsSaving, written);
  if (!written) std::fprintf(stderr, "warning: %s\n", written.error.c_str());
  return written;
}

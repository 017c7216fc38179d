// The persistence data asset: the balance tables, the two live progress
// records and the paths of their files. One asset serves every scene, so the
// live records outlast scene changes; other code reads and changes them in
// place (Datos::datos->datosSO->datosManager...) and then asks Datos to write.
//
// Start-up order (Datos's creation step): RestablecerVariables, then the
// progress file is read (Datos::CargarDatos), then IniciarCargaNiveles.
//
// Properties return references, so they read and write; GetPreciosPersonajes
// and GetPreciosMejorasHonda are read-only.
//
// A level file that cannot be used (it cannot be read, is not JSON, lacks a
// key, has a wrong type, lists shorter than its levels, or was written for
// more levels than the catalogue has) leaves the live level record at its
// fresh values and is kept aside by RefusedFile, with one warning line; one
// that cannot be moved aside is left alone and never written over
// (levelsSaving). A level's candy list shorter than the level's candies is
// not a fault: the missing candies are not yet collected (LevelFile::Merge).
#pragma once

#include <string>
#include <vector>

#include "data/contenedor_datos.h"
#include "data/datos_manager.h"
#include "data/habilidades.h"
#include "data/niveles_cargados.h"
#include "data/potencia_honda.h"
#include "data/precios_mejoras_honda.h"
#include "data/precios_personajes.h"
#include "platform/files.h"

// A player's file that exists and cannot be used: moved aside
// (RefusedFile), or, when it cannot be moved, left alone with `saving`
// marked so that nothing writes over it. `openErrno` is the errno of a
// failed open (0 when the file was read and refused): a file that cannot
// even be opened in an unusable data folder is hidden by the folder, whose
// own warning covers it, so no line of its own is printed.
void RefuseOrLeaveAlone(const std::string& path, const std::string& reason, int openErrno, SavingState& saving);

// Records a write's outcome in `saving`.
void RecordSave(SavingState& saving, const FileStatus& written);

class DatosSO {
 public:
  std::vector<PreciosPersonajes> preciosPersonajes = std::vector<PreciosPersonajes>(5);
  PreciosMejorasHonda preciosMejorasHonda;
  Habilidades habilidades;
  ::PotenciaHonda PotenciaHonda;
  DatosManager datosManager;
  NivelesCargados nivelesCargados;
  const ContenedorDatos* contenedorDatos = nullptr;  // the catalogue; not owned
  std::string pathJson;
  std::string pathBinary;
  // How the progress file and the level file are being saved. While one
  // fails its live record may hold more than its file, so Datos's creation
  // step keeps that record (no reset, no reload); a file left alone is never
  // written this run.
  SavingState progressSaving;
  SavingState levelsSaving;

  DatosManager& DatosManagerGetSet() { return datosManager; }
  Habilidades& HabilidadesGetSet() { return habilidades; }
  ::PotenciaHonda& PotenciaHondaGetSet() { return PotenciaHonda; }
  NivelesCargados& NivelesCargadosGet() { return nivelesCargados; }
  std::string& PathJson() { return pathJson; }
  std::string& PathBinary() { return pathBinary; }
  const std::vector<PreciosPersonajes>& GetPreciosPersonajes() const { return preciosPersonajes; }
  const PreciosMejorasHonda& GetPreciosMejorasHonda() const { return preciosMejorasHonda; }

  // Resets the live progress to the new-player values (the level
  // requirements and their texts are left as they are), builds both paths
  // from Files::PersistentDataPath() and empties the level record.
  void RestablecerVariables();
  // Sizes the level record from the catalogue (every level closed, score 0,
  // one false candy flag per extra object) and merges the level file.
  void IniciarCargaNiveles();
  // Records a won level (1-based `nivel`): stores `scoreNuevo` as its score,
  // opens the next level (none after the last), ORs the collected candies
  // into the stored ones and writes the level file, unless that file is
  // left alone. The write's outcome is returned; a failed write is also
  // printed as one warning line.
  FileStatus GuardaNivelesDatos(int nivel, int scoreNuevo, const std::vector<bool>& caramelos);

 private:
  // Merges the level file into the freshly sized level record.
  void CargarNivelesDatos();
  std::size_t ExtrasDelNivel(std::size_t index) const;
};

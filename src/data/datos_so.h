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
// A level file that cannot be used (not JSON, a missing key, a wrong type,
// lists shorter than its levels, or written for more levels than the
// catalogue has) leaves the live level record at its fresh values and is kept
// aside by RefusedFile, with one warning line. A level's candy list shorter
// than the level's candies is not a fault: the missing candies are not yet
// collected (LevelFile::Merge).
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
  // The last write of the progress file / the level file failed: the live
  // record holds more than its file, and Datos's creation step keeps it.
  bool progressUnsaved = false;
  bool levelsUnsaved = false;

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
  // into the stored ones and writes the level file. The write's outcome is
  // returned; a failure is also printed as one warning line.
  FileStatus GuardaNivelesDatos(int nivel, int scoreNuevo, const std::vector<bool>& caramelos);

 private:
  // Merges the level file into the freshly sized level record.
  void CargarNivelesDatos();
  std::size_t ExtrasDelNivel(std::size_t index) const;
};

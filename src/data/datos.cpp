#include "data/datos.h"

#include <cassert>
#include <cstdio>

#include "data/progress_file.h"
#include "data/refused_file.h"

void Datos::OnCreate() {
  if (!datos) {
    datos = this;
    DontDestroyOnLoad(Object());
  } else {
    Destroy(Object());
  }
  assert(datosSO);
  if (!datosSO) return;
  datosSO->RestablecerVariables();
  CargarDatos();
  datosSO->IniciarCargaNiveles();
}

void Datos::OnDestroy() {
  if (datos == this) datos = nullptr;
}

FileStatus Datos::GuardarDatos() {
  FileStatus written = ProgressFile::Save(datosSO->pathBinary, datosSO->datosManager);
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

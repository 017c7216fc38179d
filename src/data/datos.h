// The persistence component. The first instance becomes Datos::datos and
// its object survives scene loads; a later copy destroys its own object (at
// the end of the frame). Every instance, kept or not, resets the live records
// and reads both files in its creation step, so entering a scene that holds
// one brings back what the files hold and drops changes never written.
//
// The creation step must run before any other component reads the live
// records: put Datos on an object laid out before the menu controller's.
//
// GuardarDatos writes the progress file at once, whole, and returns when it
// is on the disk; there is no save on exit, so every change to the progress
// is followed by a call. A failed write leaves the old file intact and prints
// one warning line naming the file and the cause; the live record is then
// kept as it is by later creation steps (no reset, no reload) until a write
// succeeds, so the game goes on with what the player earned. Each write's
// outcome is kept in DatosSO::progressSaving for the notice that tells the
// player (menu/aviso_guardado.h).
//
// The instance that becomes Datos::datos says once, at its creation, when
// the data folder cannot be written (one warning line: the folder and the
// system's reason). A progress file that exists and cannot be used (it
// cannot be opened or read, is not a file, is too large, damaged, of
// another root class, lacks a member or has one of the wrong type, has an
// array shorter than the live one, a value out of range) leaves the live
// record as it was and is kept aside under a name that says so
// (RefusedFile); one that cannot be moved aside is left alone and never
// written over for the rest of the run (GuardarDatos then writes nothing).
//
// Ownership: datosSO is the shared data asset, owned by the application's
// content; this component only points at it.
#pragma once

#include <vector>

#include "data/datos_so.h"
#include "platform/files.h"
#include "platform/scene.h"

class Datos : public Component {
 public:
  static inline Datos* datos = nullptr;
  DatosSO* datosSO = nullptr;

  explicit Datos(DatosSO* so = nullptr) : datosSO(so) {}

  FileStatus GuardarDatos();
  // Reads the progress file into the live record; a missing file changes
  // nothing (the new-player values stand).
  void CargarDatos();
  FileStatus GuardaNivelesDatos(int nivel, int score, const std::vector<bool>& caramelos);
  // Sets the player level to 15 and writes the progress file.
  FileStatus SubirNivel();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

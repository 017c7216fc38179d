// The notice that tells the player when progress cannot be saved, and why,
// and again when saving works again. One instance outlives every scene
// change (made in the start scene), so it is seen in the menu and in the
// match alike and says each thing once.
//
// Each frame it reads how the player's three files are being saved: the
// progress file and the level file (DatosSO::progressSaving and
// levelsSaving, kept by Datos) and the settings file (Settings::Saving).
// When any of them starts to fail (also at start, when the data folder
// cannot be written or a file is left alone), the notice comes in with
// "Progress not saved" and the reason of the first failing file in that
// order; when all of them save again, with "Progress saved again". Each
// stays kMostrado seconds of the frame clock (a pause does not hold it),
// fading in and out; a change while one is shown replaces it.
//
// Creation step: the first instance becomes AvisoGuardado::avisoGuardado and
// its object survives scene loads; a later copy destroys its own object.
// panel, grupo, borde, titulo and motivo must be set before the object is active
// (menu/templates/aviso_guardado_template.h wires them).
#pragma once

#include <string>

#include "platform/files.h"
#include "platform/scene.h"

class CanvasGroup;
class DatosSO;
class Image;
class Text;

class AvisoGuardado : public Component {
 public:
  static inline AvisoGuardado* avisoGuardado = nullptr;
  static constexpr float kMostrado = 6;
  static constexpr float kFundido = 0.4f;

  DatosSO* datosSO = nullptr;  // the live progress asset; not owned
  SceneObject* panel = nullptr;
  CanvasGroup* grupo = nullptr;
  Image* borde = nullptr;  // orange while saves fail, green once they work again
  Text* titulo = nullptr;
  Text* motivo = nullptr;

  // Whether the notice is on the screen, and what it says.
  bool Mostrado() const;
  const std::string& Titulo() const;
  const std::string& Motivo() const;

  // The sentence the player reads for a file's failure.
  static std::string MotivoDe(const SavingState& saving);

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void Mostrar(bool falla, const SavingState& causa);

  bool fallaMostrada_ = false;  // what the last notice said
  float restante_ = 0;          // seconds the notice stays
};

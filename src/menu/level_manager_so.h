// The level select builder asset (content/level_select.json): the sprites of
// the level buttons, one record per map, the two button templates and the
// level numbers as text; at run time the level buttons and map buttons it
// made and the offsets of the map shown.
//
// Levels are numbered from 1 across the whole catalogue; map m (from 1)
// holds levels 42 (m - 1) + 1 to 42 m. The grid has 21 buttons, so a map is
// shown in two pages, from its level 1 and from its level 22.
//
// Stars of a level from its best score: 50000 or more 3, 40000 or more 2,
// 1 or more 1, otherwise none (Estrellas).
//
// The live progress is read through Datos::datos (data/datos.h): scores,
// unlock flags and candy flags of the level record. Levels that the content
// does not hold (the record is sized from the catalogue) count no stars and
// their buttons stay closed.
//
// Ownership: the asset lives with the loaded game; the button pointers point
// into the menu scene and are rebuilt at every entry to it (IniciarStart).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/math.h"
#include "platform/template_registry.h"

class BotonMapas;
class Button;
class Image;
class SceneObject;
class Text;

struct BotonesMenuNiveles {
  SpriteRef spriteUIEnemigo;
  SpriteRef spriteUIEnemigoOjos;
  SpriteRef spriteUIEnemigosOjos2;  // not read
  Vec2 posicionUIEnemigo;
  Vec2 posicionUIEnemigoOjos;
  ColorF colorMarco{1, 1, 1, 1};
  std::int32_t requisitoStarts = 0;
  // Ours: the map's landscape behind its pictures (none: the frame colour).
  SpriteRef spriteFondo;
};

struct BotonesNivelesSo {
  Image* spriteBoton = nullptr;
  Image* spriteEstrellas = nullptr;  // the image of the button's child 0
  Button* boton = nullptr;
  Text* textoNivel = nullptr;  // the text of the button's child 1
  Button* cerrado = nullptr;   // child 2, shown while the level is closed
};

struct LevelManagerSO {
  static constexpr int kNivelesPorMapa = 42;
  static constexpr int kBotonesNiveles = 21;
  static constexpr int kEstrellasPorMapa = 126;

  // 0 open level, 1 no star, 2 one, 3 two, 4 three stars, 5 closed level.
  std::array<SpriteRef, 6> spritesBotones{};
  std::vector<BotonesMenuNiveles> botonesMenuNiveles;
  // 0 the map button, 1 the level button.
  std::array<TemplateRef, 2> prefaps{};
  std::vector<BotonesNivelesSo> listaBotonesNivelesSo;
  std::vector<BotonMapas*> botonesMapas;
  std::int32_t num = 0;              // 42 (map - 1): the open map's first level, 0-based
  std::vector<std::string> numeros;  // entry k is the text of k + 1
  std::int32_t cantidadMapas = 2;
  const std::string musicaVol = "MusicaVol";
  const std::string sonidosEfectos = "SonidosEfectos";
  const std::string musica = "Musica";
  const std::string sonidos = "Sonidos";
  std::int32_t count = 0;       // map paging offset
  std::int32_t startCount = 0;  // stars of one map while its button is filled
  std::int32_t startTotal = 0;  // the player's stars over every map

  // Makes the 21 level buttons under menuMisionesBotones and the two map
  // buttons under menuMisionesTransform, and resets the offsets.
  void IniciarStart(SceneObject& menuMisionesBotones, SceneObject& menuMisionesTransform);
  // Shows the open map's page whose first button is its level `min` (1-based
  // within the map).
  void ActualizarBotonesNiveles(int min);
  void ActualizarBotonesMapas();
  // A level button was tapped; `text` is its number within the map.
  void BotonAccion(const std::string& text);
  // A closed level's button `i` of the page shown was tapped: it wobbles and
  // the grid's heading says for 2.5 s which level opens it.
  void NivelCerrado(int i);

  int paginaMostrada = 1;  // the level within the map of the page's first button

  static int Estrellas(std::int32_t score);
  // The stars of the level with 0-based index g (0 for a level the record
  // does not hold).
  static int EstrellasDelNivel(int g);
  // Whether the record holds the level and its unlock flag is set.
  static bool Desbloqueado(int g);
  // The number of levels the live record holds (the content's levels).
  static int NivelesGuardados();
};

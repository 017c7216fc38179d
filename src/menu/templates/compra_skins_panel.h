// The skins screen, laid out for the menu's 1920 x 1080 canvas in a window
// content of 1400 x 740 canvas units (it fills `parent`, centred):
//   "SkinsPanel"          fills the parent
//     "Character skins"   heading, then the grid "SkinsPersonajes"
//     "Slingshot skins"   heading, then the grid "SkinsHondas"
// Each grid is 1300 x 250 and holds its buttons in rows, centred, five to a
// row (menu/compra_skins.h fills them on its first frame: "SkinPersonaje0",
// ..., "SkinHonda0", ...). The object "CompraSkins" with the component is
// made at the top level of the scene, wired to both grids and the catalogue,
// so that the buttons are made with the menu's first frame even while the
// panel's window is closed.
#pragma once

class CompraSkins;
class Scene;
class SceneObject;
struct ContenedorDatos;

CompraSkins& BuildSkinsPanel(Scene& scene, SceneObject& parent, const ContenedorDatos& contenedor);

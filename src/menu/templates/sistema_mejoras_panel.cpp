#include "menu/templates/sistema_mejoras_panel.h"

#include <functional>
#include <utility>

#include "data/contenedor_datos.h"
#include "menu/sistema_mejoras.h"
#include "menu/templates/shop_widgets.h"

namespace {

using namespace ShopWidgets;

// This size hides the ShopWidgets colour of the same name inside this namespace. At 350 units
// either side of the centre, the 660-unit cards leave a 40-unit gap between them.
constexpr Vec2 kTarjeta{660, 700};
constexpr float kCardX = 350;
constexpr Vec2 kPicture{0, 140};
constexpr Vec2 kPictureBox{200, 210};
constexpr float kBarWidth = 480;

// What the two cards share, below their title and picture: a caption, the
// level bar and the two buy controls, written into the component's fields.
struct Compra {
  // References to the component's own pointers, so passing Compra by value still lets Comprar fill
  // in the component's fields.
  Image*& barra;
  Button*& coins;
  Button*& diamantes;
  Text*& precioCoins;
  Text*& precioDiamantes;
};

void Comprar(SceneObject& parent, const char* caption, const char* coins, const char* diamantes, Compra c,
             std::function<void()> alComprarCoins, std::function<void()> alComprarDiamantes) {
  const AssetRegistry& assets = AssetRegistry::Get();
  AddText(Place(parent, "Leyenda", {0, -10}, {kBarWidth, 56}), caption, 46);
  c.barra = &BarraNivel(parent, "Barra", {0, -70}, kBarWidth);
  c.precioCoins = &BotonPrecio(parent, coins, {-155, -250}, assets.Sprite("moneda"), kNaranja, c.coins);
  c.precioDiamantes = &BotonPrecio(parent, diamantes, {155, -250}, assets.Sprite("diamante"), kAzul, c.diamantes);
  // BotonPrecio has to run first, since it is what sets c.coins and c.diamantes.
  c.coins->AddListener(std::move(alComprarCoins));
  c.diamantes->AddListener(std::move(alComprarDiamantes));
}

void Titulo(SceneObject& card, const char* text) {
  AddText(Place(card, "Titulo", {0, 300}, {kTarjeta.x - 40, 70}), text, 58, kOro);
}

void BuildHonda(SceneObject& panel, SistemaMejoras& m, const ContenedorDatos& contenedor) {
  SceneObject& card = Tarjeta(panel, "MejoraHonda", {-kCardX, 0}, kTarjeta).Object();
  Titulo(card, "Slingshot");
  // The first slingshot skin is the slingshot the player throws with.
  Image& honda = AddImage(Place(card, "HondaUI", kPicture, kPictureBox), kBlanco,
                          contenedor.skinHondas.empty() ? SpriteRef{} : contenedor.skinHondas[0].spriteSkinHondaUI);
  Encajar(honda, kPictureBox);
  m.hondaUI = honda.Rect();
  Comprar(
      card, "Power", "UpgradeSlingshotCoins", "UpgradeSlingshotDiamonds",
      {m.barImageHonda, m.botonMejoraHondaPoderCoins, m.botonMejoraHondaPoderDiamantes,
       m.precioMejoraPotenciaTextoCoins, m.precioMejoraPotenciaTextoDiamantes},
      [&m] { m.CompraMejoraHondaCoins(); }, [&m] { m.CompraMejoraHondaDiamantes(); });
}

void BuildPersonaje(SceneObject& panel, SistemaMejoras& m, const ContenedorDatos& contenedor) {
  SceneObject& card = Tarjeta(panel, "MejoraPersonaje", {kCardX, 0}, kTarjeta).Object();
  Titulo(card, "Characters");
  RectTransform& personaje = Fill(card, "Personaje");
  m.canvasGroup = &personaje.Object().AddComponent<CanvasGroup>();
  AddImage(Place(personaje.Object(), "Fondo", kPicture, {236, 236}), kHundido,
           AssetRegistry::Get().Sprite("carta_fondo_circulo"));
  m.imagePersonajeMejora = &AddImage(Place(personaje.Object(), "ImagenPersonaje", kPicture, {180, 180}), kBlanco,
                                     contenedor.personajes[0].spritePersonajesUI);
  Comprar(
      personaje.Object(), "Level", "UpgradeCharacterCoins", "UpgradeCharacterDiamonds",
      {m.barImagePersonaje, m.botonMejoraPersonajeCoins, m.botonMejoraPersonajeDiamantes,
       m.preciosMejoraPersonajeTextoCoins, m.preciosMejoraPersonajeTextoDiamantes},
      [&m] { m.CompraMejoraPersonajeCoins(); }, [&m] { m.CompraMejoraPersonajeDiamantes(); });

  // The panel opens on type 0: nothing before it.
  m.botonAtrasMejoraPersonaje = &BotonFlecha(card, "UpgradeCharacterBack", {-250, kPicture.y}, -1);
  m.botonAtrasMejoraPersonaje->SetInteractable(false);
  m.botonAtrasMejoraPersonaje->AddListener([&m] { m.AtrasMejoraPersonaje(); });
  m.botonAdelanteMejoraPersonaje = &BotonFlecha(card, "UpgradeCharacterNext", {250, kPicture.y}, 1);
  m.botonAdelanteMejoraPersonaje->AddListener([&m] { m.AdelanteMejoraPersonaje(); });

  m.textoNivelRequisito = &Bloqueo(card, "BloqueoMejora", {0, -150}, {620, 370}, "Unlocks at", m.blockMejoras);
}

}  // namespace

SistemaMejoras& BuildUpgradesPanel(Scene& scene, SceneObject& parent, const ContenedorDatos& contenedor,
                                   ComprarCartas* comprarCartas) {
  // The component gets an object of its own outside `parent`, so hiding the window does not
  // deactivate it. The listeners capture it by reference, so it must outlive the panel's buttons.
  SistemaMejoras& m = scene.CreateObject("SistemaMejoras").AddComponent<SistemaMejoras>();
  m.contenedorInformacion = &contenedor;
  m.comprarCartas = comprarCartas;
  SceneObject& panel = Fill(parent, "UpgradesPanel").Object();
  BuildHonda(panel, m, contenedor);
  BuildPersonaje(panel, m, contenedor);
  return m;
}

// The windows over the menu: settings, the upgrade, card and skin windows
// (their content is built by their own screens) and the question before
// quitting.
#include "data/contenedor_datos.h"
#include "menu/level_manager.h"
#include "menu/menu_navigation.h"
#include "menu/templates/compra_skins_panel.h"
#include "menu/templates/comprar_cartas_panel.h"
#include "menu/templates/menu_layout_parts.h"
#include "menu/templates/menu_widgets.h"
#include "menu/templates/sistema_mejoras_panel.h"

namespace MenuLayout {
namespace {

using namespace MenuWidgets;

constexpr float kTitleHeight = 120;
// Raised by kShopWindowY, an 860-unit window reaches from 352 units below the centre to 508 above
// it. With its 8-unit border, that leaves 180 units of the 1080-unit canvas free at the bottom.
constexpr Vec2 kShopWindow{1400, 860};
// The shops' windows stand above the bottom bar, which stays in sight over
// them with the balances that the purchases change.
constexpr float kShopWindowY = 78;

// `window` is the root that gets closed, while `box` only holds the control. The listener keeps
// raw pointers, so the navigation and the window must outlive the control.
Button& CloseControl(Context& c, SceneObject& box, SceneObject& window, const std::string& suffix) {
  Button& close = AddButton(box, "Cerrar" + suffix, {1, 1}, {96, 96}, {-58, -58}, kRojo, "\u2715", 52, RoundShape());
  MenuNavigation* nav = &c.navigation;
  close.AddListener([nav, w = &window] { nav->Close(*w); });
  return close;
}

// One row of the settings: the icon, the name, the slider (-60 to 0 dB in
// whole decibels).
Slider& VolumeRow(SceneObject& parent, const char* name, const char* caption, float y, Image*& icon) {
  const Vec2 centre{0.5f, 0.5f};
  icon = &AddImage(Place(parent, std::string("Icono") + name, centre, {120, 120}, {-450, y}), kBlanco);
  icon->SetRaycastTarget(false);
  Label(parent, std::string("Nombre") + name, caption, centre, {340, 80}, {-200, y}, 48, kBlanco,
        TextAlign::kMiddleLeft);
  RectTransform& track = Place(parent, std::string("Slider") + name, centre, {440, 56}, {270, y});
  AddImage(track, {0.03f, 0.05f, 0.12f, 1});
  Slider& slider = track.Object().AddComponent<Slider>();
  slider.SetRange(LevelManager::kSilencio, 0);
  slider.SetWholeNumbers(true);
  RectTransform& fill = Fill(track.Object(), "Relleno");
  AddImage(fill, kNaranja).SetRaycastTarget(false);
  slider.SetFillRect(&fill);
  RectTransform& handle = Place(track.Object(), "Asa", centre, {40, 92}, {0, 0});
  AddImage(handle, kBlanco).SetRaycastTarget(false);
  slider.SetHandleRect(&handle);
  return slider;
}

void BuildSettings(Context& c) {
  Window w = BuildWindow(c, "PanelAjustes", "Settings", {1240, 600}, 0, "Ajustes");
  // BuildTopBar copies c.settings into its listener, so this must be set before it runs or the
  // settings control would be bound to a null window.
  c.settings = w.root;
  LevelManager* menu = &c.menu;
  Slider& musica = VolumeRow(*w.content, "Musica", "Music", 70, c.menu.imageMusica);
  // Added after VolumeRow has set the range, so nothing in that setup can call the controller
  // through it. The slider's new value is dropped, as ActivadorMusica takes no argument.
  musica.AddListener([menu](float) { menu->ActivadorMusica(); });
  c.menu.sliderMusica = &musica;
  Slider& sonidos = VolumeRow(*w.content, "Sonidos", "Sound effects", -100, c.menu.imageSonido);
  sonidos.AddListener([menu](float) { menu->ActivadorSonidoEfectos(); });
  c.menu.sliderSonidos = &sonidos;
}

// The empty suffix means no corner close control, so the No button is what closes this window from
// inside. Yes runs the same BotoneSalir as the top bar's quit control.
void BuildQuitQuestion(Context& c) {
  Window w = BuildWindow(c, "PreguntaSalir", "Leave the game?", {900, 460}, 0, "");
  c.quitQuestion = w.root;
  c.navigation.quitQuestion = w.root;
  LevelManager* menu = &c.menu;
  MenuNavigation* nav = &c.navigation;
  SceneObject* window = w.root;
  AddButton(*w.content, "SalirSi", {0.5f, 0.5f}, {280, 120}, {-180, 0}, kRojo, "Yes", 56, SquareShape())
      .AddListener([menu] { menu->BotoneSalir(); });
  AddButton(*w.content, "SalirNo", {0.5f, 0.5f}, {280, 120}, {180, 0}, kVerde, "No", 56, SquareShape())
      .AddListener([nav, window] { nav->Close(*window); });
}

}  // namespace

Window BuildWindow(Context& c, const std::string& name, const std::string& title, Vec2 size, float y,
                   const std::string& closeSuffix) {
  RectTransform& veil = Fill(c.canvas, name);
  AddImage(veil, kVelo);
  SceneObject& root = veil.Object();
  RectTransform& border = Place(root, "Borde", {0.5f, 0.5f}, size + Vec2{16, 16}, {0, y});
  AddImage(border, kOro);
  RectTransform& box = Place(border.Object(), "Ventana", {0.5f, 0.5f}, size, {0, 0});
  AddImage(box, kPanel);
  Label(box.Object(), "TituloVentana", title, {0.5f, 1}, {size.x - 240, kTitleHeight}, {0, -kTitleHeight / 2}, 60,
        kOro);
  if (!closeSuffix.empty()) CloseControl(c, box.Object(), root, closeSuffix);
  RectTransform& content = Fill(box.Object(), "Contenido");
  content.SetSizeDelta({0, -kTitleHeight});
  content.SetAnchoredPosition({0, -kTitleHeight / 2});
  root.SetActive(false);
  c.navigation.windows.push_back(&root);
  return {&root, &content.Object()};
}

void BuildWindows(Context& c) {
  BuildSettings(c);
  c.navigation.settingsWindow = c.settings;
  // The card shop, the upgrades and the skins build their screens into
  // their windows' content (1400 x 740); the card shop first, as the
  // upgrades refresh its buy controls.
  Scene& scene = c.canvas.GetScene();
  // Dereferenced without a check, so the controller must have its data container before the
  // windows are built.
  const ContenedorDatos& contenedor = *c.menu.contenedorInformacion;
  const Window upgrades = BuildWindow(c, "PanelMejoras", "Upgrades", kShopWindow, kShopWindowY, "Mejoras");
  const Window cards = BuildWindow(c, "PanelCartas", "Card shop", kShopWindow, kShopWindowY, "Cartas");
  const Window skins = BuildWindow(c, "PanelSkins", "Skins", kShopWindow, kShopWindowY, "Skins");
  ComprarCartas& shop = BuildCardShopPanel(scene, *cards.content, contenedor);
  BuildUpgradesPanel(scene, *upgrades.content, contenedor, &shop);
  BuildSkinsPanel(scene, *skins.content, contenedor);
  c.upgrades = upgrades.root;
  c.cards = cards.root;
  c.skins = skins.root;
  BuildQuitQuestion(c);
}

}  // namespace MenuLayout

// The match's card bar drawn through the real OpenGL renderer on a 16:10
// window, once the camera's opening move has slid it in: the cards in their
// type's colours with their count, the locked ones shaded with their lock,
// and the page control beside them.
#include <gtest/gtest.h>

#include "hud/boton_personaje.h"
#include "hud/game_manager_cartas.h"
#include "match_window.h"
#include "platform/ui.h"

namespace {

using testing_frames::Near;
using testing_frames::Rgb;
using testing_frames::ShadedTint;
using testing_frames::Show;
using testing_frames::ToRgb;

// A point of an element, as fractions of its rectangle on the screen.
Vec2 Inside(const RectTransform& rect, float fx, float fy) {
  const auto c = rect.ScreenCorners();
  return {Lerp(c[0].x, c[2].x, fx), Lerp(c[0].y, c[2].y, fy)};
}

TEST(CardBarScreenshot, CardsShowTheirTypeCountOrLock) {
  MatchWindow window;
  std::string error;
  ASSERT_TRUE(window.Open(1280, 800, error)) << error;
  const LoadedGame& game = *window.game;
  window.wr.runtime->RunFrames(140);
  const engine::RgbaImage& img = testing_frames::Shoot(window.wr);
  MatchWindow::Keep(img);
  auto at = [&](Vec2 p) { return testing_frames::PixelAt(img, static_cast<int>(p.x), static_cast<int>(p.y)); };

  // A new player: type 0's four cards, types 1 and 2 locked.
  GameManagerCartas& deck = *GameManagerCartas::gameManagerCartas;
  ASSERT_FLOAT_EQ(deck.hudPersonajes->AnchoredPosition().y, 107.5f);
  const Personajes& first = game.content->contenedorDatos.personajes[0];
  const BotonPersonaje& card = *deck.botonesPersonajes[0];
  // The face beside the count is the type's card colour under the card's
  // shading; the count's strokes are dark ink on it.
  const Rgb face = at(Inside(*card.rectTransform, 0.15f, 0.15f));
  EXPECT_TRUE(ShadedTint(face, ToRgb(first.colorFondoCartaUI))) << Show(face);
  int ink = 0;
  for (float fx = 0.4f; fx < 0.6f; fx += 0.01f)
    for (float fy = 0.1f; fy < 0.3f; fy += 0.01f) ink += at(Inside(*card.rectTransform, fx, fy)).r < 90;
  EXPECT_GT(ink, 20) << "no count drawn on the first card";
  // The frame in the type's frame colour.
  const Rgb frame = at(Inside(*card.rectTransform, 0.5f, 0.055f));
  EXPECT_TRUE(Near(frame, ToRgb(first.colorMarcoCartaUI), 40)) << Show(frame);

  // A locked card is shaded dark, with the gold lock near its top and the
  // player level it needs in a gold star near its foot.
  const BotonPersonaje& locked = *deck.botonesPersonajes[1];
  const Rgb shade = at(Inside(*locked.rectTransform, 0.15f, 0.15f));
  EXPECT_LT(shade.r + shade.g + shade.b, 3 * 110) << Show(shade);
  const Rgb lock = at(Inside(*locked.rectTransform, 0.42f, 0.74f));
  EXPECT_TRUE(lock.r > 150 && lock.g > 110 && lock.b < 110) << Show(lock);
  const Rgb star = at(Inside(*locked.rectTransform, 0.36f, 0.235f));
  EXPECT_TRUE(star.r > 150 && star.g > 110 && star.b < 110) << Show(star);

  // The page control: an orange disc right of the third card.
  const auto* control = deck.botonSiguienteCartas->Object().GetComponent<RectTransform>();
  const Rgb orange = at(Inside(*control, 0.5f, 0.2f));
  EXPECT_TRUE(orange.r > 200 && orange.g > 100 && orange.g < 180 && orange.b < 80) << Show(orange);
  EXPECT_GT(Inside(*control, 0.5f, 0.5f).x, Inside(*deck.botonesPersonajes[2]->rectTransform, 1, 0.5f).x);
}

}  // namespace

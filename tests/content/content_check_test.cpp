// Loads everything under content/ and fails on the first authoring error,
// then checks what the loader cannot: that the levels are playable shapes.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/content_loader.h"

namespace {

class AuthoredContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    assets_ = new AssetRegistry();
    ContentResult result = LoadContent(TIRACHINAS_CONTENT_DIR, *assets_);
    error_ = result.error;
    content_ = result.content.release();
  }
  static void TearDownTestSuite() {
    delete content_;
    delete assets_;
  }
  void SetUp() override { ASSERT_TRUE(content_) << error_; }

  static AssetRegistry* assets_;
  static Content* content_;
  static std::string error_;
};
AssetRegistry* AuthoredContent::assets_ = nullptr;
Content* AuthoredContent::content_ = nullptr;
std::string AuthoredContent::error_;

TEST_F(AuthoredContent, LoadsWithoutAuthoringErrors) {
  EXPECT_EQ(error_, "");
  const ContenedorDatos& c = content_->contenedorDatos;
  EXPECT_EQ(c.personajes.size(), 15u);
  EXPECT_GE(c.niveles.size(), 3u);
  EXPECT_GE(content_->objectPollingSO.contenedorTipoBloques.size(), 4u);
  EXPECT_GE(content_->objectPollingSO.contenedorTipoEnemigos.size(), 3u);
  EXPECT_EQ(content_->objectPollingSO.contenedorDatos, &c);
}

TEST_F(AuthoredContent, EveryKindOfPlacementIsUsedSomewhere) {
  std::size_t bloques = 0, enemigos = 0, tanques = 0, globos = 0, extras = 0, grass = 0, shapes = 0, edges = 0;
  for (const NivelesSo& n : content_->contenedorDatos.niveles) {
    bloques += n.posicionesBloques.size();
    enemigos += n.posicionesEnemigos.size();
    tanques += n.posicionesTanques.size();
    globos += n.posicionesGlobos.size();
    extras += n.posicionesObjectosExtras.size();
    grass += n.posicionesGrassInteractives.size();
    shapes += n.posicionesSpriteShapes.size();
    edges += n.edgeCollider2DPoints.size();
  }
  for (std::size_t count : {bloques, enemigos, tanques, globos, extras, grass, shapes, edges}) EXPECT_GT(count, 0u);
}

// The slingshot stands on the left and everything to be hit lies to its
// right, inside the camera's pan range.
TEST_F(AuthoredContent, LevelsPutTheSlingshotLeftOfTheStructure) {
  int number = 0;
  for (const NivelesSo& n : content_->contenedorDatos.niveles) {
    ++number;
    float honda = n.posicionHonda.x;
    for (const auto& e : n.posicionesEnemigos) {
      EXPECT_GT(e.posicionesEnemigos.x, honda + 10) << "level " << number;
      EXPECT_LT(e.posicionesEnemigos.x, n.maxX + 20) << "level " << number;
    }
    for (const auto& b : n.posicionesBloques) EXPECT_GT(b.posicionesBloques.x, honda + 10) << "level " << number;
    EXPECT_GE(honda, n.minX - 10) << "level " << number;
  }
}

// Each spline has a collider along it that meets the spline's end points,
// and each collider lies along a spline; only a pit's water (the "agua"
// profile) is drawn with no collider, since the match's water strip under
// it is what things fall into.
TEST_F(AuthoredContent, TerrainCollidersFollowTheirSplines) {
  int number = 0;
  auto near = [](Vec2 a, Vec2 b) { return (a - b).Length() < 1e-3f; };
  for (const NivelesSo& n : content_->contenedorDatos.niveles) {
    ++number;
    std::vector<bool> used(n.edgeCollider2DPoints.size(), false);
    for (std::size_t i = 0; i < n.posicionesSpriteShapes.size(); ++i) {
      const PosicionesSpriteShapes& shape = n.posicionesSpriteShapes[i];
      if (assets_->Describe(shape.spriteShapeRender).name == "agua") continue;
      const auto& spline = shape.posiciones;
      bool found = false;
      for (std::size_t e = 0; e < n.edgeCollider2DPoints.size() && !found; ++e) {
        const auto& edge = n.edgeCollider2DPoints[e].colliderEdges;
        found = !used[e] && ((near(edge.front(), spline.front().xy()) && near(edge.back(), spline.back().xy())) ||
                             (near(edge.front(), spline.back().xy()) && near(edge.back(), spline.front().xy())));
        if (found) used[e] = true;
      }
      EXPECT_TRUE(found) << "level " << number << " terrain " << i << " has no collider along it";
    }
    EXPECT_EQ(std::count(used.begin(), used.end(), false), 0) << "level " << number << ": a collider along no spline";
  }
}

// Every pooled scatter object of the longest fan has a copy of its own.
TEST_F(AuthoredContent, ScatterPoolHoldsTheLargestFan) {
  std::size_t fan = 0;
  for (const auto& row : content_->balance.habilidades.habilidadBananas) fan = std::max(fan, row.direccionY.size());
  EXPECT_GE(content_->objectPollingSO.objectPoolingParticulas[4].size, static_cast<int>(fan));
}

}  // namespace

// The level grid's page controls and heading. A map's 42 levels are shown
// 21 at a time: the first page from the map's level 1, the second from its
// level 22. Each time the level panel is shown it is on the first page (the
// map button shows that page); ShowPage switches pages. The heading names
// the open map and the control of the page shown is marked.
//
// Fields are authored with the scene (scenes/menu_scene.h) and must be set
// before the object becomes active; the grid is reached through
// LevelManager::levelManager.
#pragma once

#include <array>

#include "platform/scene.h"

class Image;
class Text;

class LevelPages : public Component {
 public:
  static constexpr std::array<int, 2> kPageStarts = {1, 22};

  std::array<Image*, 2> pageControls{};  // the controls' images, marked when their page is shown
  Text* heading = nullptr;
  int shownFrom = 1;

  void ShowPage(int min);

 protected:
  void OnActivate() override;

 private:
  void Refresh();
};

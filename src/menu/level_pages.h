// The level grid's page controls and heading. A map's 42 levels are shown
// 21 at a time: the first page from the map's level 1, the second from its
// level 22. Each time the level panel is shown it is on the first page (the
// map button shows that page); ShowPage switches pages. The heading names
// the open map and the control of the page shown is marked; a press on a
// closed level has it say for a while what opens that level.
//
// Fields are authored with the scene (scenes/menu_scene.h) and must be set
// before the object becomes active; the grid is reached through
// LevelManager::levelManager.
#pragma once

#include <array>
#include <string>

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
  // The heading says `text` for 2.5 s, then names the map again.
  void Decir(const std::string& text);

 protected:
  void OnActivate() override;
  void OnFrame() override;

 private:
  void Refresh();
  float decirHasta_ = -1;  // when the heading goes back (TimeSinceStart)
};

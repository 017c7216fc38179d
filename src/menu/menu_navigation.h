// The menu's panels and the way between them: the map panel and the level
// grid share the middle of the screen (one shown at a time), and the
// windows (settings, upgrades, card shop, skins, the question before
// quitting) open over the whole menu, one at a time.
//
// Every window has a close control; Esc (a phone's back control) steps back
// once, in this order of precedence: an open window closes; the level grid
// goes back to the map panel; on the map panel the question before
// quitting opens. Nothing answers while the menu's main group takes no
// input (a level is loading), nor while a rewarded video plays over the
// menu (the back key closes the video).
//
// The panel objects are authored with the scene (scenes/menu_scene.h) and
// must be set before the object becomes active.
#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"

class CanvasGroup;

class MenuNavigation : public Component {
 public:
  SceneObject* mapPanel = nullptr;
  SceneObject* levelPanel = nullptr;
  // Windows, in the order the dump lists them; one is open at a time.
  std::vector<SceneObject*> windows;
  SceneObject* quitQuestion = nullptr;  // one of `windows`
  CanvasGroup* mainGroup = nullptr;     // LevelManager::canvasGroupMenuPrincipal
  // The control that opens the settings window stays shrunk while the
  // window is open (LevelManager::ZoomBoton at each change).
  SceneObject* settingsWindow = nullptr;
  SceneObject* settingsControl = nullptr;

  // Opens a window (closing any other); interface sound 6.
  void Open(SceneObject& window);
  void Close(SceneObject& window);
  // Opens the window if it is closed, else closes it.
  void Toggle(SceneObject& window);
  // From the level grid back to the map panel; interface sound 6.
  void BackToMaps();
  // What Esc does.
  void Back();
  // The open window, or nullptr.
  SceneObject* OpenWindow() const;
  // The names of the panels and windows shown, middle panel first.
  std::vector<std::string> VisiblePanels() const;

 protected:
  void OnFrame() override;

 private:
  void Show(SceneObject& window, bool shown);
};

// The parts of the menu's interface (menu_layout.h), each built by its own
// file under the canvas and wired into the controller and the navigation.
#pragma once

#include <string>

#include "platform/math.h"

class LevelManager;
class MenuNavigation;
class SceneObject;

namespace MenuLayout {

struct Context {
  SceneObject& canvas;
  LevelManager& menu;
  MenuNavigation& navigation;
  // Made first (BuildWindows), so that the controls that open them can be
  // bound; raised over everything once the rest is built.
  SceneObject* settings = nullptr;
  SceneObject* upgrades = nullptr;
  SceneObject* cards = nullptr;
  SceneObject* skins = nullptr;
  SceneObject* quitQuestion = nullptr;
};

// A window over the menu: a veil that takes every press, a framed box of
// `size` with `title`, `y` above the screen's centre, the close control
// "Cerrar<closeSuffix>" (none when the suffix is empty), and the returned
// content area below the title. The window starts hidden and is listed with
// the navigation.
struct Window {
  SceneObject* root = nullptr;
  SceneObject* content = nullptr;
};
Window BuildWindow(Context& c, const std::string& name, const std::string& title, Vec2 size, float y,
                   const std::string& closeSuffix);

void BuildWindows(Context& c);      // menu_layout_windows.cpp
void BuildTopBar(Context& c);       // menu_layout_top.cpp
void BuildLevelSelect(Context& c);  // menu_layout_levels.cpp
void BuildDock(Context& c);         // menu_layout_dock.cpp

}  // namespace MenuLayout

#include "menu/menu_navigation.h"

#include "menu/level_manager.h"
#include "platform/ads.h"
#include "platform/input.h"
#include "platform/time.h"
#include "platform/ui_group.h"

namespace {
// The interface sound bound to the menu's own controls.
constexpr int kControlSound = 6;

void Click() {
  if (LevelManager::levelManager != nullptr) LevelManager::levelManager->AudioUI(kControlSound);
}
}  // namespace

void MenuNavigation::OnFrame() {
  if (!Input::GetKeyDown(Key::kEscape)) return;
  if (mainGroup != nullptr && !mainGroup->Interactable()) return;
  // The video over the menu takes that key itself (its way out).
  if (RewardedVideo::Shared().IsShowing()) return;
  Back();
}

void MenuNavigation::Show(SceneObject& window, bool shown) {
  // This return keeps ZoomBoton to real changes of the settings window; closing it twice must not
  // notify the control twice.
  if (window.ActiveSelf() == shown) return;
  window.SetActive(shown);
  if (&window == settingsWindow && settingsControl != nullptr && LevelManager::levelManager != nullptr)
    LevelManager::levelManager->ZoomBoton(*settingsControl);
}

void MenuNavigation::Open(SceneObject& window) {
  // The others are hidden through Show and not Close, so swapping windows sounds once.
  for (SceneObject* w : windows)
    if (w != &window) Show(*w, false);
  Show(window, true);
  Click();
}

void MenuNavigation::Close(SceneObject& window) {
  Show(window, false);
  Click();
}

void MenuNavigation::Toggle(SceneObject& window) {
  if (window.ActiveSelf())
    Close(window);
  else
    Open(window);
}

void MenuNavigation::BackToMaps() {
  levelPanel->SetActive(false);
  mapPanel->SetActive(true);
  Click();
}

void MenuNavigation::Back() {
  if (SceneObject* open = OpenWindow()) {
    Close(*open);
  } else if (levelPanel->ActiveSelf()) {
    BackToMaps();
  } else if (Application::CanQuit()) {
    Open(*quitQuestion);
  }
}

SceneObject* MenuNavigation::OpenWindow() const {
  for (SceneObject* w : windows)
    if (w->ActiveSelf()) return w;
  return nullptr;
}

std::vector<std::string> MenuNavigation::VisiblePanels() const {
  std::vector<std::string> out;
  // A panel counts only if its parents are active too, whereas OpenWindow looks at the window's
  // own flag.
  for (SceneObject* p : {mapPanel, levelPanel})
    if (p->ActiveInHierarchy()) out.push_back(p->Name());
  if (SceneObject* open = OpenWindow()) out.push_back(open->Name());
  return out;
}

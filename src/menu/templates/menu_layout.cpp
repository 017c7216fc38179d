#include "menu/templates/menu_layout.h"

#include "core/interface_canvas.h"

#include "menu/level_manager.h"
#include "menu/menu_navigation.h"
#include "menu/templates/menu_layout_parts.h"
#include "platform/ui.h"

void BuildMenuCanvas(SceneObject& root, LevelManager& menu, MenuNavigation& navigation) {
  Canvas& canvas = root.AddComponent<Canvas>();
  FitInterfaceCanvas(canvas);
  menu.canvasGroupMenuPrincipal = &root.AddComponent<CanvasGroup>();
  navigation.mainGroup = menu.canvasGroupMenuPrincipal;

  MenuLayout::Context c{root, menu, navigation};
  MenuLayout::BuildWindows(c);
  MenuLayout::BuildTopBar(c);
  MenuLayout::BuildLevelSelect(c);
  MenuLayout::BuildDock(c);
  for (SceneObject* window : navigation.windows) window->SetAsLastSibling();
  // The bottom bar stays over the windows: the balances in sight while
  // buying, and a control of the bar opens its window in place of another.
  menu.monedasYDiamantes->Object().SetAsLastSibling();
}

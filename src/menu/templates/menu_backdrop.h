// The world behind the menu's interface: the menu's camera ("Camara", tagged
// "MainCamera", a sky clear colour) and a still landscape drawn with the
// game's own sprites: two rolling hills, the slingshot with characters
// waiting beside it on the left, a small tower with an enemy on the right,
// and balloons in the sky. Sprites the content lacks are left out.
#pragma once

class Scene;

void BuildMenuBackdrop(Scene& scene);

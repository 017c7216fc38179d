/*
 * Assigns the box offset afresh from its current height, so repeated activations never add up.
 */
#include "objects/grass_interactive.h"

void GrassInteractive::OnActivate() { boxCollider2D->SetOffset({0, boxCollider2D->Size().y / 2}); }

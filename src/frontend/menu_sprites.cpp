// The menu sprites the front end and the results scene place and draw.
#include "frontend/front_end.h"
#include "platform/platform.h"

void PlaceSprite(MenuSpriteRecord& s, int x, int y, int graph) {
  s.X = x;
  s.Y = y;
  s.Graph = graph;
}

void SetSprite(int i, int x, int y, int graph) { PlaceSprite(FrontEnd.Sprites[i], x, y, graph); }

void HideSprite(int i) { SetSprite(i, NOWHERE, 0, 0); }

void DrawMenuSprite(const MenuSpriteRecord& s) {
  if (s.Graph > 0 && s.X != NOWHERE) DrawGraph(s.X, s.Y, s.Graph, TRUE);
}

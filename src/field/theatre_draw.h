// Where and in what colours the replay theatre and the practice aids draw
// over the finished picture (shell/theatre_overlay.h): the recorded input
// and the replay's speed in the lower left panel, the hit boxes over the
// play area. The side panels share the frame and panel colours.
#pragma once

// Panel rectangle of the overlay (beside the play area, left of x 128).
enum {
  THEATRE_PANEL_X = 14,
  THEATRE_PANEL_Y = 330,
  THEATRE_PANEL_W = 98,
  THEATRE_PANEL_H = 114,
  // The direction grid: 3 x 3 cells, (column, row) 0..2 each.
  THEATRE_CELL_X = 20,
  THEATRE_CELL_Y = 338,
  THEATRE_CELL = 18,
  THEATRE_CELL_STEP = 20,
  // The shot lamp.
  THEATRE_SHOT_X = 84,
  THEATRE_SHOT_Y = 358,
};

// Colours (0xRRGGBB).
enum : unsigned {
  THEATRE_PANEL_COLOUR = 0x0c1420,
  THEATRE_FRAME_COLOUR = 0x3c5a8c,
  THEATRE_DIRECTION_COLOUR = 0x40e0ff,
  THEATRE_SHOT_COLOUR = 0xffa020,
  THEATRE_SHIP_BOX_COLOUR = 0xffffff,
  THEATRE_SHIP_EDGE_COLOUR = 0xff3030,
  THEATRE_BULLET_BOX_COLOUR = 0xff40ff,
};

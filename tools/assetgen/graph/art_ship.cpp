#include "gen.h"

bool DrawShipGroup(Picture& p) {
  (void)p;
  return false;
}

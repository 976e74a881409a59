#include "gen.h"

bool DrawBulletGroup(Picture& p) {
  (void)p;
  return false;
}

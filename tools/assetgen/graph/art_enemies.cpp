#include "gen.h"

bool DrawEnemyGroup(Picture& p) {
  (void)p;
  return false;
}

#include "gen.h"

bool DrawBossGroup(Picture& p) {
  (void)p;
  return false;
}

#include "gen.h"

bool DrawEffectGroup(Picture& p) {
  (void)p;
  return false;
}

#include "gen.h"

bool DrawScreenGroup(Picture& p) {
  (void)p;
  return false;
}

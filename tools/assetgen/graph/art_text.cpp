#include "gen.h"

bool DrawTextGroup(Picture& p) {
  (void)p;
  return false;
}

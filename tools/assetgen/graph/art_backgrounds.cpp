#include "gen.h"

bool DrawBackgroundGroup(Picture& p) {
  (void)p;
  return false;
}

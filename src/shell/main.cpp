// Korvane: program entry.
#include "shell/main_loop.h"

int main() { return RunGame(); }

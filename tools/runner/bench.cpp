#include "bench.h"
int RunBenchTable(const char*, const std::string&) { return 0; }

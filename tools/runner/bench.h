// The benchmark table: logic speed over a whole keep-alive bot game, the
// slowest logic frame, drawing cost per frame at both window sizes, the time
// from start to the first title frame, and peak memory.
#pragma once
#include <string>

// runner: argv[0], to start the measured runs as fresh processes.
int RunBenchTable(const char* runner, const std::string& dir);

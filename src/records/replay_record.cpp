/*
 * Static storage for the one 252168-byte replay record, zero at start.
 */
#include "records/replay_record.h"

ReplayFile Replay;

// Video files in a build without the encoding libraries: every call says
// that this build cannot write them.
#include "platform/video_out.h"

#include <cstdio>

int VideoOutAvailable() { return 0; }

const char* VideoOutAbsence() { return "not available in this build"; }

int OpenVideoOut(const char*, int, int, int, char* error, int errorSize) {
  if (error && errorSize > 0) std::snprintf(error, static_cast<size_t>(errorSize), "%s", VideoOutAbsence());
  return -1;
}

int WriteVideoFrame(int) { return -1; }
int WriteVideoSound(const int16_t*, int) { return -1; }
int CloseVideoOut() { return -1; }

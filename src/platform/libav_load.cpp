// FFmpeg's libraries by their sonames, the names of the very versions the
// game was built against (their headers fix the layout of every structure
// the writer fills in, so no other major version would do). The build takes
// them from its own libraries; the headers must agree.
//
// KORVANE_VIDEO_LIBRARY_DIR, when set, names the folder the libraries are
// loaded from instead of the system's search path (a build of FFmpeg of the
// player's own; the tests' way of making one missing).
#include "platform/libav_load.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "platform/system.h"

#define KORVANE_LIBAV_STRING(x) #x
#define KORVANE_LIBAV_SONAME(lib, major) "lib" lib ".so." KORVANE_LIBAV_STRING(major)

namespace {

constexpr bool SameText(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}
static_assert(SameText(KORVANE_AVUTIL_SONAME, KORVANE_LIBAV_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR)),
              "libavutil's headers are not of the library the build links");
static_assert(SameText(KORVANE_SWSCALE_SONAME, KORVANE_LIBAV_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR)),
              "libswscale's headers are not of the library the build links");
static_assert(SameText(KORVANE_AVCODEC_SONAME, KORVANE_LIBAV_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR)),
              "libavcodec's headers are not of the library the build links");
static_assert(SameText(KORVANE_AVFORMAT_SONAME, KORVANE_LIBAV_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR)),
              "libavformat's headers are not of the library the build links");

enum { UTIL, SWSCALE, CODEC, FORMAT, LIBRARIES };
// In the order they load: each after the ones it needs.
constexpr const char* kSonames[LIBRARIES] = {KORVANE_AVUTIL_SONAME, KORVANE_SWSCALE_SONAME, KORVANE_AVCODEC_SONAME,
                                             KORVANE_AVFORMAT_SONAME};

struct Entry {
  int Library;
  const char* Name;
  size_t Offset;  // of its member of Av
};

// Every member of Av with the library it comes from.
#define KORVANE_AV(library, name) {library, #name, offsetof(LibavFunctions, name)}
const Entry kEntries[] = {
    KORVANE_AV(UTIL, av_strerror),
    KORVANE_AV(UTIL, av_log_set_level),
    KORVANE_AV(UTIL, av_frame_alloc),
    KORVANE_AV(UTIL, av_frame_free),
    KORVANE_AV(UTIL, av_frame_get_buffer),
    KORVANE_AV(UTIL, av_frame_make_writable),
    KORVANE_AV(UTIL, av_opt_set),
    KORVANE_AV(UTIL, av_channel_layout_default),
    KORVANE_AV(UTIL, av_channel_layout_copy),
    KORVANE_AV(UTIL, av_dict_set),
    KORVANE_AV(UTIL, av_dict_free),
    KORVANE_AV(SWSCALE, sws_getContext),
    KORVANE_AV(SWSCALE, sws_freeContext),
    KORVANE_AV(SWSCALE, sws_getCoefficients),
    KORVANE_AV(SWSCALE, sws_setColorspaceDetails),
    KORVANE_AV(SWSCALE, sws_scale),
    KORVANE_AV(CODEC, avcodec_find_encoder),
    KORVANE_AV(CODEC, avcodec_find_encoder_by_name),
    KORVANE_AV(CODEC, avcodec_alloc_context3),
    KORVANE_AV(CODEC, avcodec_free_context),
    KORVANE_AV(CODEC, avcodec_open2),
    KORVANE_AV(CODEC, avcodec_parameters_from_context),
    KORVANE_AV(CODEC, avcodec_send_frame),
    KORVANE_AV(CODEC, avcodec_receive_packet),
    KORVANE_AV(CODEC, av_packet_alloc),
    KORVANE_AV(CODEC, av_packet_free),
    KORVANE_AV(CODEC, av_packet_rescale_ts),
    KORVANE_AV(FORMAT, avformat_alloc_output_context2),
    KORVANE_AV(FORMAT, avformat_free_context),
    KORVANE_AV(FORMAT, avformat_new_stream),
    KORVANE_AV(FORMAT, avformat_write_header),
    KORVANE_AV(FORMAT, av_interleaved_write_frame),
    KORVANE_AV(FORMAT, av_write_trailer),
    KORVANE_AV(FORMAT, avio_open),
    KORVANE_AV(FORMAT, avio_closep),
};
#undef KORVANE_AV
// A member left out of the table would stay null.
static_assert(sizeof kEntries / sizeof kEntries[0] * sizeof(void*) == sizeof(LibavFunctions),
              "every member of Av has its entry");
static_assert(sizeof(void*) == sizeof(&::avcodec_open2), "a function's address fits in a pointer");

constexpr int kLineBytes = 256;
int Loaded = -1;  // not yet tried
char Missing[kLineBytes] = "";

// "libavcodec.so.59" is in Debian's package "libavcodec59".
void PackageOf(const char* soname, char* out, int size) {
  const char* so = std::strstr(soname, ".so.");
  const int stem = so ? static_cast<int>(so - soname) : static_cast<int>(std::strlen(soname));
  std::snprintf(out, static_cast<size_t>(size), "%.*s%s", stem, soname, so ? so + 4 : "");
}

void SayMissing(const char* soname, const char* function) {
  char packages[LIBRARIES][32];
  for (int i = 0; i < LIBRARIES; ++i) PackageOf(kSonames[i], packages[i], sizeof packages[i]);
  if (function)
    std::snprintf(Missing, sizeof Missing, "%s has no %s: it is not the FFmpeg this game was built for", soname,
                  function);
  else
    std::snprintf(Missing, sizeof Missing, "FFmpeg's %s cannot be loaded (apt-get install %s %s %s %s)", soname,
                  packages[CODEC], packages[FORMAT], packages[UTIL], packages[SWSCALE]);
}

int LoadAll() {
  const char* folder = SysGetEnv("KORVANE_VIDEO_LIBRARY_DIR");
  void* libraries[LIBRARIES] = {};
  for (int i = 0; i < LIBRARIES; ++i) {
    char path[1024];
    if (folder && folder[0])
      std::snprintf(path, sizeof path, "%s/%s", folder, kSonames[i]);
    else
      std::snprintf(path, sizeof path, "%s", kSonames[i]);
    libraries[i] = SysLoadLibrary(path);
    if (!libraries[i]) {
      SayMissing(kSonames[i], nullptr);
      return 0;
    }
  }
  for (const Entry& e : kEntries) {
    void* f = SysLibraryFunction(libraries[e.Library], e.Name);
    if (!f) {
      SayMissing(kSonames[e.Library], e.Name);
      Av = LibavFunctions{};
      return 0;
    }
    std::memcpy(reinterpret_cast<char*>(&Av) + e.Offset, &f, sizeof f);
  }
  return 1;
}

}  // namespace

LibavFunctions Av;

int LoadLibav() {
  if (Loaded < 0) Loaded = LoadAll();
  return Loaded;
}

const char* LibavMissing() { return Missing; }

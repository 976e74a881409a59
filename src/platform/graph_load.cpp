// Picture files: mapped at the load and sized from their header, their
// pixels decoded when first drawn and dropped once they have not been drawn
// for a few seconds (a stage's background sheets after the stage, a boss's
// sheets after its fight). The game only ever sees its handles.
//
// Storage: a picture whose used part is opaque is kept at 16 bits a pixel
// (RGB565, the game's own screen depth) where the renderer takes that
// format, and drawn without blending; any other picture is kept at 32 bits
// with its alpha. A PNG is decoded a band of rows at a time straight into
// its texture, so no whole-picture copy exists beside the texture.
#include <SDL_image.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/graph_tables.h"
#include "platform/mapped_file.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "platform/platform_internal.h"
#include "platform/texture_storage.h"

namespace {

constexpr unsigned kIdleFlips = 180;   // three seconds at 60 frames a second
constexpr unsigned kHeldFlips = 3600;  // a minute for a picture decoded ahead
constexpr int kMaxSide = 4096;        // wider or taller pictures are refused
constexpr size_t kMaxPictureFileBytes = 64 << 20;  // larger files are refused unread
constexpr int kBandRows = 32;

int DecodeCount = 0;
unsigned char TileOpaque[kMaxTextures];  // per slot, from the last decode that scanned it
Uint32 BandArgb[kBandRows * kMaxSide];  // one band of decoded rows
Uint16 Band565[kBandRows * kMaxSide];

bool IsPng(const unsigned char* b, size_t n) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return n >= 24 && std::memcmp(b, kSignature, 8) == 0 && std::memcmp(b + 12, "IHDR", 4) == 0;
}

int BigEndian32(const unsigned char* p) {
  return static_cast<int>((static_cast<unsigned>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]);
}

// Rows of a picture as 0xAARRGGBB: a PNG through libpng one row at a time,
// anything else (or an interlaced PNG) decoded whole by SDL_image.
struct RowReader {
  png_structp Png = nullptr;
  png_infop Info = nullptr;
  SDL_Surface* Surface = nullptr;
  const unsigned char* Bytes = nullptr;
  size_t Size = 0, Pos = 0;
  int Width = 0, Height = 0, Row = 0;
  int HasAlpha = 0;  // the file can hold transparent pixels
};

void PngRead(png_structp png, png_bytep out, png_size_t n) {
  RowReader* r = static_cast<RowReader*>(png_get_io_ptr(png));
  if (n > r->Size - r->Pos) png_error(png, "truncated");
  std::memcpy(out, r->Bytes + r->Pos, n);
  r->Pos += n;
}

void PngWarning(png_structp, png_const_charp) {}

// A damaged PNG ends its decode without a word of libpng's own (its default
// prints "libpng error: ..."): the picture was checked when it was loaded,
// and what is drawn of it is simply nothing.
[[noreturn]] void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// A whole PNG ends with its IEND chunk (a few bytes of anything after it
// are let pass); a file cut short anywhere before it does not.
bool PngHasEnd(const unsigned char* data, size_t size) {
  constexpr size_t kTrailing = 1024;
  static const unsigned char kEnd[8] = {0, 0, 0, 0, 'I', 'E', 'N', 'D'};
  if (size < 8 + 25 + 12) return false;  // signature, IHDR, IEND
  const size_t lowest = size - 12 > kTrailing + 33 ? size - 12 - kTrailing : 33;
  for (size_t at = size - 12; at >= lowest; --at)
    if (std::memcmp(data + at, kEnd, 8) == 0) return true;
  return false;
}

void CloseRows(RowReader& r) {
  if (r.Png) png_destroy_read_struct(&r.Png, r.Info ? &r.Info : nullptr, nullptr);
  if (r.Surface) SDL_FreeSurface(r.Surface);
  r.Png = nullptr;
  r.Info = nullptr;
  r.Surface = nullptr;
}

// 0: a row-by-row PNG; 1: interlaced, read it whole instead; -1: damaged.
int OpenPng(RowReader& r) {
  r.Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
  if (!r.Png) return -1;
  r.Info = png_create_info_struct(r.Png);
  if (!r.Info) return -1;
  if (setjmp(png_jmpbuf(r.Png))) return -1;
  png_set_read_fn(r.Png, &r, PngRead);
  png_read_info(r.Png, r.Info);
  png_uint_32 w = 0, h = 0;
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(r.Png, r.Info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
  if (interlace != PNG_INTERLACE_NONE) return 1;
  const int trns = png_get_valid(r.Png, r.Info, PNG_INFO_tRNS) ? 1 : 0;
  r.HasAlpha = (colour & PNG_COLOR_MASK_ALPHA) || trns;
  if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(r.Png);
  if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(r.Png);
  if (trns) png_set_tRNS_to_alpha(r.Png);
  if (depth == 16) png_set_strip_16(r.Png);
  if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(r.Png);
  png_set_bgr(r.Png);                            // B, G, R, A in memory: 0xAARRGGBB
  png_set_filler(r.Png, 0xFF, PNG_FILLER_AFTER);  // opaque files get their alpha byte
  png_read_update_info(r.Png, r.Info);
  if (png_get_rowbytes(r.Png, r.Info) != static_cast<png_size_t>(w) * 4) return -1;
  r.Width = static_cast<int>(w);
  r.Height = static_cast<int>(h);
  return 0;
}

// The end of each picture's file name, for the line of a picture whose data
// turns out damaged when it is first drawn (its load only read its header).
constexpr int kNameTail = 64;
char PictureNames[kMaxTextures][kNameTail];

// Said once: the picture draws nothing from then on.
void MarkBroken(int sheet) {
  if (Textures[sheet].Broken) return;
  Textures[sheet].Broken = 1;
  std::fprintf(stderr, "Korvane: picture %s skipped when drawn: its data does not decode\n", PictureNames[sheet]);
}

int OpenWhole(RowReader& r) {
  SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(r.Bytes, static_cast<int>(r.Size)), 1);
  if (!s) return -1;
  r.HasAlpha = SDL_ISPIXELFORMAT_ALPHA(s->format->format) || s->format->palette ||
               SDL_HasColorKey(s) == SDL_TRUE;
  r.Surface = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!r.Surface) return -1;
  r.Width = r.Surface->w;
  r.Height = r.Surface->h;
  return 0;
}

int OpenRows(RowReader& r, const unsigned char* bytes, size_t size) {
  r.Bytes = bytes;
  r.Size = size;
  if (IsPng(bytes, size)) {
    const int opened = OpenPng(r);
    if (opened <= 0) return opened;
    CloseRows(r);
  }
  return OpenWhole(r);
}

// Passes over the next n rows (a PNG's are still inflated, not kept); 0 or -1.
int SkipRows(RowReader& r, int n) {
  if (r.Row + n > r.Height) return -1;
  if (r.Png) {
    if (setjmp(png_jmpbuf(r.Png))) return -1;
    for (int i = 0; i < n; ++i) png_read_row(r.Png, nullptr, nullptr);
  }
  r.Row += n;
  return 0;
}

// The next n rows into out (r.Width pixels each); 0 or -1.
int ReadRows(RowReader& r, Uint32* out, int n) {
  if (r.Row + n > r.Height) return -1;
  if (r.Surface) {
    for (int i = 0; i < n; ++i)
      std::memcpy(out + i * r.Width, static_cast<Uint8*>(r.Surface->pixels) + (r.Row + i) * r.Surface->pitch,
                  r.Width * 4u);
  } else {
    if (setjmp(png_jmpbuf(r.Png))) return -1;
    for (int i = 0; i < n; ++i) png_read_row(r.Png, reinterpret_cast<png_bytep>(out + i * r.Width), nullptr);
  }
  r.Row += n;
  return 0;
}

// Rounds each channel to its nearest 5- or 6-bit level.
Uint16 To565(Uint32 p) {
  const Uint32 red = (p >> 16 & 0xFF) * 31 + 127, green = (p >> 8 & 0xFF) * 63 + 127, blue = (p & 0xFF) * 31 + 127;
  return static_cast<Uint16>((red / 255) << 11 | (green / 255) << 5 | blue / 255);
}

void To565Row(const Uint32* in, Uint16* out, int n) {
  for (int x = 0; x < n; ++x) out[x] = To565(in[x]);
}

int RowOpaque(const Uint32* row, int n) {
  for (int x = 0; x < n; ++x)
    if (row[x] < 0xFF000000u) return 0;
  return 1;
}

Uint32 TextureFormat(SDL_Texture* texture) {
  Uint32 format = 0;
  SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
  return format;
}

}  // namespace

Uint32 OpaqueFormat() {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(Platform.Renderer, &info) == 0)
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
      if (info.texture_formats[i] == SDL_PIXELFORMAT_RGB565) return SDL_PIXELFORMAT_RGB565;
  return SDL_PIXELFORMAT_RGB888;
}

namespace {

void DropTextures(int first, int last) {
  for (int i = first; i < last; ++i)
    if (Textures[i].Texture) {
      SDL_DestroyTexture(Textures[i].Texture);
      Textures[i].Texture = nullptr;
    }
}

// Decodes the slots first..last-1 of a sheet (all its tiles, some of them,
// or the picture itself when it is in one texture) into new textures; the
// file's rows above them are passed over and those below never read, and
// only the columns they cover are converted and scanned. 0 or -1 (none of
// them kept). opaque: 1 keeps them opaque, 0 with their alpha, -1 not known
// yet: opaque when the file has no alpha, else with their alpha while
// TileOpaque tells, slot by slot, whether every pixel of it had alpha 255
// after all.
int DecodeTiles(int sheet, int first, int last, int opaque) {
  const TextureSlot& t = Textures[sheet];
  int x0 = t.Width, x1 = 0, y0 = t.Height, y1 = 0;  // what the slots cover
  for (int i = first; i < last; ++i) {
    const TextureSlot& tile = Textures[i];
    if (tile.TileX < x0) x0 = tile.TileX;
    if (tile.TileY < y0) y0 = tile.TileY;
    if (tile.TileX + tile.Width > x1) x1 = tile.TileX + tile.Width;
    if (tile.TileY + tile.Height > y1) y1 = tile.TileY + tile.Height;
  }
  const int columns = x1 - x0;
  RowReader r;
  ++DecodeCount;
  int ok = OpenRows(r, t.File, t.FileSize) == 0 && r.Width <= kMaxSide && r.Width >= t.Width &&
           r.Height >= t.Height && SkipRows(r, y0) == 0;
  if (opaque < 0 && ok && !r.HasAlpha) opaque = 1;
  const Uint32 format = opaque == 1 ? OpaqueFormat() : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
  const bool to565 = format == SDL_PIXELFORMAT_RGB565;
  const bool scan = opaque < 0;
  for (int i = first; ok && i < last; ++i) {
    TextureSlot& tile = Textures[i];
    tile.Texture = MakePictureTexture(format, tile.Width, tile.Height);
    ok = tile.Texture != nullptr;
  }
  for (int i = first; i < last; ++i) TileOpaque[i] = opaque == 1 || scan;
  // Textures with alpha are cut into blocks as they come.
  const bool cover = !to565;
  for (int i = first; i < last; ++i)
    StartCoverScan(i, cover ? Textures[i].Width : 0, cover ? Textures[i].Height : 0);
  HoleScan holes;
  const bool findHole = !to565 && !t.TileCount;
  for (int y = y0; ok && y < y1; y += kBandRows) {
    const int n = y1 - y < kBandRows ? y1 - y : kBandRows;
    ok = ReadRows(r, BandArgb, n) == 0;
    if (!ok) break;
    if (to565) {
      for (int i = 0; i < n; ++i) To565Row(BandArgb + i * r.Width + x0, Band565 + i * columns, columns);
    } else if (scan) {
      for (int i = first; i < last; ++i) {  // the rows of the band each slot holds
        const TextureSlot& tile = Textures[i];
        for (int row = y > tile.TileY ? y : tile.TileY; TileOpaque[i] && row < y + n && row < tile.TileY + tile.Height; ++row)
          TileOpaque[i] = static_cast<unsigned char>(RowOpaque(BandArgb + (row - y) * r.Width + tile.TileX, tile.Width));
      }
    }
    if (findHole) ScanHoleRows(holes, BandArgb, r.Width, y, n, t.Width);
    // Band565 starts at column x0, BandArgb at the file's first.
    const unsigned char* band = to565 ? reinterpret_cast<const unsigned char*>(Band565)
                                      : reinterpret_cast<const unsigned char*>(BandArgb);
    const int pitch = to565 ? columns * 2 : r.Width * 4, bytes = to565 ? 2 : 4, origin = to565 ? x0 : 0;
    for (int i = first; ok && i < last; ++i) {  // the rows of the band each tile holds
      const TextureSlot& tile = Textures[i];
      const int top = y > tile.TileY ? y : tile.TileY;
      const int bottom = y + n < tile.TileY + tile.Height ? y + n : tile.TileY + tile.Height;
      if (top >= bottom) continue;
      const SDL_Rect rows = {0, top - tile.TileY, tile.Width, bottom - top};
      ok = SDL_UpdateTexture(tile.Texture, &rows, band + (top - y) * pitch + (tile.TileX - origin) * bytes, pitch) == 0;
      if (cover) ScanCoverRows(i, BandArgb + (top - y) * r.Width + tile.TileX, r.Width, top - tile.TileY, bottom - top);
    }
  }
  for (int i = first; i < last; ++i) EndCoverScan(i, ok);
  CloseRows(r);
  ForgetReadPages(MappedFile{t.File, t.FileSize});  // decoded: the file's pages are not needed until the next decode
  if (!ok) DropTextures(first, last);
  if (!t.TileCount) Textures[sheet].Hole = ok && findHole ? HoleOf(holes) : SDL_Rect{0, 0, 0, 0};
  return ok ? 0 : -1;
}

// A whole sheet; *found: every one of its pixels is opaque.
int DecodeSheet(int sheet, int opaque, int* found) {
  const int first = FirstTile(sheet), last = first + TileCountOf(sheet);
  const int result = DecodeTiles(sheet, first, last, opaque);
  if (found) {
    *found = 1;
    for (int i = first; i < last; ++i) *found = *found && TileOpaque[i];
  }
  return result;
}

}  // namespace

void NamePicture(int index, const char* path) {
  if (index <= 0 || index >= kMaxTextures || !path) return;
  const size_t length = std::strlen(path);
  const size_t from = length < kNameTail ? 0 : length - (kNameTail - 4);
  std::snprintf(PictureNames[index], kNameTail, "%s%s", from ? "..." : "", path + from);
}

int SheetOf(int index) { return Textures[index].Sheet ? Textures[index].Sheet : index; }
int FirstTile(int sheet) { return Textures[sheet].TileCount ? Textures[sheet].TileFirst : sheet; }
int TileCountOf(int sheet) { return Textures[sheet].TileCount ? Textures[sheet].TileCount : 1; }

bool SheetDecoded(int sheet) {
  for (int i = FirstTile(sheet), last = i + TileCountOf(sheet); i < last; ++i)
    if (!Textures[i].Texture) return false;
  return true;
}

void DropSheetTextures(int sheet) {
  const int first = FirstTile(sheet);
  DropTextures(first, first + TileCountOf(sheet));
}

void SetSheetAlpha(int sheet, int useAlpha) {
  Textures[sheet].UseAlpha = useAlpha;
  for (int i = FirstTile(sheet), last = i + TileCountOf(sheet); i < last; ++i) Textures[i].UseAlpha = useAlpha;
}

int DecodePicturePixels(const unsigned char* file, size_t size, int x, int y, int w, int h, int opaque,
                        Uint32 opaqueFormat, Uint32* row, unsigned char* out, Uint32* format, int* found) {
  RowReader r;
  int ok = OpenRows(r, file, size) == 0 && r.Width <= kMaxSide && x >= 0 && y >= 0 && r.Width - x >= w &&
           r.Height - y >= h && SkipRows(r, y) == 0;
  if (opaque < 0 && ok && !r.HasAlpha) opaque = 1;
  const bool to565 = opaque == 1 && opaqueFormat == SDL_PIXELFORMAT_RGB565;
  const bool scan = opaque < 0;
  int allOpaque = 1;
  for (int i = 0; ok && i < h; ++i) {
    ok = ReadRows(r, row, 1) == 0;
    if (!ok) break;
    if (to565) {
      To565Row(row + x, reinterpret_cast<Uint16*>(out) + static_cast<size_t>(i) * w, w);
    } else {
      std::memcpy(out + static_cast<size_t>(i) * w * 4, row + x, w * 4u);
      if (scan && allOpaque) allOpaque = RowOpaque(row + x, w);
    }
  }
  CloseRows(r);
  ForgetReadPages(MappedFile{file, size});
  *format = opaque == 1 ? opaqueFormat : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
  if (ok && scan && allOpaque) {
    // Alpha in the file but none used: opaque after all, as a first draw
    // would keep it. Each 16-bit pixel lands at or before its source.
    if (opaqueFormat == SDL_PIXELFORMAT_RGB565)
      for (size_t i = 0, n = static_cast<size_t>(w) * h; i < n; ++i) {
        Uint32 p;
        std::memcpy(&p, out + 4 * i, 4);
        const Uint16 q = To565(p);
        std::memcpy(out + 2 * i, &q, 2);
      }
    *format = opaqueFormat;
  }
  *found = opaque == 1 || (scan && allOpaque);
  return ok ? 0 : -1;
}

// A picture's file is mapped, not read: nothing is copied at load, and its
// pages are read from the system's file cache when it is decoded.
int ReadPictureFile(const char* path, unsigned char** bytes, size_t* size, int* w, int* h, const char** why) {
  *bytes = nullptr;
  *why = "cannot be read";
  MappedFile file;
  if (!path || MapDataFile(path, kMaxPictureFileBytes, &file, why) != 0) {
    if (!*why) *why = "cannot be read";
    return -1;
  }
  // Only ever read: the decoders take the bytes as const.
  unsigned char* data = const_cast<unsigned char*>(file.Data);
  const long n = static_cast<long>(file.Size);
  int width = 0, height = 0;
  if (IsPng(data, static_cast<size_t>(n))) {
    if (!PngHasEnd(data, static_cast<size_t>(n))) {
      UnmapDataFile(&file);
      *why = "a PNG cut short (no end chunk)";
      return -1;
    }
    width = BigEndian32(data + 16);
    height = BigEndian32(data + 20);
  } else {  // no header we read: decode it once for its size
    RowReader r;
    if (OpenRows(r, data, static_cast<size_t>(n)) == 0) {
      width = r.Width;
      height = r.Height;
    }
    CloseRows(r);
  }
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    UnmapDataFile(&file);
    *why = "cannot be decoded or sized";
    return -1;
  }
  ForgetReadPages(file);  // only the header was read; a picture not yet drawn holds no memory
  *bytes = data;
  *size = static_cast<size_t>(n);
  *w = width;
  *h = height;
  return 0;
}

namespace {

// A tile of a sheet decoded cell by cell. Its neighbours in the same row of
// tiles that were asked for ahead and not started yet (the two cells a
// stage starts with) come in the same pass over the file's rows, and are
// held as if the worker had done them. Each tile's first decode finds
// whether its own pixels are opaque (those that are are decoded again at 16
// bits, once), as a picture's first decode does for the whole picture.
int EnsureTile(int index, int sheet) {
  TextureSlot& t = Textures[index];
  if (FinishPrefetch(index) && t.Texture) return 0;
  DropTextures(index, index + 1);  // what a prefetch left half done
  const TextureSlot& s = Textures[sheet];
  auto joins = [&](int k) {
    if (k < s.TileFirst || k >= s.TileFirst + s.TileCount) return false;
    const TextureSlot& n = Textures[k];
    return n.TileY == t.TileY && !n.Texture && n.Checked == t.Checked && (!t.Checked || n.UseAlpha == t.UseAlpha) &&
           TakeQueuedPrefetch(k);
  };
  int first = index, last = index + 1;
  while (joins(first - 1)) --first;
  while (joins(last)) ++last;
  const bool checked = t.Checked;
  int ok = DecodeTiles(sheet, first, last, checked ? !t.UseAlpha : -1) == 0;
  for (int k = first; ok && !checked && k < last; ++k) {
    Textures[k].Checked = 1;
    Textures[k].UseAlpha = TileOpaque[k] ? 0 : 1;
  }
  auto again = [&](int k) { return TileOpaque[k] && SDL_ISPIXELFORMAT_ALPHA(TextureFormat(Textures[k].Texture)); };
  for (int k = first; ok && !checked && k < last;) {  // runs of tiles found opaque in a file with alpha
    if (!again(k)) {
      ++k;
      continue;
    }
    int end = k + 1;
    while (end < last && again(end)) ++end;
    DropTextures(k, end);
    ok = DecodeTiles(sheet, k, end, 1) == 0;
    k = end;
  }
  for (int k = first; ok && k < last; ++k)
    if (k != index) {
      Textures[k].Held = 1;
      Textures[k].HeldSince = FlipCount;
      Textures[k].LastDrawn = FlipCount;
    }
  if (!ok) {
    DropTextures(first, last);
    MarkBroken(sheet);
  }
  return t.Texture ? 0 : -1;
}

}  // namespace

int EnsureTexture(int index) {
  TextureSlot& t = Textures[index];
  const int sheet = SheetOf(index);
  TextureSlot& s = Textures[sheet];
  if (sheet != index) {  // drawing a tile draws its sheet
    s.LastDrawn = FlipCount;
    if (!s.ByCell) s.Held = 0;  // a ByCell sheet's tiles are held each on its own
  }
  if (t.Texture) return 0;
  if (!s.File || s.Broken) return -1;
  if (s.ByCell && sheet != index) return EnsureTile(index, sheet);
  if (FinishPrefetch(sheet) && t.Texture) return 0;
  DropSheetTextures(sheet);  // what a prefetch left half done
  // The first decode of a picture with alpha finds out whether its used
  // part is opaque after all; if so it is decoded again at 16 bits, once.
  int opaque = 0;
  int ok = DecodeSheet(sheet, s.Checked ? !s.UseAlpha : -1, &opaque) == 0;
  if (ok && !s.Checked) {
    const bool again = opaque && SDL_ISPIXELFORMAT_ALPHA(TextureFormat(Textures[FirstTile(sheet)].Texture));
    s.Checked = 1;
    SetSheetAlpha(sheet, opaque ? 0 : 1);
    if (again) {
      DropSheetTextures(sheet);
      ok = DecodeSheet(sheet, 1, nullptr) == 0;
    }
  }
  if (!ok) MarkBroken(sheet);
  return t.Texture ? 0 : -1;
}

// A ByCell sheet's tiles go one by one, each by its own draws and hold (a
// tile's hold runs out in the same pass as the others, being a slot too).
void ReleaseIdleTextures() {
  for (int i = 1; i < kMaxTextures; ++i) {
    TextureSlot& t = Textures[i];
    if (t.Held && FlipCount - t.HeldSince > kHeldFlips) t.Held = 0;
    if (!t.File || t.Keep) continue;
    if (t.ByCell) {
      for (int k = t.TileFirst, last = k + t.TileCount; k < last; ++k)
        if (Textures[k].Texture && !Textures[k].Held && FlipCount - Textures[k].LastDrawn > kIdleFlips)
          DropTextures(k, k + 1);
    } else if (!t.Held && FlipCount - t.LastDrawn > kIdleFlips) {
      DropSheetTextures(i);
    }
  }
}

void FreePicture(TextureSlot& t) {
  if (t.Texture) SDL_DestroyTexture(t.Texture);
  MappedFile file = {t.File, t.FileSize};
  UnmapDataFile(&file);
  t.Texture = nullptr;
  t.File = nullptr;
  t.FileSize = 0;
}

long long GetPictureMemoryBytes() {
  long long total = 0;
  for (int i = 1; i < kMaxTextures; ++i) {
    const TextureSlot& t = Textures[i];
    if (t.Texture && (t.File || t.Sheet))
      total += static_cast<long long>(t.Width) * t.Height * SDL_BYTESPERPIXEL(TextureFormat(t.Texture));
  }
  return total;
}

int GetPictureDecodeCount() { return DecodeCount; }

// Pictures at 16 bits a pixel under a software OpenGL.
//
// SDL's OpenGL renderer offers only 32-bit texture formats, so every
// picture is held at 4 bytes a pixel there. On a machine without a
// graphics processor that OpenGL is Mesa's software rasteriser, which keeps
// its textures in the game's own memory: twice what the game's 16-bit
// screen needs. There, right after SDL makes a picture's texture (before
// any pixels go in), its storage is given again at 16 bits: RGB 5-6-5 for
// an opaque picture, as the software renderer keeps it, and RGBA 4-4-4-4
// for a picture with alpha, the 16-bit screen's translucent format. SDL
// keeps uploading 32-bit rows into it; the rasteriser packs them. With a
// graphics processor the pictures stay at 32 bits: its memory is not the
// game's, and its pictures keep their full alpha.
#include "platform/texture_storage.h"

#include <SDL_opengl.h>
// The GL header may bring a system header whose DrawState stands for another
// name; the drawing state below is ours.
#undef DrawState

#include <cstring>

#include "platform/graph_tables.h"
#include "platform/platform_internal.h"

namespace {

using TexImage2D = void(APIENTRY*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
using GetIntegerv = void(APIENTRY*)(GLenum, GLint*);
using GetString = const GLubyte*(APIENTRY*)(GLenum);

struct StorageState {
  SDL_Renderer* Renderer;  // the renderer the answer below is for
  int Narrows;             // 1: SDL's "opengl" renderer on a software rasteriser, the functions found
  TexImage2D Image;
  GetIntegerv Get;
};

StorageState State;

// 1 when this renderer is SDL's OpenGL one on a software rasteriser (asked
// once a renderer).
bool NarrowsPictures() {
  if (State.Renderer == Platform.Renderer) return State.Narrows != 0;
  State = StorageState{};
  State.Renderer = Platform.Renderer;
  SDL_RendererInfo info;
  if (!Platform.Renderer || SDL_GetRendererInfo(Platform.Renderer, &info) != 0 ||
      std::strcmp(info.name, "opengl") != 0)
    return false;
  State.Image = reinterpret_cast<TexImage2D>(SDL_GL_GetProcAddress("glTexImage2D"));
  State.Get = reinterpret_cast<GetIntegerv>(SDL_GL_GetProcAddress("glGetIntegerv"));
  const auto name = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* renderer = name ? reinterpret_cast<const char*>(name(GL_RENDERER)) : nullptr;
  State.Narrows = State.Image && State.Get && renderer && IsSoftwareRasteriser(renderer) ? 1 : 0;
  return State.Narrows != 0;
}

}  // namespace

void ForgetTextureStorage() { State = StorageState{}; }

int IsSoftwareRasteriser(const char* renderer) {
  static const char* const kNames[] = {"llvmpipe", "softpipe", "Software Rasterizer"};
  for (const char* name : kNames)
    if (std::strstr(renderer, name)) return 1;
  return 0;
}

SDL_Texture* MakePictureTexture(Uint32 format, int w, int h) {
  // Under the software renderer a streaming texture is the same pixels as a
  // static one, and the game's own loops can read them (soft_output.h).
  const bool readable = IsSoftwareRenderer();
  SDL_Texture* texture = SDL_CreateTexture(Platform.Renderer, format,
                                           readable ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
  if (!texture || !NarrowsPictures()) return texture;
  if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return texture;
  // SDL binds its own target: a plain 2D texture where the driver takes any
  // size, a rectangle texture otherwise.
  GLint bound = 0;
  State.Get(GL_TEXTURE_BINDING_2D, &bound);
  const GLenum target = bound != 0 ? GL_TEXTURE_2D : GL_TEXTURE_RECTANGLE_ARB;
  const GLint internal = SDL_ISPIXELFORMAT_ALPHA(format) ? GL_RGBA4 : GL_RGB5;
  State.Image(target, 0, internal, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
  SDL_GL_UnbindTexture(texture);
  return texture;
}

/*
 * Builds a table of OpenGL function pointers from a single macro list, so that the members and the
 * code that resolves them cannot drift apart. The list is expanded once here to declare one null
 * pointer per entry, and once more in the definition of Functions::load() to look up each name.
 * Callers load the table with their context current and then make their GL calls through its
 * members. Renderer and OffscreenRenderer each hold a table of their own, and Framebuffer borrows
 * one by pointer.
 */
#pragma once
// The OpenGL entry points the renderer uses, resolved at run time through the context's loader so
// the library links no GL dispatch library of its own. Private to the renderer.

#include <GL/glcorearb.h>

#include "ui/render/renderer.hpp"

namespace ui::gl {

// Each entry pairs a pointer type from glcorearb.h with the function's name without its "gl"
// prefix, which load() puts back. Adding a GL call takes one more line here and nothing else.
// Every entry is mandatory: load() stops at the first one the loader cannot supply, in the order
// of this list, and the renderer then refuses the context. A function that may be absent therefore
// belongs outside the list, as a separate member that callers test for null, the way
// GetGraphicsResetStatus is handled.
#define UI_GL_FUNCTIONS(X)                                                                               \
    X(PFNGLGETSTRINGPROC, GetString)                                                                     \
    X(PFNGLGETERRORPROC, GetError)                                                                       \
    X(PFNGLGETINTEGERVPROC, GetIntegerv)                                                                 \
    X(PFNGLVIEWPORTPROC, Viewport)                                                                       \
    X(PFNGLCLEARCOLORPROC, ClearColor)                                                                   \
    X(PFNGLCLEARPROC, Clear)                                                                             \
    X(PFNGLENABLEPROC, Enable)                                                                           \
    X(PFNGLDISABLEPROC, Disable)                                                                         \
    X(PFNGLSCISSORPROC, Scissor)                                                                         \
    X(PFNGLBLENDFUNCPROC, BlendFunc)                                                                     \
    X(PFNGLCREATESHADERPROC, CreateShader)                                                               \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                                                               \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                                                             \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                                                                 \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                                       \
    X(PFNGLDELETESHADERPROC, DeleteShader)                                                               \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                                             \
    X(PFNGLATTACHSHADERPROC, AttachShader)                                                               \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                                                                 \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                                               \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                                     \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                                             \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                                                                   \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                                   \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                                                                     \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                                                                     \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                                         \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                                         \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                                                   \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                                                                   \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                                                                   \
    X(PFNGLBUFFERDATAPROC, BufferData)                                                                   \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                                             \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                                         \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                                                 \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)                                                 \
    X(PFNGLDRAWARRAYSINSTANCEDPROC, DrawArraysInstanced)                                                 \
    X(PFNGLGENTEXTURESPROC, GenTextures)                                                                 \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                                                                 \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                                                   \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                                                             \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                                             \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                                             \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                                           \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                                                                 \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                                                         \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                                                         \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)                                               \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                                           \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                                                   \
    X(PFNGLREADPIXELSPROC, ReadPixels)                                                                   \
    X(PFNGLFINISHPROC, Finish)

// All pointers start null, and a load() that fails leaves the entries before the missing one set
// and the rest null. A table is thus usable only after load() returned an empty string.
// Renderer::create() resets its table on failure, and the renderer's destructor reads a null
// DeleteProgram as a sign that there is nothing to delete.
struct Functions {
// Turns an entry into a member with a null default: X(PFNGLCLEARPROC, Clear) becomes
// "PFNGLCLEARPROC Clear = nullptr;".
#define UI_GL_DECLARE(type, name) type name = nullptr;
    // The helper macro is dropped right after this expansion, while UI_GL_FUNCTIONS stays defined
    // because load() expands it again with a macro that resolves instead of declaring.
    UI_GL_FUNCTIONS(UI_GL_DECLARE)
#undef UI_GL_DECLARE
    // Optional: robustness query (core in 4.5, else an extension); null when unavailable.
    PFNGLGETGRAPHICSRESETSTATUSPROC GetGraphicsResetStatus = nullptr;

    // Resolves every entry point; the name of the first one missing, or empty on success.
    const char* load(GlProcLoader loader);
};

}  // namespace ui::gl

/*
 * Opens an SDL window with an OpenGL ES 3.0 context, and makes further contexts that share its
 * objects. The constructor chooses the video driver before it starts SDL's video subsystem, which
 * reads the hint then, and sets the context attributes before it creates the window and the
 * context. Once the subsystem runs, a failure in the constructor goes through Fail, which closes
 * what was opened, because no destructor runs for an object whose constructor throws.
 */
#include "platform/host/Window.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include <EGL/egl.h>
#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ll {
namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;

// A variable that is set but empty counts as not set.
bool HasVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

/// Left to itself, SDL falls back on drivers that show nothing, and the game would run unseen.
void ChooseDisplayDriver() {
#ifndef __ANDROID__
    if (HasVariable("SDL_VIDEODRIVER")) return;
    if (!HasVariable("DISPLAY") && !HasVariable("WAYLAND_DISPLAY")) {
        throw std::runtime_error(
            "There is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
    // SDL tries the listed drivers in order, so X11 is the fallback where Wayland is announced but
    // does not work.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, HasVariable("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
#endif
}

void ChooseOffScreenDriver() {
    // The override priority makes this hint win over SDL_VIDEODRIVER in the environment, which a
    // plain SDL_SetHint would not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads events here, so a signal must keep its usual meaning.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

/// On X11 a missing driver would end the process inside Xlib, with a page of errors. EGL can be asked in peace.
bool LacksGraphicsDriver() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return false;
    // The final 0 keeps a log level that the environment already sets.
    setenv("EGL_LOG_LEVEL", "fatal", 0);
    const EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (!eglInitialize(display, nullptr, nullptr)) return true;
    eglTerminate(display);
    return false;
}

/// A software driver frees and allocates megabytes every frame; handing them back to the system triples its time.
void KeepFreedMemory() {
#ifdef __GLIBC__
    // Free memory at the top of the heap goes back to the system only beyond 1 GiB, and each
    // growth of the heap asks for 64 MiB extra.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 64 << 20);
#endif
}

}  // namespace

Window::Window(const std::string& title, Vec2 size, Kind kind) {
    KeepFreedMemory();
    kind == Kind::OnScreen ? ChooseDisplayDriver() : ChooseOffScreenDriver();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("There is no display to open a window on: ") + SDL_GetError());
    }
    if (LacksGraphicsDriver()) {
        // The EGL probe leaves no SDL error behind, and Fail appends SDL's error text, so one is
        // set here.
        SDL_SetError("no graphics driver was found");
        Fail("OpenGL ES 3.0 is not available");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                         static_cast<int>(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("A window for OpenGL ES 3.0 could not be opened");
    context = SDL_GL_CreateContext(window);
    if (!context) Fail("OpenGL ES 3.0 is not available");

    SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
    // This needs a current context; SDL_GL_CreateContext has just made the new one current.
    WaitForScreen();
}

// An interval of -1 asks for adaptive sync; where that is refused, 1 waits for every refresh.
void Window::WaitForScreen() const {
    // But not when a frame is late already.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    Close();
}

Vec2 Window::Size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return Vec2(width, height);
}

Vec2 Window::PixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    // A drawable without pixels is reported as 1 by 1, so that a ratio of the two sides never
    // divides by zero.
    return Vec2(std::max(width, 1), std::max(height, 1));
}

void Window::MakeCurrent() const {
    SDL_GL_MakeCurrent(window, context);
}

void* Window::NewSharedContext() const {
    // Creating a context also makes it current, so the present pair is remembered and put back,
    // even after a failure. The sharing attribute would apply to later contexts too, hence its
    // reset.
    SDL_Window* const currentWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext const current = SDL_GL_GetCurrentContext();
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    void* shared = SDL_GL_CreateContext(window);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    SDL_GL_MakeCurrent(currentWindow, current);
    if (!shared)
        throw std::runtime_error(std::string("A second OpenGL ES context could not be made: ") + SDL_GetError());
    return shared;
}

bool Window::MakeCurrent(void* sharedContext) const {
    return SDL_GL_MakeCurrent(window, sharedContext) == 0;
}

void Window::DeleteContext(void* sharedContext) const {
    SDL_GL_DeleteContext(sharedContext);
}

void Window::Present() const {
    SDL_GL_SwapWindow(window);
}

void Window::Fail(const std::string& what) {
    // The message is put together before Close, whose SDL calls could replace the error text.
    const std::runtime_error error(what + ": " + SDL_GetError());
    Close();
    throw error;
}

void Window::Close() {
    // The null checks let this run from any stage of the constructor after the subsystem has
    // started.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace ll

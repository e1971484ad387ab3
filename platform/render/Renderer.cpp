#include "platform/render/Renderer.h"

#include <array>
#include <optional>
#include <string_view>

#include "platform/render/Camera.h"
#include "platform/render/detail/AirShader.h"
#include "platform/render/detail/Composition.h"
#include "platform/render/detail/OutlinePass.h"
#include "platform/render/detail/RenderTarget.h"
#include "platform/render/detail/ShadowMap.h"
#include "platform/render/detail/SkyPass.h"
#include "platform/render/detail/SpritePass.h"
#include "platform/render/detail/SurfacePass.h"
#include "platform/render/detail/WarmUp.h"

namespace ll {

using namespace render;

namespace {

glm::ivec2 ScreenPixels() {
    return glm::max(glm::ivec2(World::Current().ScreenSize()), 1);
}

const RenderTarget& Fitted(std::optional<RenderTarget>& target, int samples, RenderTarget::Depth depth) {
    if (!target || !target->Matches(ScreenPixels(), samples)) target.emplace(ScreenPixels(), samples, depth);
    return *target;
}

/// What a frame is drawn into before it is composed.
struct Frame {
    Frame() = default;
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame() { Forget(); }

    const RenderTarget& Picture() const { return scene->Samples() > 1 ? *resolved : *scene; }
    void Forget() {
        if (drawn) glDeleteSync(drawn);
        drawn = nullptr;
    }

    std::optional<RenderTarget> scene;
    std::optional<RenderTarget> resolved;  ///< the scene's samples, if it has several
    std::optional<RenderTarget> overlay;   ///< the widgets
    bool smoothsEdges = false;
    /// Once the frame is flushed, for other contexts to wait on.
    GLsync drawn = nullptr;
};

/// Until what was flushed before `fence` was set is done, whichever context set it.
void WaitFor(GLsync fence) {
    constexpr GLuint64 kSecond = 1'000'000'000;
    while (glClientWaitSync(fence, 0, kSecond) == GL_TIMEOUT_EXPIRED) {
    }
}

std::size_t TrianglesIn(std::span<const DrawItem> items) {
    std::size_t indices = 0;
    for (const DrawItem& item : items) indices += item.indexCount;
    return indices / 3;
}

}  // namespace

class Renderer::Passes {
public:
    /// `showLast` is called before anything is drawn into the frame. `paced` flushes the triangles in lots, for a
    /// frame that is composed on this thread.
    void DrawFrame(Frame& frame, const std::function<void()>& showLast, bool paced) {
        handOver = showLast;
        if (const Camera* camera = Camera::Main()) {
            DrawWorld(*camera, frame, paced ? pacer : unpaced);
        } else {
            HandOver();
            Fitted(frame.scene, 1, RenderTarget::Depth::With).Bind();
            glClear(GL_COLOR_BUFFER_BIT);
            frame.smoothsEdges = false;
        }
        Fitted(frame.overlay, 1, RenderTarget::Depth::Without).Bind();
        glClear(GL_COLOR_BUFFER_BIT);
        if (WarmsUp()) WarmUpScreen(flat);
        flat.PaintScreen(World::Current().ScreenSize());
        cache.FreeUnused();
        if (framesOfNewLook > 0) --framesOfNewLook;
    }

    /// Reads nothing of the world, so it may run on another thread.
    void Compose(const Frame& frame, GLuint destination) const {
        glBindFramebuffer(GL_FRAMEBUFFER, destination);
        glViewport(0, 0, frame.overlay->Size().x, frame.overlay->Size().y);
        composition.Draw(frame.Picture(), *frame.overlay, frame.smoothsEdges);
    }

    /// Frames must come evenly; a single picture must only be whole.
    bool inRealTime = false;
    /// Whether the destination holds a frame that has not been shown.
    bool framePending = false;
    GpuCache cache;
    DrawQueue queue;
    /// Drawn in turn when another thread composes them, so that it reads one while the other is drawn.
    std::array<Frame, 2> frames;
    int nextFrame = 0;
    std::optional<RenderTarget> picture;

private:
    /// What the shaders are made for.
    struct Look {
        const QualityLevel* quality = nullptr;
        Atmosphere atmosphere;
        bool toneMapped = false;

        bool operator==(const Look&) const = default;
    };

    void DrawWorld(const Camera& camera, Frame& frame, FlushPacer& flushes) {
        const QualityLevel* quality = &Quality::Current();
        const Atmosphere& atmosphere = Environment::Current();
        FollowLook({quality, atmosphere, camera.postProcessing});
        const View view(camera, atmosphere.fogEnd);
        ChooseLamps(view, quality->maxLights, lamps);
        FrameUniforms uniforms(lamps);
        shadows->Aim(view, atmosphere.TowardsSun(), uniforms);
        glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBlock, frameBlock);
        glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);

        queue.Fill(view, Occlusion(view), shadows->Reach(), lamps, cache, inRealTime && framesOfNewLook == 0);
        shadows->Draw(queue.shadowCasters, flushes);
        HandOver();

        const int samples = camera.postProcessing ? quality->samples : 1;
        const RenderTarget& scene = Fitted(frame.scene, samples, RenderTarget::Depth::With);
        scene.Bind();
        if (WarmsUp()) WarmUpScene(view, cache, *surfaces, flat, outlines);
        DrawScene(view, atmosphere, flushes);
        // Samples can be resolved only into their own format, which the window's need not be.
        if (samples > 1) scene.CopyTo(Fitted(frame.resolved, 1, RenderTarget::Depth::Without).Framebuffer());
        frame.smoothsEdges = samples == 1 && camera.postProcessing && quality->filtersEdges;
    }

    void DrawScene(const View& view, const Atmosphere& atmosphere, FlushPacer& flushes) {
        DrawState{}.Apply();
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        surfaces->Draw(view, queue.opaque, flushes);
        sky->Draw(view);
        surfaces->DrawDecals(view, queue.opaque);
        flat.PaintWorld(view);
        surfaces->Draw(view, queue.transparent, flushes);
        sprites.DrawParticles(view, atmosphere);
        sprites.DrawFlares(view);
        outlines.Draw(view);
        sprites.DrawDebugLines(view);
    }

    void HandOver() {
        if (handOver && framePending) handOver();
        handOver = nullptr;
    }

    void FollowLook(const Look& wanted) {
        if (look == wanted) return;
        if (look.quality != wanted.quality) shadows.emplace(*wanted.quality);
        look = wanted;
        const std::string airGlsl = AirGlsl(look.atmosphere, look.toneMapped);
        surfaces.emplace(airGlsl, *look.quality, shadows->TexelSize(), cache);
        sky.emplace(look.atmosphere, airGlsl, cache);
        framesOfNewLook = 2;
    }

    /// A new look's first frame makes only the shaders it draws with, so that a scene shows as soon as it can; the
    /// frame after it makes all the others, so that none is made later in the middle of play.
    bool WarmsUp() const { return framesOfNewLook == 1 && inRealTime; }

    Look look;
    std::function<void()> handOver;
    int framesOfNewLook = 0;
    GlBuffer frameBlock;
    std::vector<Lamp> lamps;
    std::optional<ShadowMap> shadows;
    std::optional<SurfacePass> surfaces;
    std::optional<SkyPass> sky;
    FlatPass flat{cache};
    SpritePass sprites{flat};
    OutlinePass outlines{cache};
    Composition composition;
    FlushPacer pacer{IsSoftware()};
    FlushPacer unpaced{false};
};

Renderer::Renderer() : passes(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

void Renderer::DrawToWindow(const std::function<void()>& show) {
    passes->inRealTime = true;
    Frame& frame = passes->frames[0];
    passes->DrawFrame(frame, show, true);
    passes->Compose(frame, 0);
    passes->framePending = true;
}

void Renderer::DrawToWindow(ContextThread& presenter, std::function<void()> show) {
    passes->inRealTime = true;
    Frame& frame = passes->frames[passes->nextFrame];
    passes->nextFrame = 1 - passes->nextFrame;
    // The presenter read this frame's pictures two frames ago.
    frame.Forget();
    // Its filling threads catch up during the next frame, so flushing this one early would gain nothing.
    passes->DrawFrame(frame, nullptr, false);
    frame.drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Another context waits only for what this one has flushed.
    glFlush();
    presenter.Run([&passes = *passes, &frame, drawn = frame.drawn, show = std::move(show)] {
        WaitFor(drawn);
        passes.Compose(frame, 0);
        show();
    });
}

void Renderer::DrawToPictures(const std::function<void(const Texture&)>& show) {
    passes->inRealTime = true;
    std::optional<RenderTarget>& picture = passes->picture;
    if (passes->framePending && !picture->Matches(ScreenPixels(), 1)) {
        // The new size needs a new target, which would lose the last frame.
        show(picture->Read());
        passes->framePending = false;
    }
    const RenderTarget& target = Fitted(picture, 1, RenderTarget::Depth::Without);
    Frame& frame = passes->frames[0];
    const auto showLast = [&] { show(target.Read()); };
    passes->DrawFrame(frame, showLast, true);
    passes->Compose(frame, target.Framebuffer());
    passes->framePending = true;
}

Texture Renderer::DrawToPicture() {
    passes->inRealTime = false;
    passes->framePending = false;
    const RenderTarget& picture = Fitted(passes->picture, 1, RenderTarget::Depth::Without);
    Frame& frame = passes->frames[0];
    passes->DrawFrame(frame, nullptr, true);
    passes->Compose(frame, picture.Framebuffer());
    return picture.Read();
}

Renderer::Statistics Renderer::GetStatistics() const {
    const DrawQueue& queue = passes->queue;
    return {.triangles = TrianglesIn(queue.opaque) + TrianglesIn(queue.transparent),
            .shadowTriangles = TrianglesIn(queue.shadowCasters),
            .meshDraws = queue.opaque.size() + queue.transparent.size() + queue.shadowCasters.size(),
            .meshesHeld = passes->cache.MeshCount()};
}

bool Renderer::IsSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [name](const char* driver) { return name.find(driver) != name.npos; });
}

}  // namespace ll

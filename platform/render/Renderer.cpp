#include "platform/render/Renderer.h"

#include <optional>
#include <string_view>

#include "platform/render/Camera.h"
#include "platform/render/detail/AirShader.h"
#include "platform/render/detail/EdgeFilter.h"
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

std::size_t TrianglesIn(std::span<const DrawItem> items) {
    std::size_t indices = 0;
    for (const DrawItem& item : items) indices += item.indexCount;
    return indices / 3;
}

}  // namespace

class Renderer::Passes {
public:
    /// `showLast` is called before anything is drawn into `destination`.
    void DrawFrame(GLuint destination, const std::function<void()>& showLast = nullptr) {
        handOver = showLast;
        if (const Camera* camera = Camera::Main()) {
            DrawWorld(*camera, destination);
        } else {
            HandOver();
            glBindFramebuffer(GL_FRAMEBUFFER, destination);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        HandOver();
        glBindFramebuffer(GL_FRAMEBUFFER, destination);
        glViewport(0, 0, ScreenPixels().x, ScreenPixels().y);
        if (WarmsUp()) WarmUpScreen(flat);
        flat.PaintScreen(World::Current().ScreenSize());
        cache.FreeUnused();
        if (framesOfNewLook > 0) --framesOfNewLook;
    }

    /// Frames must come evenly; a single picture must only be whole.
    bool inRealTime = false;
    /// Whether the destination holds a frame that has not been shown.
    bool framePending = false;
    GpuCache cache;
    DrawQueue queue;
    std::optional<RenderTarget> picture;

private:
    /// What the shaders are made for.
    struct Look {
        const QualityLevel* quality = nullptr;
        Atmosphere atmosphere;
        bool toneMapped = false;

        bool operator==(const Look&) const = default;
    };

    void DrawWorld(const Camera& camera, GLuint destination) {
        const QualityLevel* quality = &Quality::Current();
        const Atmosphere& atmosphere = Environment::Current();
        FollowLook({quality, atmosphere, camera.postProcessing});
        const View view(camera, atmosphere.fogEnd);
        ChooseLamps(view, quality->maxLights, lamps);
        FrameUniforms frame(lamps);
        shadows->Aim(view, atmosphere.TowardsSun(), frame);
        glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBlock, frameUniforms);
        glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);

        queue.Fill(view, Occlusion(view), shadows->Reach(), lamps, cache, inRealTime && framesOfNewLook == 0);
        shadows->Draw(queue.shadowCasters, pacer);
        HandOver();

        const int samples = camera.postProcessing ? quality->samples : 1;
        Fitted(scene, samples, RenderTarget::Depth::With).Bind();
        if (WarmsUp()) WarmUpScene(view, cache, *surfaces, flat, outlines);
        DrawScene(view, atmosphere);

        if (samples > 1) {
            // Samples can be resolved only into their own format, which the window's need not be.
            scene->CopyTo(Fitted(resolved, 1, RenderTarget::Depth::Without).Framebuffer());
            resolved->CopyTo(destination);
        } else if (camera.postProcessing && quality->filtersEdges) {
            glBindFramebuffer(GL_FRAMEBUFFER, destination);
            edges.Draw(*scene);
        } else {
            scene->CopyTo(destination);
        }
    }

    void DrawScene(const View& view, const Atmosphere& atmosphere) {
        DrawState{}.Apply();
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        surfaces->Draw(view, queue.opaque, pacer);
        sky->Draw(view);
        surfaces->DrawDecals(view, queue.opaque);
        flat.PaintWorld(view);
        surfaces->Draw(view, queue.transparent, pacer);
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
    GlBuffer frameUniforms;
    std::vector<Lamp> lamps;
    std::optional<RenderTarget> scene;
    std::optional<RenderTarget> resolved;
    std::optional<ShadowMap> shadows;
    std::optional<SurfacePass> surfaces;
    std::optional<SkyPass> sky;
    FlatPass flat{cache};
    SpritePass sprites{flat};
    OutlinePass outlines{cache};
    EdgeFilter edges;
    FlushPacer pacer{IsSoftware()};
};

Renderer::Renderer() : passes(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

void Renderer::DrawToWindow(const std::function<void()>& show) {
    passes->inRealTime = true;
    passes->DrawFrame(0, show);
    passes->framePending = true;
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
    passes->DrawFrame(target.Framebuffer(), [&] { show(target.Read()); });
    passes->framePending = true;
}

Texture Renderer::DrawToPicture() {
    passes->inRealTime = false;
    passes->framePending = false;
    const RenderTarget& picture = Fitted(passes->picture, 1, RenderTarget::Depth::Without);
    passes->DrawFrame(picture.Framebuffer());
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

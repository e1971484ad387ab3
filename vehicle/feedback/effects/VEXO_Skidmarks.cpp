/*
 * Keeps skid marks as sections in a ring and draws them all as one mesh. Adding a mark returns its
 * number, which the caller hands back as `lastIndex` to join the next section to it. After a
 * change the whole mesh is rebuilt late in the frame, on a worker where threads are supported and
 * on the spot where not. While a worker builds, no second build starts, and marks added meanwhile
 * wait for the next one.
 */
#include "vehicle/feedback/effects/VEXO_Skidmarks.h"

#include "platform/core/Object.h"
#include "platform/core/Task.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/core/VEXO_SceneManager.h"

namespace ll {
namespace {

constexpr float kZeroSquared = 1e-10f;
/// Sections this far apart, m, are a car that was moved and not a slide.
constexpr float kLongestQuad = 10;
/// The mesh's origin moves in steps of this many metres, so that its floats stay fine far down the road.
constexpr double kOriginStep = 4096;

bool IsBlank(const Point& position, const Vec3& normal) {
    return LengthSquared(position.ToVec3()) < kZeroSquared || LengthSquared(normal) < kZeroSquared;
}

void SetEdges(MarkSection& section, const Vec3& left, float width) {
    section.tangent = {left, 1};
    section.posl = section.pos + left * (width / 2);
    section.posr = section.pos - left * (width / 2);
}

}  // namespace

/// One build of the mesh. It touches nothing but itself and the ring it is given, so it can run on a worker.
struct VEXO_Skidmarks::Drawing {
    Point origin;
    Mesh mesh;

    void Build(std::span<const MarkSection> ring, int added, const std::stop_token& token) {
        // With nothing added there is no newest section, and the index below would be negative.
        if (added == 0) return;
        const auto capacity = static_cast<int>(ring.size());
        // An x of 5000 m snaps to 4096, and one of 7000 m to 8192.
        const auto snapped = [](double metres) { return std::round(metres / kOriginStep) * kOriginStep; };
        const Point& newest = ring[(added - 1) % capacity].pos;
        origin = {snapped(newest.x), snapped(newest.y), snapped(newest.z)};

        // Until the ring has filled once, only its first `added` entries have been written.
        for (const MarkSection& section : ring.first(std::min(added, capacity))) {
            if (token.stop_requested()) return;
            // A link to an overwritten section would join unrelated marks. With a capacity of 100
            // and 250 added, the ring holds 150 to 249, and links to 150 or lower are dropped.
            if (section.lastIndex == kNoMark || section.lastIndex <= added - capacity) continue;
            const MarkSection& previous = ring[section.lastIndex % capacity];
            const bool drawable =
                !IsBlank(previous.pos, previous.normal) && Distance(section.pos, previous.pos) < kLongestQuad;
            if (drawable) AddQuad(previous, section);
        }
    }

    void AddQuad(const MarkSection& from, const MarkSection& to) {
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        // Corners 0 and 1 are the left and right of the earlier section, 2 and 3 those of the
        // later, which is the order the two AddEdges calls append them in.
        mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 1, first + 2, first + 3, first + 1});
        AddEdges(from, 0);
        AddEdges(to, 1);
    }

    void AddEdges(const MarkSection& section, float along) {
        mesh.positions.insert(mesh.positions.end(), {section.posl - origin, section.posr - origin});
        mesh.normals.insert(mesh.normals.end(), 2, section.normal);
        mesh.colors.insert(mesh.colors.end(), 2, kBlack.WithAlpha(section.intensity));
        mesh.uvs.insert(mesh.uvs.end(), {Vec2(0, along), Vec2(1, along)});
    }
};

int VEXO_Skidmarks::AddSkidMark(const Point& position, const Vec3& normal, float intensity, float width,
                                int lastIndex) {
    if (intensity < 0 || IsBlank(position, normal) || skidmarks.empty()) return kNoMark;
    // A point too near the last one adds no section; the caller gets the same number back and the
    // trail goes on from there.
    if (lastIndex > 0 && LengthSquared(position - SectionAt(lastIndex).pos) < minDistance) return lastIndex;

    MarkSection& section = SectionAt(numMarks) = {.pos = position + normal * groundOffset,
                                                  .normal = normal,
                                                  .intensity = std::min(intensity, 1.0f),
                                                  .lastIndex = std::max(lastIndex, kNoMark)};
    if (section.lastIndex != kNoMark) {
        MarkSection& previous = SectionAt(lastIndex);
        const Vec3 left = Normalized(Cross(section.pos - previous.pos, normal));
        SetEdges(section, left, width);
        // A trail's first section learns its direction only now.
        if (previous.lastIndex == kNoMark) SetEdges(previous, left, width);
    }
    updated = true;
    return numMarks++;
}

void VEXO_Skidmarks::Clean() {
    // Only the count is reset. A build with a count of zero leaves the mesh empty, which is what
    // clears the road.
    numMarks = 0;
    updated = true;
}

void VEXO_Skidmarks::OnCreate() {
    Owner().SetPosition({});
    skidmarks.assign(std::max(maxMarks, 0), {});
    meshFilter = Owner().Get<MeshRenderer>();
    updated = asyncDrawing = false;
}

void VEXO_Skidmarks::OnLateFrame() {
    if (!updated || asyncDrawing) return;
    // Cleared before the ring is copied, so a mark added during a worker's build sets it again and
    // leads to another build.
    updated = false;
    VEXO_SceneManager::MultithreadingSupported() ? Draw() : DrawRaw();
}

void VEXO_Skidmarks::Draw() {
    // Not a routine, which would end with the object's deactivation and leave `asyncDrawing` set for good.
    asyncDrawing = true;
    const auto drawing = std::make_shared<Drawing>();
    const std::stop_token token = cancellationTokenSource.get_token();
    // The job gets its own copy of the ring and the count, since new marks may be written while it
    // runs.
    DispatchToWorker([drawing, token, ring = skidmarks, added = numMarks] { drawing->Build(ring, added, token); },
                     [this, drawing, token] {
                         // This test comes before any use of `this`; a stop token shares its state
                         // with the source and can still be read after the source is gone.
                         if (token.stop_requested()) return;
                         Show(*drawing);
                         asyncDrawing = false;
                     });
}

void VEXO_Skidmarks::DrawRaw() {
    Drawing drawing;
    // An empty token never asks for a stop, so this build runs to its end.
    drawing.Build(skidmarks, numMarks, {});
    Show(drawing);
}

void VEXO_Skidmarks::Show(Drawing& drawing) {
    if (!meshFilter) return;
    // The vertices are relative to the build's origin, so the object's position and the mesh have
    // to change together.
    Owner().SetPosition(drawing.origin);
    meshFilter->OwnMesh() = std::move(drawing.mesh);
}

}  // namespace ll

#pragma once

#include <stop_token>
#include <vector>

#include "platform/math/Vector.h"
#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

class MeshRenderer;

/// One cut across a tyre mark.
struct MarkSection {
    Point pos;  ///< raised off the ground
    Vec3 normal;
    Vec4 tangent;  ///< to the mark's left; w is 1
    Point posl;
    Point posr;
    float intensity = 0;  ///< 0..1
    int lastIndex = 0;    ///< the section before it in its trail; -1 for none
};

/// The tyre marks on one kind of ground: a ring of sections, of which the linked ones become the quads of one mesh.
class VEXO_Skidmarks : public VEXO_GenericComponent {
public:
    static constexpr int kNoMark = -1;

    int maxMarks = 1024;
    float groundOffset = 0.02f;  ///< m
    float minDistance = 0.04f;   ///< between sections, squared: m2
    int numMarks = 0;            ///< added since the last clean; index k lives in slot k % maxMarks
    std::vector<MarkSection> skidmarks;
    bool updated = false;  ///< the mesh is behind
    bool asyncDrawing = false;
    Ref<MeshRenderer> meshFilter;

    /// Returns what to pass as `lastIndex` next time: the new section, `lastIndex` when that is still too close, or
    /// kNoMark when the trail ends.
    int AddSkidMark(const Point& position, const Vec3& normal, float intensity, float width, int lastIndex);
    void Clean();

    void OnCreate() override;
    void OnEnable() override { updated = false; }
    void OnDisable() override { updated = false; }
    void OnLateFrame() override;
    void OnDestroy() override { cancellationTokenSource.request_stop(); }

private:
    struct Drawing;

    MarkSection& SectionAt(int index) { return skidmarks[index % skidmarks.size()]; }
    void Draw();
    void DrawRaw();
    void Show(Drawing& drawing);

    std::stop_source cancellationTokenSource;
};

}  // namespace ll

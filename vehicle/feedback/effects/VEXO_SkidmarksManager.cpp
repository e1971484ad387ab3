/*
 * Spreads tyre marks over one mark component per entry of the ground table, whose position there
 * indexes both skidmarks and skidmarksIndexes. OnCreate fills the two lists; without a table they
 * stay empty and MarksOn answers null, so adding and cleaning do nothing.
 */
#include "vehicle/feedback/effects/VEXO_SkidmarksManager.h"

#include "vehicle/core/VEXO_GroundMaterials.h"
#include "vehicle/feedback/effects/VEXO_Skidmarks.h"

namespace ll {

int VEXO_SkidmarksManager::AddSkidMark(const Point& position, const Vec3& normal, float intensity, float width,
                                       int lastIndex, int groundIndex) {
    // Recorded before either return, so a ground that takes no marks still counts as the last one.
    // From the initial 0, two calls for ground 2 give kNoMark first and reach its component
    // second.
    const bool groundChanged = std::exchange(lastGroundIndex, groundIndex) != groundIndex;
    VEXO_Skidmarks* marks = MarksOn(groundIndex);
    if (groundChanged || !marks) return VEXO_Skidmarks::kNoMark;
    return skidmarksIndexes[groundIndex] = marks->AddSkidMark(position, normal, intensity, width, lastIndex);
}

void VEXO_SkidmarksManager::CleanSkidmarks() {
    for (int ground = 0; ground < std::ssize(skidmarks); ++ground) CleanSkidmarks(ground);
}

void VEXO_SkidmarksManager::CleanSkidmarks(int groundIndex) {
    if (VEXO_Skidmarks* marks = MarksOn(groundIndex)) marks->Clean();
}

void VEXO_SkidmarksManager::OnCreate() {
    const VEXO_GroundMaterials* table = VEXOGroundMaterials();
    if (!table) return;
    for (const auto& ground : table->frictions) {
        VEXO_Skidmarks* marks = ground.skidmark ? &ground.skidmark.Instantiate({}, {}, &Owner()) : nullptr;
        if (marks && ground.groundMaterial)
            marks->Owner().SetName(marks->Owner().Name() + "_" + ground.groundMaterial->name);
        // A null is appended too, or later grounds would shift out of step with the table.
        skidmarks.emplace_back(marks);
    }
    skidmarksIndexes.assign(skidmarks.size(), 0);
}

VEXO_Skidmarks* VEXO_SkidmarksManager::MarksOn(int groundIndex) const {
    return groundIndex >= 0 && groundIndex < std::ssize(skidmarks) ? skidmarks[groundIndex].Get() : nullptr;
}

}  // namespace ll

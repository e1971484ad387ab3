#pragma once

#include <vector>

#include "vehicle/core/VEXO_Singleton.h"

namespace ll {

class VEXO_Skidmarks;

/// Holds the scene's tyre marks, one VEXO_Skidmarks for each entry of the ground materials.
class VEXO_SkidmarksManager : public VEXO_Singleton<VEXO_SkidmarksManager> {
public:
    std::vector<Ref<VEXO_Skidmarks>> skidmarks;  ///< null for a ground that takes no marks
    std::vector<int> skidmarksIndexes;           ///< the last index handed out for each ground

    /// Returns what to pass as `lastIndex` next time. A call for another ground than the call before it, whoever made
    /// that, leaves no mark and ends the caller's trail.
    int AddSkidMark(const Point& position, const Vec3& normal, float intensity, float width, int lastIndex,
                    int groundIndex);
    void CleanSkidmarks();
    void CleanSkidmarks(int groundIndex);

    void OnCreate() override;

private:
    VEXO_Skidmarks* MarksOn(int groundIndex) const;

    int lastGroundIndex = 0;
};

}  // namespace ll

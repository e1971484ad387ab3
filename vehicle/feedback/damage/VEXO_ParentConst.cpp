#include "vehicle/feedback/damage/VEXO_ParentConst.h"

#include "platform/core/Object.h"

namespace ll {

ParentConstraint& VEXO_ParentConst::GetParentConstraint() {
    if (!parentConstraint) parentConstraint = Owner().Get<ParentConstraint>();
    if (!parentConstraint) parentConstraint = Owner().Add<ParentConstraint>();
    return *parentConstraint;
}

void VEXO_ParentConst::Restore() {
    while (!Owner().Children().empty()) Owner().Children().front()->SetParent(Owner().Parent());
    Owner().Destroy();
}

}  // namespace ll

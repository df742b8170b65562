/*
 * Keeps the enabled shots in a list, picks the one that should lead and works out its viewpoint.
 * The caller passes in the shot it is using, as no current leader is stored here.
 */
#include "engine/world/camera/VirtualCamera.h"

#include "engine/base/Immortal.h"

namespace engine {
namespace {

std::vector<VirtualCamera*>& Enabled() {
    return Immortal<std::vector<VirtualCamera*>>();
}

}  // namespace

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.Field("priority", &VirtualCamera::priority);
    type.Field("fieldOfView", &VirtualCamera::fieldOfView).Min(1).Max(120);
    type.Field("lookAt", &VirtualCamera::lookAt);
}

VirtualCamera* VirtualCamera::Leading(VirtualCamera* current) {
    VirtualCamera* leader = current && current->IsActiveAndEnabled() ? current : nullptr;
    for (VirtualCamera* shot : Enabled()) {
        // Strictly greater, so that a tie does not replace the leader: priorities 1, 3, 3 without
        // a current shot give the second.
        if (!leader || shot->priority > leader->priority) leader = shot;
    }
    return leader;
}

Viewpoint VirtualCamera::GetViewpoint() const {
    const Vec3 position = Owner().WorldPosition();
    // The direction is worked out anew at each call, so the shot keeps facing a target that moves.
    return {position, lookAt ? LookRotation(lookAt->WorldPosition() - position) : Owner().WorldRotation(), fieldOfView};
}

void VirtualCamera::OnEnable() {
    Enabled().push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Enabled(), this);
}

}  // namespace engine

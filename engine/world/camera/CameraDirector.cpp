/*
 * Follows the leading virtual camera with the real one on the same object. A change of leader
 * stores the camera's present viewpoint and starts a countdown; until that ends, each late frame
 * mixes the stored viewpoint with the leader's current one, so a shot that moves is still met at
 * the end.
 */
#include "engine/world/camera/CameraDirector.h"

#include <algorithm>
#include <glm/ext/quaternion_common.hpp>

#include "engine/world/camera/Camera.h"
#include "engine/world/camera/VirtualCamera.h"

namespace engine {

void CameraBlendSettings::Describe(Type<CameraBlendSettings>& type) {
    type.Field("seconds", &CameraBlendSettings::seconds).Min(0);
    type.Field("curve", &CameraBlendSettings::curve);
}

void CameraDirector::Describe(Type<CameraDirector>& type) {
    type.Field("blend", &CameraDirector::blend).Required();
}

void CameraDirector::OnLateFrame() {
    VirtualCamera* leader = VirtualCamera::Leading(_shot.Get());
    if (!leader) return;

    auto& camera = Owner().Require<Camera>();
    if (_shot != leader) {
        // Starting from where the camera is keeps it from jumping when one blend interrupts another.
        _from = camera.GetViewpoint();
        // Without an earlier shot there is nothing to blend from, so it cuts.
        _secondsLeft = _shot ? blend->seconds : 0;
        _shot = leader;
    }
    _secondsLeft = std::max(0.0f, _secondsLeft - Time::Delta());

    const Viewpoint to = leader->GetViewpoint();
    // With 0.2 of 0.8 seconds left the curve is read at 0.75. A cut has no time left and skips the
    // division.
    const float share = _secondsLeft > 0 ? blend->curve.Evaluate(1 - _secondsLeft / blend->seconds) : 1;
    camera.SetViewpoint({glm::mix(_from.position, to.position, share), glm::slerp(_from.rotation, to.rotation, share),
                         glm::mix(_from.fieldOfView, to.fieldOfView, share)});
}

}  // namespace engine

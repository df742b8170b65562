/*
 * Keeps a notice matched to whether Settings can be written.
 */
#include "game/UI/SaveFailureNotice.h"

#include "engine/store/Settings.h"

using engine::Settings;

void SaveFailureNotice::Describe(engine::Type<SaveFailureNotice>& type) {
    type.Field("_notice", &SaveFailureNotice::_notice).Required();
}

void SaveFailureNotice::OnEnable() {
    Listen(Settings::WritableChanged, &SaveFailureNotice::OnWritableChanged);
    // The event reports changes, so the present state is applied by hand.
    OnWritableChanged(Settings::IsWritable());
}

#pragma once

#include "engine/scene/Behaviour.h"

/// Shows its notice for as long as progress cannot be written to the disk.
class SaveFailureNotice final : public engine::Behaviour {
public:
    static void Describe(engine::Type<SaveFailureNotice>& type);

private:
    void OnEnable() override;
    void OnWritableChanged(bool isWritable) { _notice->SetActive(!isWritable); }

    engine::Ref<engine::Object> _notice;
};

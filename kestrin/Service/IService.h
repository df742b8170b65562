#pragma once

#include "engine/base/Ref.h"

namespace Kestrin {

/// A long-lived helper of which `ServiceProvider` keeps one.
class IService : public engine::Tracked {
public:
    /// Runs once, when the provider creates the service.
    virtual void Preprocess() = 0;
    /// Runs when the service is removed or the provider shuts down.
    virtual void Postprocess() = 0;
    /// Lower ones shut down first.
    virtual int Priority() const { return 0; }
};

}  // namespace Kestrin

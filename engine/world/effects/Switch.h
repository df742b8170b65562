#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Keeps one child of its object switched on and the others off, so that a clip can pick a face or a frame by number.
class Switch final : public Component {
public:
    static void Describe(Type<Switch>& type);

    int Shown() const { return _shown; }
    /// A number that no child has switches them all off.
    void SetShown(int child);

private:
    void OnCreate() override { Apply(); }
    void Apply() const;

    int _shown = 0;
};

}  // namespace engine

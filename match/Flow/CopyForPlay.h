#pragma once

#include <memory>

#include "engine/data/Asset.h"

/// A clone that a match may change, named so that logs tell it from the authored asset.
template <class T>
std::shared_ptr<T> CopyForPlay(const T& asset) {
    std::shared_ptr<T> copy = engine::Clone(asset);
    copy->SetName(asset.Name() + "_Clone");
    return copy;
}

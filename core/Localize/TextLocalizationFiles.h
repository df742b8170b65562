#pragma once

#include <memory>
#include <vector>

#include "engine/data/Asset.h"

namespace Localize {

/// The tables of translations, in the order they are read.
class TextLocalizationFiles final : public engine::Asset {
public:
    std::vector<std::shared_ptr<engine::TextAsset>> files;

    static void Describe(engine::Type<TextLocalizationFiles>& type) {
        type.Field("files", &TextLocalizationFiles::files);
    }
};

}  // namespace Localize

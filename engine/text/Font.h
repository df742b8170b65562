#pragma once

#include <string>
#include <vector>

#include "engine/data/Asset.h"

namespace engine {

class Typeface;

/// Font files that stand in for one another: a character is drawn with the first that has it.
class Font final : public Asset {
public:
    struct Face {
        std::string file;
        /// Evens out files whose letters are of different heights.
        float scale = 1;
        /// From one baseline to the next, in ems.
        float lineHeight = 1.2f;
        const Typeface* typeface = nullptr;

        static void Describe(Type<Face>& type);
    };

    static void Describe(Type<Font>& type);

    /// The first face when none has the character.
    const Face& FaceFor(char32_t character) const;

private:
    void OnLoaded() override;

    std::vector<Face> _faces;
};

}  // namespace engine

#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {
namespace {

struct Ratio {
    int width, height;
};
constexpr Ratio kNarrowest{4, 3};
// Displays sold as 21:9 are a little wider than that, up to 12:5.
constexpr Ratio kWidest{12, 5};

struct Picture {
    glm::ivec2 size{1920, 1080};
    glm::ivec2 origin{0, 0};
};
Picture picture;

}  // namespace

float Screen::Width() {
    return kHeight * static_cast<float>(picture.size.x) / static_cast<float>(picture.size.y);
}

float Screen::Aspect() {
    return Width() / kHeight;
}

glm::ivec2 Screen::PixelSize() {
    return picture.size;
}

glm::ivec2 Screen::PixelOrigin() {
    return picture.origin;
}

float Screen::PixelsPerUnit() {
    return static_cast<float>(picture.size.y) / kHeight;
}

Vec2 Screen::FromWindowPixel(Vec2 pixel) {
    return (pixel - Vec2(picture.origin)) / PixelsPerUnit();
}

void Screen::SetPixelSize(int width, int height) {
    // A minimised window has no size; the picture keeps its last one.
    if (width <= 1 || height <= 1) return;
    picture.size = {std::min(width, height * kWidest.width / kWidest.height),
                    std::min(height, width * kNarrowest.height / kNarrowest.width)};
    picture.origin = (glm::ivec2(width, height) - picture.size) / 2;
}

}  // namespace engine

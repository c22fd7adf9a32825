// A rendered picture: 32-bit pixels, blue, green, red and straight alpha in
// memory order, top row first.
#pragma once

#include <cstdint>
#include <vector>

#include "shown_text.h"

namespace qxhost {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB
    std::vector<ShownText> texts;       // of a picture of windows: what they show

    Image() = default;
    Image(int w, int h, std::uint32_t fill = 0) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
};

}  // namespace qxhost

// A PNG file read back through the platform's image decoder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::test {

struct PngFile {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, top row first
};

// False when the file is missing or does not decode.
bool read_png(const std::wstring& path, PngFile* out);

}  // namespace qx::test

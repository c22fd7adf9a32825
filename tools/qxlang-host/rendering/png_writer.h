// PNG files through the platform's image encoder (Windows Imaging Component).
#pragma once

#include <string>

#include "image.h"

namespace qxhost {

// Needs COM initialised on the calling thread. Throws HostError.
void write_png(const Image& image, const std::wstring& path);

}  // namespace qxhost

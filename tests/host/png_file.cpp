/*
 * Decodes the first frame of a PNG file through the Windows Imaging Component into 32-bit pixels.
 * Each step needs the interface that the one before it produced, so the first failure ends the
 * read.
 */
#include "png_file.h"

#include <windows.h>
#include <wincodec.h>

namespace qx::test {
namespace {

// Releases its interface on every way out of the function, and skips one that was never obtained.
template <typename T>
struct Com {
    T* p = nullptr;
    ~Com() {
        if (p) p->Release();
    }
};

}  // namespace

bool read_png(const std::wstring& path, PngFile* out) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Com<IWICImagingFactory> factory;
    Com<IWICBitmapDecoder> decoder;
    Com<IWICBitmapFrameDecode> frame;
    Com<IWICFormatConverter> converter;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                reinterpret_cast<void**>(&factory.p))) ||
        FAILED(factory.p->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                    WICDecodeMetadataCacheOnDemand, &decoder.p)))
        return false;
    GUID container{};
    UINT width = 0, height = 0;
    // The factory opens other image formats too, so the container is checked and a renamed BMP is
    // refused.
    if (FAILED(decoder.p->GetContainerFormat(&container)) || container != GUID_ContainerFormatPng ||
        FAILED(decoder.p->GetFrame(0, &frame.p)) || FAILED(frame.p->GetSize(&width, &height)) ||
        FAILED(factory.p->CreateFormatConverter(&converter.p)) ||
        FAILED(converter.p->Initialize(frame.p, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                       WICBitmapPaletteTypeCustom)))
        return false;
    out->width = int(width);
    out->height = int(height);
    out->pixels.assign(std::size_t(width) * height, 0);
    // Rows are packed without padding: 3 by 2 pixels take a stride of 12 and 24 bytes in all.
    return SUCCEEDED(converter.p->CopyPixels(nullptr, width * 4, width * height * 4,
                                             reinterpret_cast<BYTE*>(out->pixels.data())));
}

}  // namespace qx::test

/*
 * Encodes an image held in memory as a one-frame PNG file through a chain of WIC objects: factory,
 * stream, encoder, frame. Each call's result goes through check, which turns a failure into a
 * HostError naming the step and the path. The COM references are released on return and on a throw
 * alike.
 */
#include "png_writer.h"

#include <windows.h>
#include <wincodec.h>

#include "host_error.h"
#include "text.h"

namespace qxhost {
namespace {

// Owns one COM reference and releases it at scope end. Locals are destroyed in reverse order, so
// the frame goes before the encoder, and the encoder before the stream and factory.
template <typename T>
struct ComPtr {
    T* p = nullptr;
    ~ComPtr() {
        if (p != nullptr) p->Release();
    }
    // Hands the slot to a creating call, which overwrites it without a release; use it only while
    // the pointer is null.
    T** out() { return &p; }
    T* operator->() const { return p; }
};

void check(HRESULT result, const char* step, const std::wstring& path) {
    if (FAILED(result))
        throw HostError("cannot write " + utf8(path) + " (" + step + ": " + system_message(static_cast<DWORD>(result)) + ")");
}

}  // namespace

void write_png(const Image& image, const std::wstring& path) {
    ComPtr<IWICImagingFactory> factory;
    check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                           reinterpret_cast<void**>(factory.out())),
          "imaging factory", path);
    ComPtr<IWICStream> stream;
    check(factory->CreateStream(stream.out()), "stream", path);
    check(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE), "file", path);
    ComPtr<IWICBitmapEncoder> encoder;
    check(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.out()), "encoder", path);
    check(encoder->Initialize(stream.p, WICBitmapEncoderNoCache), "encoder", path);
    ComPtr<IWICBitmapFrameEncode> frame;
    check(encoder->CreateNewFrame(frame.out(), nullptr), "frame", path);
    check(frame->Initialize(nullptr), "frame", path);
    check(frame->SetSize(static_cast<UINT>(image.width), static_cast<UINT>(image.height)), "size", path);
    // SetPixelFormat writes back the format the encoder will really take, so the variable is
    // compared again after the call. Another format would misread the pixels.
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
    check(frame->SetPixelFormat(&format), "pixel format", path);
    if (format != GUID_WICPixelFormat32bppBGRA) throw HostError("the PNG encoder refuses 32-bit BGRA pixels");
    // Four bytes a pixel and no row padding: a 32 × 32 image has a stride of 128 and a buffer of
    // 4096 bytes.
    UINT stride = static_cast<UINT>(image.width) * 4;
    auto* data = reinterpret_cast<BYTE*>(const_cast<std::uint32_t*>(image.pixels.data()));
    check(frame->WritePixels(static_cast<UINT>(image.height), stride, stride * static_cast<UINT>(image.height), data),
          "pixels", path);
    // The frame must be committed before the encoder, whose commit finishes the file.
    check(frame->Commit(), "commit", path);
    check(encoder->Commit(), "commit", path);
}

}  // namespace qxhost

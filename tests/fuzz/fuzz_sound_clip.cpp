// The sound clips: whatever a file holds, the header check takes it only with samples inside
// the file, in the ranges played; its samples decode the same however they are asked for; and
// the audio library converts what is taken, piece by piece, once or looping, without a large
// allocation (libFuzzer's malloc limit) or a crash.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "fuzz/memory_file.h"
#include "platform/wav_decoder.h"
#include "platform/wav_header.h"
#include "sdl/clip_stream.h"

using namespace vesk;
using vesk::fuzz::Require;

namespace {

constexpr size_t kReadBytes = 16384;  // of converted sound, a tenth of a second

std::vector<uint8_t> DecodeAll(const uint8_t* data, const WavHeader& h, size_t piece) {
    WavDecoder decoder(data, h);
    std::vector<uint8_t> out(static_cast<size_t>(h.Frames) * decoder.FrameBytes() +
                             piece * decoder.FrameBytes());
    size_t frames = 0;
    while (const size_t n = decoder.Decode(&out[frames * decoder.FrameBytes()], piece)) {
        frames += n;
        Require(frames <= h.Frames, "more frames than the header counts");
    }
    Require(decoder.AtEnd(), "decoding stopped before the end");
    out.resize(frames * decoder.FrameBytes());
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<WavHeader> h = ReadWavHeader(data, size);
    if (!h) return 0;
    Require(h->DataOffset + h->DataBytes <= size, "samples outside the file");
    Require(h->Frames > 0 && h->Channels >= MinClipChannels && h->Channels <= MaxClipChannels &&
                h->Rate >= MinClipRate && h->Rate <= MaxClipRate,
            "a clip outside the ranges played");
    const size_t piece = 1 + data[size - 1] % 500;
    const std::vector<uint8_t> samples = DecodeAll(data, *h, 4096);
    Require(DecodeAll(data, *h, piece) == samples, "samples depend on how they are asked for");

    SDL_AudioSpec device{};
    device.freq = 44100;
    device.format = AUDIO_S16SYS;
    device.channels = 2;
    const std::vector<uint8_t> clip(data, data + size);
    std::vector<uint8_t> out(kReadBytes);
    for (const bool loop : {false, true}) {
        std::unique_ptr<ClipStream> stream = ClipStream::Open(clip, device, loop);
        Require(stream != nullptr, "a clip taken cannot be converted");
        for (size_t read = 0; read < 8 * kReadBytes && !stream->Ended();) {
            const size_t n = stream->Read(out.data(), out.size());
            Require(n == out.size() || stream->Ended(), "a short read before the end");
            // Only a clip that gives no sample at all (a damaged first block) ends looping.
            Require(!loop || !stream->Ended() || samples.empty(), "a looping clip ended");
            read += n;
        }
    }
    return 0;
}

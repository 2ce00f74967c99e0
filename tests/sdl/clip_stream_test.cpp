// The sound player's decoding and converting against SDL's own WAV reader and converter: the
// same samples for every encoding, the same converted sound, read in device-sized pieces, as the
// whole clip converted at once (what the player did before), and no large allocation in SDL for
// any clip, the crafted ones that crashed or froze the game among them.
#include "sdl/clip_stream.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <tuple>
#include <vector>

#include "platform/wav_decoder.h"
#include "platform/wav_header.h"
#include "support/sdl_allocations.h"
#include "support/wav_bytes.h"

namespace vesk {
namespace {

using namespace testing;

class SdlAllocationsCounted : public ::testing::Environment {
  public:
    void SetUp() override { ASSERT_TRUE(CountSdlAllocations()); }
};
const auto* const kCounting = ::testing::AddGlobalTestEnvironment(new SdlAllocationsCounted);

// SDL's reader: the decoded samples and their format, or nothing.
std::optional<std::vector<uint8_t>> SdlDecoded(const std::vector<uint8_t>& file,
                                               SDL_AudioFormat* format = nullptr) {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (SDL_LoadWAV_RW(source, 1, &spec, &data, &length) == nullptr) return std::nullopt;
    std::vector<uint8_t> samples(data, data + length);
    SDL_FreeWAV(data);
    if (format) *format = spec.format;
    return samples;
}

std::vector<uint8_t> OurDecoded(const std::vector<uint8_t>& file, SampleForm* form = nullptr) {
    const std::optional<WavHeader> h = ReadWavHeader(file.data(), file.size());
    if (!h) return {};
    WavDecoder decoder(file.data(), *h);
    if (form) *form = decoder.Form();
    std::vector<uint8_t> out(h->Frames * decoder.FrameBytes());
    size_t frames = 0;
    while (const size_t n = decoder.Decode(&out[frames * decoder.FrameBytes()], 7)) frames += n;
    out.resize(frames * decoder.FrameBytes());
    return out;
}

std::vector<uint8_t> RandomBytes(size_t count, std::mt19937& rng) {
    std::vector<uint8_t> bytes(count);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(rng());
    return bytes;
}

// `blocks` random MS ADPCM blocks, each naming one of the file's `pairs` predictors.
std::vector<uint8_t> MsAdpcmBlocks(int channels, size_t blockBytes, int blocks, int pairs,
                                   std::mt19937& rng) {
    std::vector<uint8_t> data;
    for (int b = 0; b < blocks; ++b) {
        std::vector<uint8_t> block = RandomBytes(blockBytes, rng);
        for (int c = 0; c < channels; ++c) block[c] = static_cast<uint8_t>(rng() % pairs);
        data.insert(data.end(), block.begin(), block.end());
    }
    return data;
}

TEST(ClipDecodingTest, EveryEncodingDecodesAsSdlsOwnReaderDecodesIt) {
    std::mt19937 rng(24);
    std::vector<uint8_t> allCodes(256);
    for (int i = 0; i < 256; ++i) allCodes[i] = static_cast<uint8_t>(i);
    struct Case {
        const char* name;
        WavLayout layout;
    };
    const auto ima = [&](uint16_t channels, uint16_t align, uint16_t frames, size_t bytes) {
        return WavLayout{.Tag = kWavImaAdpcm,
                         .Channels = channels,
                         .Bits = 4,
                         .BlockAlign = align,
                         .FormatTail = ImaAdpcmTail(frames),
                         .Samples = RandomBytes(bytes, rng)};
    };
    const Case cases[] = {
        {"8-bit", {.Bits = 8, .Samples = RandomBytes(301, rng)}},
        {"16-bit stereo", {.Channels = 2, .Samples = RandomBytes(402, rng)}},
        {"24-bit", {.Channels = 3, .Bits = 24, .Samples = RandomBytes(905, rng)}},
        {"32-bit", {.Bits = 32, .Samples = RandomBytes(402, rng)}},
        {"float", {.Tag = kWavFloat, .Bits = 32, .Samples = RandomBytes(400, rng)}},
        {"A-law, every code", {.Tag = kWavALaw, .Bits = 8, .Samples = allCodes}},
        {"mu-law, every code", {.Tag = kWavMuLaw, .Bits = 8, .Samples = allCodes}},
        {"MS ADPCM mono",
         {.Tag = kWavMsAdpcm,
          .Bits = 4,
          .BlockAlign = 256,
          .FormatTail = MsAdpcmTail(0, 7),
          .Samples = MsAdpcmBlocks(1, 256, 5, 7, rng)}},
        {"MS ADPCM stereo, pairs of its own, a cut last block",
         {.Tag = kWavMsAdpcm,
          .Channels = 2,
          .Bits = 4,
          .BlockAlign = 512,
          .FormatTail = MsAdpcmTail(400, 12),
          .Samples =
              [&] {
                  std::vector<uint8_t> d = MsAdpcmBlocks(2, 512, 4, 12, rng);
                  d.resize(d.size() - 100);
                  return d;
              }()}},
        {"IMA ADPCM mono, packed blocks", ima(1, 256, 0, 256 * 5)},
        {"IMA ADPCM mono, a shorter last group", ima(1, 256, 400, 256 * 3 + 17)},
        {"IMA ADPCM stereo", ima(2, 512, 505, 512 * 4)},
        {"IMA ADPCM, 6 channels", ima(6, 1008, 0, 1008 * 2)},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> file = WavBytes(c.layout);
        SDL_AudioFormat sdlFormat = 0;
        const std::optional<std::vector<uint8_t>> theirs = SdlDecoded(file, &sdlFormat);
        ASSERT_TRUE(theirs) << c.name << ": " << SDL_GetError();
        SampleForm form{};
        const std::vector<uint8_t> ours = OurDecoded(file, &form);
        EXPECT_EQ(SdlSampleFormat(form), sdlFormat) << c.name;
        EXPECT_EQ(ours.size(), theirs->size()) << c.name;
        EXPECT_TRUE(ours == *theirs) << c.name;
    }
}

// The whole clip converted at once, as the player did before: SDL's reader, then its stream.
std::vector<uint8_t> ConvertedWhole(const std::vector<uint8_t>& file, const SDL_AudioSpec& to) {
    SDL_AudioSpec wav{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (SDL_LoadWAV_RW(source, 1, &wav, &data, &length) == nullptr) return {};
    SDL_AudioStream* stream =
        SDL_NewAudioStream(wav.format, wav.channels, wav.freq, to.format, to.channels, to.freq);
    std::vector<uint8_t> out;
    if (stream && SDL_AudioStreamPut(stream, data, static_cast<int>(length)) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        out.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
        out.resize(static_cast<size_t>(
            SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()))));
    }
    SDL_FreeAudioStream(stream);
    SDL_FreeWAV(data);
    return out;
}

SDL_AudioSpec Device(int rate, SDL_AudioFormat format = AUDIO_S16SYS, Uint8 channels = 2) {
    SDL_AudioSpec spec{};
    spec.freq = rate;
    spec.format = format;
    spec.channels = channels;
    return spec;
}

// Everything the stream gives, asked for `request` bytes at a time, up to `limit` bytes.
std::vector<uint8_t> ReadStream(ClipStream& stream, size_t request, size_t limit = 1 << 26) {
    std::vector<uint8_t> out;
    std::vector<uint8_t> buffer(request);
    while (!stream.Ended() && out.size() < limit) {
        const size_t n = stream.Read(buffer.data(), request);
        out.insert(out.end(), buffer.begin(), buffer.begin() + n);
    }
    return out;
}

// The largest difference between two runs of samples of the same format (in steps of 16 bits,
// or in units of 1/32768 for floating point).
double LargestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                         SDL_AudioFormat format) {
    const size_t size = SDL_AUDIO_BITSIZE(format) / 8;
    double largest = 0;
    for (size_t i = 0; i + size <= std::min(a.size(), b.size()); i += size) {  // the shorter
        double x = 0, y = 0;
        if (format == AUDIO_F32SYS) {
            float fx, fy;
            std::memcpy(&fx, &a[i], 4);
            std::memcpy(&fy, &b[i], 4);
            x = fx * 32768.0, y = fy * 32768.0;
        } else {
            int16_t sx, sy;
            std::memcpy(&sx, &a[i], 2);
            std::memcpy(&sy, &b[i], 2);
            x = sx, y = sy;
        }
        largest = std::max(largest, std::abs(x - y));
    }
    return largest;
}

// A second of a 200 Hz tone, in 16-bit samples.
std::vector<uint8_t> Tone(uint32_t rate, uint16_t channels, uint32_t frames = 0) {
    std::vector<uint8_t> samples;
    for (uint32_t i = 0; i < (frames ? frames : rate) * channels; ++i) {
        const double t = static_cast<double>(i / channels) / rate;
        PutLe(samples, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(1256.6 * t))), 2);
    }
    return samples;
}

TEST(ClipStreamTest, PiecesSoundAsTheWholeClipConvertedAtOnceAndNothingIsLost) {
    // Converted whole, SDL's stream keeps back the clip's last few hundred frames and never
    // gives them out; the pieces give the whole clip. Where the device's rate is a whole
    // multiple of the clip's (or the same), the samples are those of the whole clip converted
    // at once, to the last step; otherwise the pieces start a fraction of a device frame apart
    // from the converter's own timing once, after the first piece, and a sample differs from it
    // by at most what the tone moves in a device frame.
    const struct {
        uint32_t rate;
        uint16_t channels;
        SDL_AudioSpec device;
        double tolerance;
    } cases[] = {
        {22050, 1, Device(44100), 1},  // the game's own Win.wav on the usual device
        {44100, 1, Device(44100), 1},  // the move sounds
        {11025, 2, Device(44100), 1},         {22050, 1, Device(48000), 300},
        {44100, 2, Device(48000), 300},       {8000, 1, Device(44100, AUDIO_F32SYS, 1), 300},
        {96000, 2, Device(44100), 300},       {48000, 6, Device(44100), 300},
        {MinClipRate, 1, Device(44100), 300},
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t> file =
            WavBytes({.Channels = c.channels, .Rate = c.rate, .Samples = Tone(c.rate, c.channels)});
        const std::vector<uint8_t> whole = ConvertedWhole(file, c.device);
        ASSERT_FALSE(whole.empty());
        const size_t frameBytes = SDL_AUDIO_BITSIZE(c.device.format) / 8 * c.device.channels;
        for (const size_t frames : {size_t{1024}, size_t{83}}) {  // the device's, and odd ones
            std::unique_ptr<ClipStream> stream = ClipStream::Open(file, c.device, false);
            ASSERT_TRUE(stream);
            const std::vector<uint8_t> pieces = ReadStream(*stream, frames * frameBytes);
            const auto name = ::testing::Message()
                              << c.rate << " Hz, " << c.channels << " channels to " << c.device.freq
                              << " Hz, " << frames << " frames at a time";
            EXPECT_NEAR(static_cast<double>(pieces.size() / frameBytes), c.device.freq, 2) << name;
            EXPECT_GE(pieces.size(), whole.size()) << name;
            EXPECT_LE(LargestDifference(pieces, whole, c.device.format), c.tolerance) << name;
        }
    }
}

TEST(ClipStreamTest, RatesThatShareNoFactorLoseAtMostAFrameAPiece) {
    const std::vector<uint8_t> file = WavBytes({.Rate = 44101, .Samples = Tone(44101, 1)});
    const SDL_AudioSpec device = Device(44100);
    std::unique_ptr<ClipStream> stream = ClipStream::Open(file, device, false);
    ASSERT_TRUE(stream);
    const size_t pieces =
        (44101 + ClipStream::PieceFrames(44101, 44100) - 1) / ClipStream::PieceFrames(44101, 44100);
    const size_t frames = ReadStream(*stream, 4096).size() / 4;
    EXPECT_LE(frames, size_t{44100});
    EXPECT_GE(frames + pieces, size_t{44100});
}

TEST(ClipStreamTest, ALoopingClipNeverEnds) {
    const std::vector<uint8_t> file = WavBytes({.Rate = 44100, .Samples = Tone(44100, 1, 441)});
    std::unique_ptr<ClipStream> stream = ClipStream::Open(file, Device(44100), true);
    ASSERT_TRUE(stream);
    std::vector<uint8_t> buffer(4096);
    for (int i = 0; i < 200; ++i) {  // 100 times the clip's length
        ASSERT_EQ(stream->Read(buffer.data(), buffer.size()), buffer.size());
    }
    EXPECT_FALSE(stream->Ended());
}

TEST(ClipStreamTest, CraftedClipsAreSilentOrPlayedAsFarAsTheyGoWithoutLargeAllocations) {
    const SDL_AudioSpec device = Device(44100);
    // The clips that crashed or froze the game are not played.
    for (const auto& file : {CraftedWav(kOneHertz, 16384), CraftedWav(kOneHertz, 4096),
                             WavBytes({.Rate = kOverflowingRate, .Samples = Tone(1000, 1)})}) {
        EXPECT_FALSE(ClipStream::Open(file, device, false));
    }
    // A data chunk claiming 3.75 GiB plays the samples there are, as a truthful one does.
    const std::vector<uint8_t> samples = Tone(22050, 1);
    const std::vector<uint8_t> truthful = WavBytes({.Samples = samples});
    const std::vector<uint8_t> claiming =
        WavBytes({.Samples = samples, .DataLength = kClaimedDataBytes});
    std::unique_ptr<ClipStream> stream = ClipStream::Open(claiming, device, false);
    std::unique_ptr<ClipStream> truthStream = ClipStream::Open(truthful, device, false);
    ASSERT_TRUE(stream && truthStream);
    const std::vector<uint8_t> played = ReadStream(*stream, 4096);
    EXPECT_EQ(played.size(), size_t{44100} * 4);
    EXPECT_TRUE(played == ReadStream(*truthStream, 4096));
    // Ten minutes at the lowest rate and eight channels at the highest, looping: SDL never
    // holds more than a few pieces.
    for (const auto& [rate, channels, seconds] :
         {std::tuple{MinClipRate, 1, 600}, std::tuple{MaxClipRate, 8, 2}}) {
        const std::vector<uint8_t> file =
            WavBytes({.Channels = static_cast<uint16_t>(channels),
                      .Rate = rate,
                      .Bits = 8,
                      .Samples = std::vector<uint8_t>(size_t{rate} * channels * seconds)});
        std::unique_ptr<ClipStream> looping = ClipStream::Open(file, device, true);
        ASSERT_TRUE(looping) << rate;
        largestSdlAllocation = 0;
        std::vector<uint8_t> buffer(4096);
        for (int i = 0; i < 100; ++i) looping->Read(buffer.data(), buffer.size());
        EXPECT_LT(largestSdlAllocation.load(), size_t{4} << 20) << rate << " Hz";
    }
}

}  // namespace
}  // namespace vesk

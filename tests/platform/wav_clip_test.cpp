// Which sound clips the game plays, decided from the header, and their samples decoded piece by
// piece. That the decoded samples are those the audio library's own reader gives is shown by the
// sound tests (tests/sdl).
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

#include "platform/wav_decoder.h"
#include "platform/wav_header.h"
#include "support/wav_bytes.h"

namespace vesk {
namespace {

using namespace testing;

// Casting to uint16_t wraps negative samples into two's complement: -2 becomes 0xFFFE and is
// stored as FE FF.
std::vector<uint8_t> Le16s(std::initializer_list<int> samples) {
    std::vector<uint8_t> out;
    for (const int s : samples) PutLe(out, static_cast<uint16_t>(s), 2);
    return out;
}

// The extensible form's tail naming the encoding `tag` (and frames a block for ADPCM).
std::vector<uint8_t> ExtensibleTail(uint16_t tag, uint16_t validBitsOrFrames = 16) {
    std::vector<uint8_t> tail;
    // Counts the bytes after this field: 2 for the valid bits, 4 for the speakers and 16 for the
    // encoding's identifier.
    PutLe(tail, 22, 2);
    PutLe(tail, validBitsOrFrames, 2);
    PutLe(tail, 0x4, 4);  // front centre
    PutLe(tail, tag, 2);
    const uint8_t rest[] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                            0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    tail.insert(tail.end(), std::begin(rest), std::end(rest));
    return tail;
}

std::optional<WavHeader> Header(const std::vector<uint8_t>& file) {
    return ReadWavHeader(file.data(), file.size());
}

TEST(WavHeaderTest, PlaysTheEncodingsRatesAndChannelsOfDesktopSounds) {
    // 400 bytes, not frames: as 16-bit mono they make 200 frames.
    const std::vector<uint8_t> frames400(400);
    struct Case {
        const char* name;
        WavLayout layout;
        uint64_t frames;
        WavEncoding encoding;
    };
    // MS ADPCM mono: a 100-byte block is 7 header bytes holding two samples, then 93 bytes of two
    // each, so 2 + 186 = 188 frames; 250 bytes hold two whole blocks, 199 bytes one. IMA mono: a
    // 36-byte block is 4 header bytes holding one sample, then 32 bytes of two each, so 65. The
    // 72-byte stereo block has room for 65 as well, but the format's own count of 57 is taken. 400
    // bytes of 24-bit stereo PCM are 66 frames of 6 bytes with 4 bytes left over.
    const Case cases[] = {
        {"16-bit mono", {.Samples = frames400}, 200, WavEncoding::Pcm},
        {"8-bit", {.Bits = 8, .Samples = frames400}, 400, WavEncoding::Pcm},
        {"24-bit stereo", {.Channels = 2, .Bits = 24, .Samples = frames400}, 66, WavEncoding::Pcm},
        {"32-bit", {.Bits = 32, .Samples = frames400}, 100, WavEncoding::Pcm},
        {"float", {.Tag = kWavFloat, .Bits = 32, .Samples = frames400}, 100, WavEncoding::Float},
        {"A-law", {.Tag = kWavALaw, .Bits = 8, .Samples = frames400}, 400, WavEncoding::ALaw},
        {"mu-law", {.Tag = kWavMuLaw, .Bits = 8, .Samples = frames400}, 400, WavEncoding::MuLaw},
        {"MS ADPCM, 2 blocks of 100 bytes",
         {.Tag = kWavMsAdpcm,
          .Bits = 4,
          .BlockAlign = 100,
          .FormatTail = MsAdpcmTail(0),
          .Samples = std::vector<uint8_t>(250)},
         2 * 188,
         WavEncoding::MsAdpcm},
        {"IMA ADPCM stereo, frames a block given",
         {.Tag = kWavImaAdpcm,
          .Channels = 2,
          .Bits = 4,
          .BlockAlign = 72,
          .FormatTail = ImaAdpcmTail(57),
          .Samples = std::vector<uint8_t>(144)},
         2 * 57,
         WavEncoding::ImaAdpcm},
        {"IMA ADPCM, frames a block left out",
         {.Tag = kWavImaAdpcm, .Bits = 4, .BlockAlign = 36, .Samples = std::vector<uint8_t>(36)},
         65,
         WavEncoding::ImaAdpcm},
        {"extensible PCM",
         {.Tag = kWavExtensible, .FormatTail = ExtensibleTail(kWavPcm), .Samples = frames400},
         200,
         WavEncoding::Pcm},
        {"extensible IMA ADPCM",
         {.Tag = kWavExtensible,
          .Bits = 4,
          .BlockAlign = 36,
          .FormatTail = ExtensibleTail(kWavImaAdpcm, 65),
          .Samples = std::vector<uint8_t>(36)},
         65,
         WavEncoding::ImaAdpcm},
        {"the lowest rate", {.Rate = MinClipRate, .Samples = frames400}, 200, WavEncoding::Pcm},
        {"the highest rate", {.Rate = MaxClipRate, .Samples = frames400}, 200, WavEncoding::Pcm},
        {"8 channels", {.Channels = 8, .Samples = frames400}, 25, WavEncoding::Pcm},
        {"a cut last frame left out",
         {.Samples = std::vector<uint8_t>(401)},
         200,
         WavEncoding::Pcm},
        {"a cut last block left out",
         {.Tag = kWavMsAdpcm,
          .Bits = 4,
          .BlockAlign = 100,
          .FormatTail = MsAdpcmTail(0),
          .Samples = std::vector<uint8_t>(199)},
         188,
         WavEncoding::MsAdpcm},
        {"chunks before the format, one of odd length",
         {.Samples = frames400, .ChunksBefore = {{"LIST", {1, 2, 3}}, {"junk", {}}}},
         200,
         WavEncoding::Pcm},
        // The samples there are, whatever the data chunk claims: nothing is read beyond them.
        {"a data chunk claiming 3.75 GiB",
         {.Samples = frames400, .DataLength = kClaimedDataBytes},
         200,
         WavEncoding::Pcm},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> file = WavBytes(c.layout);
        const std::optional<WavHeader> h = Header(file);
        ASSERT_TRUE(h) << c.name;
        EXPECT_EQ(h->Frames, c.frames) << c.name;
        EXPECT_EQ(h->Encoding, c.encoding) << c.name;
        // The decoder is given a pointer and this header, not the file's size, so these two fields
        // are what keeps it inside the file. The 3.75 GiB claim must therefore have been cut down
        // to the bytes present.
        EXPECT_LE(h->DataOffset + h->DataBytes, file.size()) << c.name;
    }
}

TEST(WavHeaderTest, EverythingElseIsSilent) {
    const std::vector<uint8_t> frames400(400);
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
    };
    std::vector<uint8_t> notRiff = WavBytes({.Samples = frames400});
    notRiff[0] = 'X';
    std::vector<uint8_t> shortFormat = WavBytes({.Samples = frames400});
    // Byte 16 is the low byte of the format chunk's length, after four fields of four bytes: RIFF,
    // the file's length, WAVE and the chunk's name.
    shortFormat[16] = 14;  // a format chunk of 14 bytes: no bits per sample
    // Several cases sit just outside a limit: 189 frames where a 100-byte MS ADPCM block holds
    // 188, 66 where a 72-byte stereo IMA block holds 65, 35 bytes where a block takes 36. A
    // 38-byte IMA block leaves 34 bytes after its header, not a multiple of four. Zero channels
    // come with a block size of 2, so the refusal cannot rest on the block size being zero.
    const Case cases[] = {
        // What crashed or froze the game through the audio library's converter.
        {"1 Hz, 16 KiB", CraftedWav(kOneHertz, 16384)},
        {"1 Hz, 4 KiB", CraftedWav(kOneHertz, 4096)},
        {"2^22 Hz", WavBytes({.Rate = kOverflowingRate, .Samples = frames400})},
        {"just below the lowest rate", WavBytes({.Rate = MinClipRate - 1, .Samples = frames400})},
        {"just above the highest rate", WavBytes({.Rate = MaxClipRate + 1, .Samples = frames400})},
        {"no channels", WavBytes({.Channels = 0, .BlockAlign = 2, .Samples = frames400})},
        {"9 channels", WavBytes({.Channels = 9, .Samples = frames400})},
        {"12-bit PCM", WavBytes({.Bits = 12, .BlockAlign = 2, .Samples = frames400})},
        {"64-bit float", WavBytes({.Tag = kWavFloat, .Bits = 64, .Samples = frames400})},
        {"a block size that is not a frame", WavBytes({.BlockAlign = 3, .Samples = frames400})},
        {"a block size of 0", WavBytes({.BlockAlign = 0, .Samples = frames400})},
        {"MPEG layer 3",
         WavBytes({.Tag = 0x0055, .Bits = 0, .BlockAlign = 1, .Samples = frames400})},
        {"extensible, unknown encoding",
         WavBytes(
             {.Tag = kWavExtensible, .FormatTail = ExtensibleTail(0x0055), .Samples = frames400})},
        {"extensible MS ADPCM", WavBytes({.Tag = kWavExtensible,
                                          .Bits = 4,
                                          .BlockAlign = 100,
                                          .FormatTail = ExtensibleTail(kWavMsAdpcm),
                                          .Samples = frames400})},
        {"extensible, its tail cut", WavBytes({.Tag = kWavExtensible, .Samples = frames400})},
        {"MS ADPCM, 3 channels", WavBytes({.Tag = kWavMsAdpcm,
                                           .Channels = 3,
                                           .Bits = 4,
                                           .BlockAlign = 300,
                                           .FormatTail = MsAdpcmTail(0),
                                           .Samples = frames400})},
        {"MS ADPCM, a standard pair changed", WavBytes({.Tag = kWavMsAdpcm,
                                                        .Bits = 4,
                                                        .BlockAlign = 100,
                                                        .FormatTail = MsAdpcmTail(0, 7, 255),
                                                        .Samples = frames400})},
        {"MS ADPCM, 6 pairs", WavBytes({.Tag = kWavMsAdpcm,
                                        .Bits = 4,
                                        .BlockAlign = 100,
                                        .FormatTail = MsAdpcmTail(0, 6),
                                        .Samples = frames400})},
        {"MS ADPCM, more frames a block than it holds", WavBytes({.Tag = kWavMsAdpcm,
                                                                  .Bits = 4,
                                                                  .BlockAlign = 100,
                                                                  .FormatTail = MsAdpcmTail(189),
                                                                  .Samples = frames400})},
        {"MS ADPCM, one frame a block", WavBytes({.Tag = kWavMsAdpcm,
                                                  .Bits = 4,
                                                  .BlockAlign = 100,
                                                  .FormatTail = MsAdpcmTail(1),
                                                  .Samples = frames400})},
        {"IMA ADPCM, 3 bits",
         WavBytes({.Tag = kWavImaAdpcm, .Bits = 3, .BlockAlign = 36, .Samples = frames400})},
        {"IMA ADPCM, blocks not of whole words",
         WavBytes({.Tag = kWavImaAdpcm, .Bits = 4, .BlockAlign = 38, .Samples = frames400})},
        {"IMA ADPCM, more frames a block than it holds", WavBytes({.Tag = kWavImaAdpcm,
                                                                   .Channels = 2,
                                                                   .Bits = 4,
                                                                   .BlockAlign = 72,
                                                                   .FormatTail = ImaAdpcmTail(66),
                                                                   .Samples = frames400})},
        {"less than a block", WavBytes({.Tag = kWavImaAdpcm,
                                        .Bits = 4,
                                        .BlockAlign = 36,
                                        .Samples = std::vector<uint8_t>(35)})},
        {"no samples", WavBytes({})},
        {"the data before the format", WavBytes({.Samples = frames400, .DataFirst = true})},
        {"a format chunk of 14 bytes", shortFormat},
        {"not RIFF", notRiff},
        {"cut in the format",
         [] {
             std::vector<uint8_t> f = WavBytes({.Samples = std::vector<uint8_t>(400)});
             // The format's fields start at byte 20, so only ten bytes of them are left and the
             // data chunk is gone.
             f.resize(30);
             return f;
         }()},
        {"the data after 10 000 other chunks",
         WavBytes({.Samples = frames400,
                   .ChunksBefore = std::vector<std::pair<std::string, std::vector<uint8_t>>>(
                       10000, {"junk", {}})})},
        {"text", {'N', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'}},
        {"empty", {}},
    };
    // The empty file passes a size of 0 and a pointer that may be null, so the size has to be
    // checked before the first byte is read.
    for (const Case& c : cases) EXPECT_FALSE(Header(c.file)) << c.name;
}

// Decodes the whole clip in pieces of `piece` frames.
template <typename T>
std::vector<T> DecodeAll(const std::vector<uint8_t>& file, size_t piece) {
    // Gathers a clip through repeated calls, so that one expected vector can be held against
    // different piece sizes. T has to be the decoder's output type, which for 24-bit files is
    // int32_t.
    const std::optional<WavHeader> h = Header(file);
    EXPECT_TRUE(h);
    // gtest's ASSERT macros return without a value and do not compile in a function that returns a
    // vector, hence the check and the explicit return.
    if (!h) return {};
    WavDecoder decoder(file.data(), *h);
    // Bytes of a decoded frame, not of a stored one: 24-bit mono takes 3 bytes in the file and 4
    // here.
    EXPECT_EQ(decoder.FrameBytes(), sizeof(T) * h->Channels);
    // Each call may be asked for a full piece, and the last one, which yields 0 frames, starts
    // just past the clip. With 3 mono frames in pieces of 2 that is index 3, and 3 + 2 = 5 samples
    // of room cover it.
    std::vector<T> out(h->Frames * h->Channels + piece * h->Channels);
    size_t frames = 0;
    while (const size_t n = decoder.Decode(&out[frames * h->Channels], piece)) frames += n;
    // What is decoded has to add up to what the header promised, so this helper suits only clips
    // that decode to their end.
    EXPECT_EQ(frames, h->Frames);
    out.resize(frames * h->Channels);
    return out;
}

// The 24-bit case traced: 01 02 03 is 0x030201, moved up eight bits to 0x03020100; FF FF FF is -1
// and comes out as -256, its sign kept.
TEST(WavDecoderTest, PlainSamplesComeOutInTheMachinesOrder) {
    EXPECT_EQ(DecodeAll<int16_t>(WavBytes({.Samples = Le16s({1, -2, 32767, -32768})}), 3),
              (std::vector<int16_t>{1, -2, 32767, -32768}));
    EXPECT_EQ(DecodeAll<uint8_t>(WavBytes({.Bits = 8, .Samples = {0, 128, 255}}), 2),
              (std::vector<uint8_t>{0, 128, 255}));
    // 24 bits in the top three bytes of 32.
    EXPECT_EQ(DecodeAll<int32_t>(
                  WavBytes({.Bits = 24, .Samples = {0x01, 0x02, 0x03, 0xFF, 0xFF, 0xFF}}), 1),
              (std::vector<int32_t>{0x03020100, -256}));
    // Lowest byte first this is 0x80000001: the sign sits in the last byte, and the 1 shows that
    // the low bits survive.
    EXPECT_EQ(DecodeAll<int32_t>(WavBytes({.Bits = 32, .Samples = {1, 0, 0, 0x80}}), 1),
              (std::vector<int32_t>{INT32_MIN + 1}));
    std::vector<uint8_t> half;
    PutLe(half, 0x3F000000u, 4);  // 0.5f
    EXPECT_EQ(DecodeAll<float>(WavBytes({.Tag = kWavFloat, .Bits = 32, .Samples = half}), 1),
              (std::vector<float>{0.5f}));
    // G.711: the codes for silence and for the loudest samples.
    EXPECT_EQ(DecodeAll<int16_t>(
                  WavBytes({.Tag = kWavALaw, .Bits = 8, .Samples = {0xD5, 0x55, 0xAA, 0x2A}}), 4),
              (std::vector<int16_t>{8, -8, 32256, -32256}));
    // Mu-law has two codes for zero, 0xFF and 0x7F, and both come out as 0; A-law above has none,
    // its quietest samples being 8 and -8.
    EXPECT_EQ(DecodeAll<int16_t>(
                  WavBytes({.Tag = kWavMuLaw, .Bits = 8, .Samples = {0xFF, 0x7F, 0x80, 0x00}}), 4),
              (std::vector<int16_t>{0, 0, 32124, -32124}));
}

TEST(WavDecoderTest, AdpcmBlocksDecodeFromTheirHeadersWhateverThePieces) {
    // IMA: one block, mono, header sample 1000 at step index 0 (step 7), then nibbles 0x7 and
    // 0xF: up by step/8 + step + step/2 + step/4 (0 + 7 + 3 + 1), which moves to index 8 (step
    // 16), then down by the same sum at that step (2 + 16 + 8 + 4).
    std::vector<uint8_t> ima = Le16s({1000});
    // Step index 0, an unused byte, then one word of nibbles. IMA takes the low nibble first, so
    // 0xF7 gives 7 and then 0xF.
    ima.insert(ima.end(), {0, 0, 0xF7, 0, 0, 0});
    // Three frames are declared though 8 bytes have room for 1 + 4 * 2 = 9, so the six nibbles
    // after 0xF7 must be passed over.
    const std::vector<uint8_t> imaFile = WavBytes({.Tag = kWavImaAdpcm,
                                                   .Bits = 4,
                                                   .BlockAlign = 8,
                                                   .FormatTail = ImaAdpcmTail(3),
                                                   .Samples = ima});
    // A piece of 1 stops between the two nibbles of one byte, so the predicted sample and the step
    // index must outlive the call; a piece of 5 asks for more than the clip has.
    for (const size_t piece : {1, 2, 5}) {
        EXPECT_EQ(DecodeAll<int16_t>(imaFile, piece), (std::vector<int16_t>{1000, 1011, 981}))
            << piece;
    }
    // MS ADPCM: predictor 1 (2 x last - the one before), delta 16, samples 100 then 110 (the
    // header names the later one first), nibbles 1 and -1: 120 + 16, then 2 x 136 - 110 - 16.
    std::vector<uint8_t> ms = {1};
    // Delta, later sample, earlier sample, two bytes each; with the predictor byte they make a
    // 7-byte header.
    for (const int v : {16, 110, 100}) PutLe(ms, static_cast<uint16_t>(v), 2);
    // MS ADPCM takes the high nibble first, the reverse of IMA: 1, then 0xF as -1.
    ms.push_back(0x1F);
    const std::vector<uint8_t> msFile = WavBytes({.Tag = kWavMsAdpcm,
                                                  .Bits = 4,
                                                  .BlockAlign = 8,
                                                  .FormatTail = MsAdpcmTail(4),
                                                  .Samples = ms});
    // The delta is still 16 for the second nibble: adapting it gives 16 * 230 / 256 = 14, below
    // the format's minimum of 16. Pieces of 3 make the second call start at that nibble, with 146.
    EXPECT_EQ(DecodeAll<int16_t>(msFile, 3), (std::vector<int16_t>{100, 110, 136, 146}));
}

TEST(WavDecoderTest, AnMsAdpcmBlockNamingAPairTheFileLacksEndsTheClipThere) {
    std::vector<uint8_t> blocks;
    for (const int predictor : {0, 7, 0}) {  // the file has pairs 0..6
        blocks.push_back(static_cast<uint8_t>(predictor));
        // Delta, two samples and one byte of nibbles, all zero: with the predictor that makes 8
        // bytes, and 2 + 2 = 4 frames a block.
        for (int k = 0; k < 7; ++k) blocks.push_back(0);
    }
    const std::vector<uint8_t> file = WavBytes({.Tag = kWavMsAdpcm,
                                                .Bits = 4,
                                                .BlockAlign = 8,
                                                .FormatTail = MsAdpcmTail(4),
                                                .Samples = blocks});
    const std::optional<WavHeader> h = Header(file);
    ASSERT_TRUE(h);
    // The header counts 3 * 4 frames from sizes alone, whatever predictors the blocks name, so
    // Frames is an upper bound on what Decode gives.
    EXPECT_EQ(h->Frames, 12u);
    WavDecoder decoder(file.data(), *h);
    std::vector<int16_t> out(12);
    EXPECT_EQ(decoder.Decode(out.data(), 12), 4u);  // the first block only
    // The stop lasts: the third block names a valid pair, yet a further call must not skip ahead
    // to it.
    EXPECT_EQ(decoder.Decode(out.data(), 12), 0u);
    decoder.Rewind();  // from the start, the same again
    EXPECT_EQ(decoder.Decode(out.data(), 12), 4u);
}

TEST(WavDecoderTest, RewindStartsOverAtTheFirstFrame) {
    const std::vector<uint8_t> file = WavBytes({.Samples = Le16s({5, 6, 7})});
    const std::optional<WavHeader> h = Header(file);
    ASSERT_TRUE(h);
    WavDecoder decoder(file.data(), *h);
    int16_t out[3] = {};
    EXPECT_EQ(decoder.Decode(out, 2), 2u);
    decoder.Rewind();
    // Without the rewind only one frame would be left, so a count of 3 already shows the restart.
    EXPECT_EQ(decoder.Decode(out, 3), 3u);
    EXPECT_EQ(out[0], 5);
    EXPECT_EQ(out[2], 7);
    EXPECT_EQ(decoder.Decode(out, 3), 0u);
}

}  // namespace
}  // namespace vesk

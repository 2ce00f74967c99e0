#include "sdl/clip_stream.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <optional>
#include <utility>

namespace vesk {

namespace {

// A piece holds at least this many sample frames, and a tenth of a second of the clip's sound.
constexpr size_t kMinPieceFrames = 4096;
constexpr uint32_t kPiecesPerSecond = 10;
// Rounding a piece up to fit the rates (below) may lengthen it by up to a fifth of a second.
constexpr uint32_t kRoundingsPerSecond = 5;

}  // namespace

SDL_AudioFormat SdlSampleFormat(SampleForm form) {
    switch (form) {
        case SampleForm::U8:
            return AUDIO_U8;
        case SampleForm::S16:
            return AUDIO_S16SYS;
        case SampleForm::S32:
            return AUDIO_S32SYS;
        case SampleForm::F32:
            return AUDIO_F32SYS;
    }
    return AUDIO_S16SYS;
}

// The converter resamples what each put gives it from that put's first frame on, and keeps back
// the last few hundred frames for the next one. So a piece is long enough that the converter
// takes it whole, and where the rates allow, it holds exactly as many frames as make a whole
// number of the device's: the pieces then come out one after the other, as one continuous sound
// at the clip's own pitch.
size_t ClipStream::PieceFrames(uint32_t rate, uint32_t deviceRate) {
    const size_t wanted = std::max<size_t>(kMinPieceFrames, rate / kPiecesPerSecond);
    const size_t unit = rate / std::gcd(rate, deviceRate);  // frames of a whole device frame
    if (unit > rate / kRoundingsPerSecond) return wanted;
    return (wanted + unit - 1) / unit * unit;
}

std::unique_ptr<ClipStream> ClipStream::Open(const std::vector<uint8_t>& clip,
                                             const SDL_AudioSpec& device, bool loop) {
    std::optional<WavHeader> header = ReadWavHeader(clip.data(), clip.size());
    if (!header || device.freq <= 0) return nullptr;
    WavDecoder decoder(clip.data(), std::move(*header));
    SDL_AudioStream* stream = SDL_NewAudioStream(
        SdlSampleFormat(decoder.Form()), static_cast<Uint8>(decoder.Channels()),
        static_cast<int>(decoder.Rate()), device.format, device.channels, device.freq);
    if (stream == nullptr) return nullptr;
    return std::unique_ptr<ClipStream>(new ClipStream(std::move(decoder), stream, device, loop));
}

ClipStream::ClipStream(WavDecoder decoder, SDL_AudioStream* stream, const SDL_AudioSpec& device,
                       bool loop)
    : decoder_(std::move(decoder)),
      stream_(stream),
      deviceFrameBytes_(SDL_AUDIO_BITSIZE(device.format) / 8 * device.channels),
      loop_(loop),
      pieceFrames_(PieceFrames(decoder_.Rate(), static_cast<uint32_t>(device.freq))) {
    piece_.resize(pieceFrames_ * decoder_.FrameBytes());
}

ClipStream::~ClipStream() {
    SDL_FreeAudioStream(stream_);
}

size_t ClipStream::Read(uint8_t* out, size_t length) {
    length -= deviceFrameBytes_ > 0 ? length % deviceFrameBytes_ : length;
    size_t filled = 0;
    while (!ended_ && filled < length) {
        const int want = static_cast<int>(std::min<size_t>(length - filled, INT_MAX));
        const int got = SDL_AudioStreamGet(stream_, out + filled, want);
        if (got < 0) {
            ended_ = true;
            break;
        }
        filled += static_cast<size_t>(got);
        if (filled == length) break;
        // The converter has given all it holds: feed it the next piece, or once the clip is
        // over, let it give out what it keeps back; after that, the clip has ended.
        if (flushed_) {
            ended_ = true;
        } else if (!PutNextPiece() && !ended_) {
            flushed_ = true;
            if (SDL_AudioStreamFlush(stream_) != 0) ended_ = true;
        }
    }
    return filled;
}

bool ClipStream::PutNextPiece() {
    const size_t frameBytes = decoder_.FrameBytes();
    size_t frames = 0;
    bool rewound = false;  // and nothing decoded since
    while (frames < pieceFrames_) {
        const size_t n =
            decoder_.Decode(piece_.data() + frames * frameBytes, pieceFrames_ - frames);
        frames += n;
        if (n > 0) {
            rewound = false;
            continue;
        }
        // A looping clip goes on from its first frame; one that gives nothing even from there
        // (a damaged first block) is over.
        if (!loop_ || rewound) break;
        decoder_.Rewind();
        rewound = true;
    }
    if (frames == 0) return false;
    // The clip's last frame is put on its own: the converter then holds it back, and its flush
    // gives out everything, the frames it kept back before among them.
    const bool last = !loop_ && decoder_.AtEnd() && frames > 1;
    const size_t first = last ? frames - 1 : frames;
    return Put(piece_.data(), first) &&
           (!last || Put(piece_.data() + first * frameBytes, frames - first));
}

bool ClipStream::Put(const uint8_t* samples, size_t frames) {
    const size_t bytes = frames * decoder_.FrameBytes();
    if (SDL_AudioStreamPut(stream_, samples, static_cast<int>(bytes)) == 0) return true;
    ended_ = true;
    return false;
}

}  // namespace vesk

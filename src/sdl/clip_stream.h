#pragma once
// One clip on its way to the audio device: its samples decoded a piece at a time from the WAV
// file image (platform/wav_decoder.h) and converted to the device's format by SDL's audio stream
// as the device asks for them. A piece is a few thousand sample frames (a tenth of a second at
// high rates), whatever the clip's length or format, so no step of the work is large, and nothing
// is converted or held whole.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/wav_decoder.h"

namespace vesk {

// SDL's name of a decoded sample form.
SDL_AudioFormat SdlSampleFormat(SampleForm form);

class ClipStream {
  public:
    // A stream of the WAV image `clip` (which must stay valid while the stream is used) for a
    // device playing `device`; nullptr when the clip is not one the game plays.
    static std::unique_ptr<ClipStream> Open(const std::vector<uint8_t>& clip,
                                            const SDL_AudioSpec& device, bool loop);
    ~ClipStream();
    ClipStream(const ClipStream&) = delete;
    ClipStream& operator=(const ClipStream&) = delete;

    // Fills up to `length` bytes of `out` (whole sample frames of the device's) with the next
    // converted samples; returns how many it filled, fewer only once the clip has ended (a
    // looping clip never ends).
    size_t Read(uint8_t* out, size_t length);
    bool Ended() const { return ended_; }

    // The sample frames of a piece of a clip of `rate` frames a second for a device of
    // `deviceRate`.
    static size_t PieceFrames(uint32_t rate, uint32_t deviceRate);

  private:
    ClipStream(WavDecoder decoder, SDL_AudioStream* stream, const SDL_AudioSpec& device, bool loop);
    // Decodes the next piece and puts it into the converter; false when there is none.
    bool PutNextPiece();
    bool Put(const uint8_t* samples, size_t frames);

    WavDecoder decoder_;
    SDL_AudioStream* stream_;
    size_t deviceFrameBytes_;
    bool loop_;
    size_t pieceFrames_;
    std::vector<uint8_t> piece_;  // one piece of decoded samples
    bool flushed_ = false;        // the last samples were put in: what is left drains out
    bool ended_ = false;
};

}  // namespace vesk

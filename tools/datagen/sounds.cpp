/*
 * Synthesises the move, fanfare and loop sounds as float buffers, and separately checks a finished
 * sound against the rules for its kind. A builder mixes decaying sine partials, and for some
 * sounds filtered noise, into a zeroed buffer. The result passes through one finishing step that
 * sets the level and then encodes the WAV bytes, so amplitudes inside a builder matter only
 * relative to each other. The check reads the float samples and the rate, not the encoded bytes.
 */
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rng.h"
#include "wav_writer.h"

namespace datagen {
namespace {

constexpr double kPi = std::numbers::pi;
// Finished sounds are scaled to this peak, and checkSound accepts 0.4 to 0.501 around it.
constexpr double kPeak = 0.5;  // -6 dBFS
constexpr double kMoveMaxSeconds = 0.150;

using Buffer = std::vector<float>;

// Rounds to the nearest sample: 0.004 s at 22050 Hz is 88.2, so 88.
int samplesFor(double seconds, int rate) {
    return static_cast<int>(std::lround(seconds * rate));
}

// RBJ biquad filters.
class Biquad {
  public:
    enum class Type { kLowPass, kHighPass, kBandPass };
    // Coefficients are divided by a0 here, so filtering a sample needs no division. q must not be
    // zero, and freq should stay below half the rate.
    Biquad(Type type, double freq, double q, int rate) {
        const double w0 = 2.0 * kPi * freq / rate;
        const double alpha = std::sin(w0) / (2.0 * q);
        const double c = std::cos(w0);
        double b0 = 0, b1 = 0, b2 = 0;
        switch (type) {
            case Type::kLowPass:
                b0 = (1 - c) / 2;
                b1 = 1 - c;
                b2 = (1 - c) / 2;
                break;
            case Type::kHighPass:
                b0 = (1 + c) / 2;
                b1 = -(1 + c);
                b2 = (1 + c) / 2;
                break;
            case Type::kBandPass:
                // This form has a gain of 1 at the centre frequency, whatever q is.
                b0 = alpha;
                b1 = 0;
                b2 = -alpha;
                break;
        }
        const double a0 = 1 + alpha;
        b0_ = b0 / a0;
        b1_ = b1 / a0;
        b2_ = b2 / a0;
        a1_ = -2 * c / a0;
        a2_ = (1 - alpha) / a0;
    }
    // Filters one sample and advances the history, so samples must come in order and a separate
    // signal needs its own instance. The older value is shifted before the newer one overwrites
    // it.
    double operator()(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Raised-cosine fades at both ends.
void fadeEnds(Buffer& b, int rate, double inSeconds, double outSeconds) {
    // Both lengths are capped at the buffer size, so a short buffer is never overrun; the two
    // fades may then overlap and multiply.
    const int in = std::min<int>(samplesFor(inSeconds, rate), static_cast<int>(b.size()));
    const int out = std::min<int>(samplesFor(outSeconds, rate), static_cast<int>(b.size()));
    // At i = 0 the factor is 0, so the first sample becomes exactly zero, and the loop below does
    // the same for the last. checkSound relies on this for sounds that must begin and end in
    // silence. A zero length skips the loop and so the division.
    for (int i = 0; i < in; ++i) b[i] *= 0.5f * (1.0f - std::cos(kPi * i / in));
    for (int i = 0; i < out; ++i) {
        b[b.size() - 1 - i] *= 0.5f * (1.0f - std::cos(kPi * i / out));
    }
}

void normalise(Buffer& b, double peak) {
    float m = 0.0f;
    for (float s : b) m = std::max(m, std::abs(s));
    // An empty or silent buffer stays as it is, since there is no peak to divide by.
    if (m <= 0.0f) return;
    const auto k = static_cast<float>(peak / m);
    for (float& s : b) s *= k;
}

// A decaying partial, amp * exp(-t / tau) * sin(2 pi f t), eased in over
// `attack` seconds.
void addPartial(Buffer& b, int rate, int start, double freq, double amp, double tau,
                double attack = 0.0) {
    const int n = static_cast<int>(b.size());
    const int rise = samplesFor(attack, rate);
    for (int i = 0; start + i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        // With no attack, rise is 0 and the test fails at once, so the division by rise is not
        // reached.
        const double ease = i < rise ? 0.5 * (1.0 - std::cos(kPi * i / rise)) : 1.0;
        // Adds to what is there, so partials can be layered. Whatever would run past the end is
        // dropped.
        b[start + i] +=
            static_cast<float>(ease * amp * std::exp(-t / tau) * std::sin(2 * kPi * freq * t));
    }
}

// A plucked, bright note: a few harmonics with a short attack.
void addNote(Buffer& b, int rate, double startSeconds, double freq, double amp, double tau,
             bool wrap) {
    const int start = samplesFor(startSeconds, rate);
    const double harmonics[] = {1.0, 0.45, 0.22, 0.1};
    // After 7 tau the note has fallen to about 0.1% of its level, so little is lost by stopping
    // there. A tau of 0.22 gives 1.54 s; 4 s is the ceiling.
    Buffer note(static_cast<size_t>(samplesFor(std::min(tau * 7.0, 4.0), rate)), 0.0f);
    for (int h = 0; h < 4; ++h) {
        // Higher harmonics die sooner, so the note starts bright and mellows: the fourth has a tau
        // 2.8 times shorter than the first.
        addPartial(note, rate, 0, freq * (h + 1), amp * harmonics[h], tau / (1.0 + 0.6 * h));
    }
    fadeEnds(note, rate, 0.004, 0.1 * note.size() / rate);
    const int n = static_cast<int>(b.size());
    for (size_t i = 0; i < note.size(); ++i) {
        int at = start + static_cast<int>(i);
        if (wrap) {
            // The tail continues from the start of b, which must not be empty. A bass note with
            // tau 0.5 lasts 3.5 s, so in the 3.2 s loop its end overlaps its own beginning.
            at %= n;
        } else if (at >= n) {
            break;
        }
        b[at] += note[i];
    }
}

// Equal temperament from note 69 at 440 Hz; 12 steps double the frequency, so 81 gives 880 Hz.
double noteHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Buffer cardSlide() {
    constexpr int rate = kMoveSoundRate;
    Buffer b(static_cast<size_t>(samplesFor(0.120, rate)), 0.0f);
    Rng rng(0x51de);
    Biquad band(Biquad::Type::kBandPass, 2600.0, 0.7, rate);
    Biquad low(Biquad::Type::kLowPass, 6000.0, 0.7, rate);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The fast rise against the slower decay puts the loudest point about 13 ms in.
        const double env = (1.0 - std::exp(-t / 0.008)) * std::exp(-t / 0.035);
        b[i] = static_cast<float>(low(band(rng.signedUniform())) * env);
    }
    fadeEnds(b, rate, 0.002, 0.015);
    return b;
}

Buffer lightTap() {
    constexpr int rate = kMoveSoundRate;
    Buffer b(static_cast<size_t>(samplesFor(0.070, rate)), 0.0f);
    addPartial(b, rate, 0, 1650.0, 1.0, 0.010);
    addPartial(b, rate, 0, 3150.0, 0.5, 0.005);
    Rng rng(0x7a9);
    Biquad high(Biquad::Type::kHighPass, 2000.0, 0.7, rate);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The noise falls to 37% in 1.5 ms, so it colours only the onset and leaves the two
        // partials to ring.
        b[i] += static_cast<float>(0.6 * high(rng.signedUniform()) * std::exp(-t / 0.0015));
    }
    fadeEnds(b, rate, 0.001, 0.020);
    return b;
}

Buffer woodenClick() {
    constexpr int rate = kMoveSoundRate;
    Buffer b(static_cast<size_t>(samplesFor(0.090, rate)), 0.0f);
    // The partials are not whole multiples of 720 Hz, and the higher ones fade faster, which gives
    // a knock rather than a sung pitch.
    addPartial(b, rate, 0, 720.0, 1.0, 0.016);
    addPartial(b, rate, 0, 1830.0, 0.6, 0.009);
    addPartial(b, rate, 0, 3420.0, 0.3, 0.004);
    Rng rng(0xc11c);
    Biquad band(Biquad::Type::kBandPass, 1200.0, 1.2, rate);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        b[i] += static_cast<float>(1.5 * band(rng.signedUniform()) * std::exp(-t / 0.003));
    }
    fadeEnds(b, rate, 0.001, 0.025);
    return b;
}

Buffer chime() {
    constexpr int rate = kMoveSoundRate;
    Buffer b(static_cast<size_t>(samplesFor(0.140, rate)), 0.0f);
    const double e6 = noteHz(88);
    const double b6 = noteHz(95);
    const int second = samplesFor(0.050, rate);
    addPartial(b, rate, 0, e6, 1.0, 0.05);
    addPartial(b, rate, 0, e6 * 2.76, 0.25, 0.02);
    // The second note enters while the first still sounds at about 37%. It has its own 3 ms attack
    // because fadeEnds shapes only the ends of the buffer.
    addPartial(b, rate, second, b6, 1.0, 0.05, 0.003);
    addPartial(b, rate, second, b6 * 2.76, 0.25, 0.02, 0.003);
    fadeEnds(b, rate, 0.003, 0.040);
    return b;
}

Buffer fanfare() {
    constexpr int rate = kWinSoundRate;
    Buffer b(static_cast<size_t>(samplesFor(3.2, rate)), 0.0f);
    // Rising C major arpeggio over two octaves.
    const int notes[] = {72, 76, 79, 84, 88, 91};
    // The last note starts at 0.55 s and lasts 2.45 s, so it finishes inside the 3.2 s buffer and
    // nothing is cut.
    for (int i = 0; i < 6; ++i) addNote(b, rate, 0.11 * i, noteHz(notes[i]), 0.6, 0.35, false);
    // Held closing chord with a slow, slightly shimmering decay.
    const double chordStart = 0.72;
    const int chord[] = {72, 76, 79, 84, 88};
    const int start = samplesFor(chordStart, rate);
    for (int m : chord) {
        const double f = noteHz(m);
        for (size_t i = static_cast<size_t>(start); i < b.size(); ++i) {
            const double t = static_cast<double>(i - start) / rate;
            const double env = (1.0 - std::exp(-t / 0.01)) * std::exp(-t / 1.4);
            // A gentle 5 Hz vibrato of 0.3%, integrated into the phase.
            const double ph =
                2 * kPi * f * t + f * 0.003 / 5.0 * (1.0 - std::cos(2 * kPi * 5.0 * t));
            // The slope of ph is 2 pi f (1 + 0.003 sin(2 pi 5 t)), so a 523 Hz note sways by about
            // 1.6 Hz. Using multiples of ph keeps the harmonics in step with it.
            b[i] += static_cast<float>(
                0.3 * env * (std::sin(ph) + 0.35 * std::sin(2 * ph) + 0.12 * std::sin(3 * ph)));
        }
    }
    // The chord is still at about 17% of its level when the buffer ends, so this long fade is what
    // brings it to silence.
    fadeEnds(b, rate, 0.002, 0.5);
    return b;
}

// A cheerful eight-beat phrase. Every note's tail is wrapped round to the
// start so the loop point is part of the music and joins without a click.
Buffer celebration() {
    constexpr double kStep = 0.2;  // an eighth note
    constexpr int kSteps = 16;
    constexpr int rate = kWinSoundRate;
    Buffer b(static_cast<size_t>(samplesFor(kStep * kSteps, rate)), 0.0f);
    const int melody[kSteps] = {84, 88, 91, 88, 93, 91, 88, 86, 84, 86, 88, 91, 88, 86, 84, 79};
    for (int i = 0; i < kSteps; ++i) {
        // From the tenth note on, the 1.54 s tail passes the end of the buffer and lands on the
        // opening notes.
        addNote(b, rate, i * kStep, noteHz(melody[i]), 0.5, 0.22, true);
    }
    const int bass[4] = {48, 55, 53, 55};
    for (int i = 0; i < 4; ++i) {
        addNote(b, rate, i * 4 * kStep, noteHz(bass[i]), 0.45, 0.5, true);
        addNote(b, rate, (i * 4 + 2) * kStep, noteHz(bass[i] + 12), 0.25, 0.3, true);
    }
    // No fadeEnds here: it would cut a dip into the music at the loop point.
    return b;
}

SoundFile sound(const char* name, SoundFile::Kind kind, int rate, Buffer samples) {
    // Must come before encoding, which clamps anything a mix has pushed beyond 1.
    normalise(samples, kPeak);
    SoundFile s{QString::fromLatin1(name), kind, rate, std::move(samples), {}};
    // Reads s.samples because the parameter has been moved from.
    s.wav = encodeWavMono16(s.samples, rate);
    return s;
}

}  // namespace

// The rate given here must be the one the builder used, or length and pitch change: the 5292
// samples of cardSlide last 120 ms at 44100 Hz but 240 ms at 22050 Hz. The kind selects the rules
// checkSound applies.
std::vector<SoundFile> makeSounds() {
    using Kind = SoundFile::Kind;
    std::vector<SoundFile> out;
    out.push_back(sound("Snd1.wav", Kind::kMove, kMoveSoundRate, cardSlide()));
    out.push_back(sound("Snd2.wav", Kind::kMove, kMoveSoundRate, lightTap()));
    out.push_back(sound("Snd3.wav", Kind::kMove, kMoveSoundRate, woodenClick()));
    out.push_back(sound("Snd4.wav", Kind::kMove, kMoveSoundRate, chime()));
    out.push_back(sound("Win.wav", Kind::kFanfare, kWinSoundRate, fanfare()));
    out.push_back(sound("Win2.wav", Kind::kLoop, kWinSoundRate, celebration()));
    return out;
}

// Reports only the first rule broken.
QString checkSound(const SoundFile& sound) {
    const Buffer& b = sound.samples;
    // Also guarantees that front() and back() exist further down.
    if (b.size() < 2) return QStringLiteral("empty");
    const double seconds = static_cast<double>(b.size()) / sound.sampleRate;
    float peak = 0.0f;
    for (float s : b) peak = std::max(peak, std::abs(s));
    if (peak > kPeak + 1e-3 || peak < kPeak * 0.8) {
        return QStringLiteral("peak %1 is not about -6 dBFS").arg(peak);
    }
    // One 16-bit step either way is silence for these purposes.
    constexpr float kQuiet = 2.0f / 32767.0f;
    switch (sound.kind) {
        case SoundFile::Kind::kMove:
            if (seconds >= kMoveMaxSeconds) return QStringLiteral("longer than 150 ms");
            break;
        case SoundFile::Kind::kFanfare:
            if (seconds < 2.0 || seconds > 4.0) return QStringLiteral("not 2 to 4 seconds long");
            break;
        case SoundFile::Kind::kLoop: {
            // The step across the loop point must be no larger than the
            // largest step inside the sound.
            float largest = 0.0f;
            for (size_t i = 1; i < b.size(); ++i)
                largest = std::max(largest, std::abs(b[i] - b[i - 1]));
            // A looping player goes from the last sample straight to the first, so this is the
            // step heard at the join.
            if (std::abs(b.front() - b.back()) > largest) {
                return QStringLiteral("loop point jumps");
            }
            // Returns early because a loop may be loud at its ends; the silence test below is for
            // the other kinds.
            return {};
        }
    }
    if (std::abs(b.front()) > kQuiet || std::abs(b.back()) > kQuiet) {
        return QStringLiteral("does not start and end in silence");
    }
    return {};
}

}  // namespace datagen

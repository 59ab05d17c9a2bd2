/*
 * Writes 16-bit mono PCM WAVE data, checks and reads WAVE files, and makes sound effects from
 * short notes. One function turns notes into samples in sequence, another lays one sound over
 * another at a given time, and the named effects combine the two. Free text reaches those effects
 * through the first effect word found in it. Noise starts from a fixed seed, so a name gives the
 * same sound on each run.
 */
#include "mkdata/wav.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace mkdata {

namespace {

// Writes the low byte first, as RIFF requires, whatever the byte order of the machine.
void put16(std::string& s, int v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
// The caller must have checked that four bytes exist from this place on. Reading from the highest
// byte down reverses put32: 44 AC 00 00 in hex gives 44100.
std::uint32_t get32(std::string_view s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    return v;
}
int get16(std::string_view s, std::size_t at) {
    return static_cast<unsigned char>(s[at]) | (static_cast<unsigned char>(s[at + 1]) << 8);
}

std::string lower(std::string_view s) {
    std::string r(s);
    for (auto& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

}  // namespace

std::string encodeWav(const Pcm& p) {
    std::string s;
    auto dataBytes = static_cast<std::uint32_t>(p.samples.size() * 2);
    s += "RIFF";
    // Counts everything after this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data header, then the samples. 44100 data bytes give 44136.
    put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);  // PCM
    put16(s, 1);  // mono
    put32(s, static_cast<std::uint32_t>(p.rate));
    put32(s, static_cast<std::uint32_t>(p.rate * 2));
    put16(s, 2);
    put16(s, 16);
    s += "data";
    put32(s, dataBytes);
    for (auto v : p.samples) put16(s, static_cast<int>(v) & 0xFFFF);
    return s;
}

// Walks the chunks up to the data chunk, which ends the search. For anything but 16-bit mono PCM
// the caller still gets the WavInfo, but out keeps its old content.
WavInfo parseWav(std::string_view b, const std::string& name, Pcm* out) {
    auto bad = [&](const std::string& why) -> std::runtime_error { return std::runtime_error(name + ": " + why); };
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") throw bad("not a RIFF WAVE file");
    WavInfo info;
    bool haveFmt = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string_view id = b.substr(at, 4);
        std::uint32_t len = get32(b, at + 4);
        std::size_t body = at + 8;
        if (id == "fmt ") {
            if (len < 16 || body + 16 > b.size()) throw bad("its format chunk is cut short");
            info.format = get16(b, body);
            info.channels = get16(b, body + 2);
            info.rate = static_cast<int>(get32(b, body + 4));
            info.bits = get16(b, body + 14);
            haveFmt = true;
        } else if (id == "data") {
            if (!haveFmt) throw bad("its data come before its format");
            if (body + len > b.size()) throw bad("its sound data are cut short");
            // Bits are rounded up to whole bytes: 12-bit stereo takes 2 * 2 = 4 bytes a frame.
            // Zero channels or zero bits give 0, which must be refused before the division below.
            int frameBytes = info.channels * ((info.bits + 7) / 8);
            if (frameBytes <= 0) throw bad("its format is invalid");
            info.frames = len / static_cast<std::size_t>(frameBytes);
            if (out && info.format == 1 && info.bits == 16 && info.channels == 1) {
                out->rate = info.rate;
                out->samples.resize(info.frames);
                // The cast restores the sign that get16 drops: 65535 becomes -1.
                for (std::size_t i = 0; i < info.frames; ++i)
                    out->samples[i] = static_cast<std::int16_t>(get16(b, body + 2 * i));
            }
            return info;
        }
        // Chunks start at even places, so an odd length is followed by one pad byte that the
        // length does not count: a body of 7 bytes takes 8.
        at = body + len + (len & 1);
    }
    throw bad(haveFmt ? "it has no sound data" : "it has no format chunk");
}

Pcm synth(const std::vector<Note>& notes, int rate) {
    Pcm p;
    p.rate = rate;
    // Seeded once per call, so noise notes within one call differ while separate calls repeat the
    // same noise.
    std::uint32_t noise = 0x1234567u;
    for (const Note& n : notes) {
        auto count = static_cast<std::size_t>(std::lround(n.seconds * rate));
        // A rest still takes its full time. The test of freq also guards the division by it below,
        // which is why noise notes carry a frequency of 1.
        if (n.volume <= 0 || n.freq <= 0) {
            p.samples.insert(p.samples.end(), count, 0);
            continue;
        }
        double phase = 0;
        double f1 = n.freqEnd > 0 ? n.freqEnd : n.freq;
        for (std::size_t i = 0; i < count; ++i) {
            double t = static_cast<double>(i) / rate;
            double u = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0;
            // The glide is even in pitch, not in Hz: 300 to 1200 passes 600 halfway, where a
            // straight line would pass 750.
            double f = n.freq * std::pow(f1 / n.freq, u);
            if (n.vibrato > 0) f *= 1 + 0.03 * std::sin(2 * std::numbers::pi * n.vibrato * t);
            // Adding up small steps keeps the wave unbroken while f changes; f times t would make
            // it jump. Phase counts cycles and keeps only the fraction.
            phase += f / rate;
            phase -= std::floor(phase);
            double v = 0;
            switch (n.wave) {
                case Wave::Sine: v = std::sin(2 * std::numbers::pi * phase); break;
                case Wave::Square: v = phase < 0.5 ? 0.6 : -0.6; break;
                case Wave::Triangle: v = 4 * std::abs(phase - 0.5) - 1; break;
                case Wave::Noise:
                    noise = noise * 1664525u + 1013904223u;
                    v = static_cast<double>(noise >> 8) / static_cast<double>(1u << 24) * 2 - 1;
                    break;
            }
            double env = 1;
            if (n.attack > 0 && t < n.attack) env = t / n.attack;
            double left = n.seconds - t;
            // Where attack and release overlap in a short note the lower level wins, so the
            // loudness does not jump.
            if (n.release > 0 && left < n.release) env = std::min(env, std::max(0.0, left / n.release));
            // Full volume peaks at 30000, a little under the 16-bit limit.
            double s = v * env * n.volume * 30000;
            p.samples.push_back(static_cast<std::int16_t>(std::clamp(std::lround(s), -32767L, 32767L)));
        }
    }
    return p;
}

// Places b by a's rate and adds sample for sample, so both need the same rate, and at must not be
// negative. A start past the end of a leaves silence between. Sums are clamped: 30000 + 10000
// gives 32767.
void mixInto(Pcm& a, const Pcm& b, double at) {
    auto start = static_cast<std::size_t>(std::lround(at * a.rate));
    if (a.samples.size() < start + b.samples.size()) a.samples.resize(start + b.samples.size(), 0);
    for (std::size_t i = 0; i < b.samples.size(); ++i) {
        long v = static_cast<long>(a.samples[start + i]) + b.samples[i];
        a.samples[start + i] = static_cast<std::int16_t>(std::clamp(v, -32767L, 32767L));
    }
}

// Both times become unsigned counts, so neither may be negative.
void pad(Pcm& p, double before, double after) {
    auto b = static_cast<std::size_t>(std::lround(before * p.rate));
    auto e = static_cast<std::size_t>(std::lround(after * p.rate));
    p.samples.insert(p.samples.begin(), b, 0);
    p.samples.insert(p.samples.end(), e, 0);
}

namespace {

// Notes start each seconds apart but last three times as long, so up to three ring together. Two
// notes at 0.35 start at 0 and 0.35 and end at 1.4.
Pcm chime(std::initializer_list<double> freqs, double each, double volume = 0.35) {
    Pcm out;
    double at = 0;
    for (double f : freqs) {
        Pcm n = synth({{f, 0, each * 3, volume, Wave::Sine, 0.005, each * 2.5}});
        mixInto(out, n, at);
        at += each;
    }
    return out;
}

}  // namespace

// Values in braces follow Note's field order, and those left out keep its defaults; a volume of 0
// makes a rest. A name that matches nothing falls through to the last chime.
Pcm namedTone(std::string_view name) {
    std::string n = lower(name);
    if (n == "stars") {
        // A rising sparkle of high bell notes.
        Pcm out;
        const double notes[] = {1568, 2093, 1760, 2349, 2093, 2637, 2349, 3136, 2637, 3520};
        for (int i = 0; i < 10; ++i) {
            Pcm s = synth({{notes[i], 0, 0.5, 0.22, Wave::Sine, 0.003, 0.45}});
            mixInto(out, s, 0.12 * i);
        }
        pad(out, 0.05, 0.1);
        return out;
    }
    if (n == "error") return synth({{220, 0, 0.18, 0.35, Wave::Square, 0.005, 0.03},
                                    {0, 0, 0.06, 0}, {165, 0, 0.32, 0.35, Wave::Square, 0.005, 0.08}});
    if (n == "whistle")
        return synth({{1200, 2400, 0.22, 0.4, Wave::Sine, 0.02, 0.03, 6}, {0, 0, 0.05, 0},
                      {1500, 2600, 0.35, 0.4, Wave::Sine, 0.02, 0.1, 6}});
    if (n == "doctor") {
        // A friendly "ding-dong" and a little heartbeat.
        Pcm out = chime({784, 659}, 0.35, 0.4);
        for (int i = 0; i < 3; ++i) {
            // The two beats, 0.2 seconds apart and repeated every 0.7, begin while the chime is
            // still fading; it ends at 1.4.
            mixInto(out, synth({{70, 50, 0.09, 0.6, Wave::Sine, 0.005, 0.05}}), 1.0 + 0.7 * i);
            mixInto(out, synth({{65, 45, 0.11, 0.5, Wave::Sine, 0.005, 0.06}}), 1.2 + 0.7 * i);
        }
        return out;
    }
    if (n == "pharmacy") {
        Pcm out = chime({523, 659, 784, 1047}, 0.15, 0.35);
        mixInto(out, synth({{1800, 2600, 0.25, 0.3, Wave::Sine, 0.02, 0.08, 5}}), 0.8);
        return out;
    }
    if (n == "boing") return synth({{180, 520, 0.35, 0.45, Wave::Triangle, 0.005, 0.15, 9}});
    if (n == "splash") {
        Pcm s = synth({{1, 0, 0.5, 0.35, Wave::Noise, 0.01, 0.4}});
        mixInto(s, synth({{600, 200, 0.25, 0.2, Wave::Sine, 0.01, 0.1}}), 0);
        return s;
    }
    if (n == "chirp")
        return synth({{2200, 3400, 0.08, 0.3}, {0, 0, 0.05, 0}, {2300, 3600, 0.08, 0.3}, {0, 0, 0.05, 0},
                      {2500, 3800, 0.1, 0.3}});
    if (n == "pop") return synth({{900, 300, 0.08, 0.5, Wave::Sine, 0.002, 0.05}});
    if (n == "fanfare") return chime({523, 659, 784, 1047, 784, 1047}, 0.16, 0.3);
    if (n == "tada") return chime({784, 1047, 1319}, 0.12, 0.4);
    if (n == "drum") {
        Pcm out;
        for (int i = 0; i < 4; ++i) mixInto(out, synth({{90, 50, 0.15, 0.6, Wave::Sine, 0.002, 0.12}}), 0.2 * i);
        return out;
    }
    if (n == "bell") return chime({1319, 1047}, 0.4, 0.35);
    if (n == "ding") return chime({1568}, 0.3, 0.35);
    if (n == "roar") {
        Pcm s = synth({{1, 0, 0.7, 0.3, Wave::Noise, 0.1, 0.3}});
        mixInto(s, synth({{110, 70, 0.7, 0.3, Wave::Square, 0.1, 0.3, 7}}), 0);
        return s;
    }
    if (n == "trumpet") return synth({{330, 0, 0.2, 0.3, Wave::Square, 0.03, 0.05, 5}, {440, 0, 0.5, 0.3, Wave::Square, 0.03, 0.2, 5}});
    if (n == "hiss") return synth({{1, 0, 0.8, 0.25, Wave::Noise, 0.1, 0.3}});
    if (n == "bubble" || n == "bubbles") {
        Pcm out;
        for (int i = 0; i < 6; ++i) mixInto(out, synth({{400.0 + 90 * (i % 3), 900.0 + 120 * i, 0.07, 0.3}}), 0.11 * i);
        return out;
    }
    if (n == "buzz") return synth({{180, 0, 0.9, 0.25, Wave::Square, 0.05, 0.2, 11}});
    if (n == "creak") return synth({{260, 180, 0.6, 0.25, Wave::Square, 0.05, 0.15, 23}});
    if (n == "plop") return synth({{520, 140, 0.12, 0.5, Wave::Sine, 0.002, 0.08}, {0, 0, 0.05, 0},
                                   {300, 120, 0.1, 0.25, Wave::Sine, 0.002, 0.08}});
    if (n == "rising") return synth({{300, 1200, 0.9, 0.3, Wave::Triangle, 0.05, 0.2, 4}});
    if (n == "steps") {
        Pcm out;
        // Each synth call starts from the same seed, so the five bursts are identical.
        for (int i = 0; i < 5; ++i) mixInto(out, synth({{1, 0, 0.06, 0.4, Wave::Noise, 0.002, 0.05}}), 0.18 * i);
        return out;
    }
    if (n == "whoosh") return synth({{1, 0, 0.6, 0.3, Wave::Noise, 0.25, 0.3}});
    return chime({659, 784, 988}, 0.18, 0.3);
}

// The word standing earliest in the text wins, whatever its place in the list: "a splash, then a
// bell" gives splash. Matching ignores word boundaries, so "padding" contains ding.
Pcm toneFor(std::string_view description) {
    std::string d = lower(description);
    static const char* words[] = {"stars",  "error", "whistle", "doctor", "pharmacy", "boing",  "splash",
                                  "chirp",  "pop",   "fanfare", "tada",   "drum",     "bell",   "ding",
                                  "roar",   "trumpet", "hiss",  "bubble", "jump",     "bounce", "water",
                                  "tweet",  "sing",  "heart",   "splish", "wave",     "snap",   "click",
                                  "buzz",   "creak", "plop",    "rising", "steps",    "whoosh"};
    std::size_t best = std::string::npos;
    std::string word;
    for (const char* w : words) {
        auto at = d.find(w);
        // This also settles words inside others: sing occurs in "rising" at 2, but rising itself
        // is found at 0.
        if (at != std::string::npos && at < best) {
            best = at;
            word = w;
        }
    }
    // Words that namedTone does not know are mapped to ones it does; passed on unchanged they
    // would get its closing chime.
    if (word == "jump" || word == "bounce") word = "boing";
    if (word == "water" || word == "splish" || word == "wave") word = "splash";
    if (word == "tweet" || word == "sing") word = "chirp";
    if (word == "heart") word = "doctor";
    if (word == "snap" || word == "click") word = "pop";
    return namedTone(word);
}

}  // namespace mkdata

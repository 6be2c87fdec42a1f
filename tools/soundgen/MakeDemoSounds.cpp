// Writes the demo's sounds: a click, a group of three pickup chirps in three WAV encodings, a
// looping Ogg Vorbis ambience of soft noise over a hum, the interface button's blip, three
// looping music pieces (Ogg Vorbis), a short sung voice line, the runway's garment sounds and
// its crowd, warning, jingle and button sounds, the level end's two phrases and the end-game
// ceremony's music, the power-ups' sounds, the scoring show's pings, score chime and
// commentator's lines, and the tutorial tip's pop.
// Usage: zs_make_demo_sounds <output folder>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr float kTwoPi = 6.2831853f;

// Frames of interleaved channels.
struct Clip {
  int rate;
  int channels;
  std::vector<float> samples;
};

bool Write(const std::filesystem::path& path, int format, const Clip& clip) {
  SF_INFO info{};
  info.samplerate = clip.rate;
  info.channels = clip.channels;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) {
    std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
    return false;
  }
  const sf_count_t frames = static_cast<sf_count_t>(clip.samples.size()) / clip.channels;
  const bool written = sf_writef_float(file, clip.samples.data(), frames) == frames;
  return sf_close(file) == 0 && written;
}

// A short bright tick that dies away at once.
Clip Click() {
  Clip clip{44100, 1, {}};
  const int frames = clip.rate * 40 / 1000;
  for (int i = 0; i < frames; ++i) {
    const float t = float(i) / clip.rate;
    clip.samples.push_back(0.6f * std::exp(-t * 120.0f) * std::sin(kTwoPi * 2200.0f * t));
  }
  return clip;
}

// A rising chirp from one pitch to twice it, faded in and out.
Clip Chirp(int rate, int channels, float from) {
  Clip clip{rate, channels, {}};
  const int frames = rate * 150 / 1000;
  float phase = 0.0f;
  for (int i = 0; i < frames; ++i) {
    const float progress = float(i) / frames;
    phase += kTwoPi * from * (1.0f + progress) / rate;
    const float envelope = std::sin(3.14159265f * progress);
    for (int c = 0; c < channels; ++c) clip.samples.push_back(0.5f * envelope * std::sin(phase));
  }
  return clip;
}

// Six seconds that loop without a seam: the hum fits whole periods, and the noise is smoothed
// across the end into the start.
Clip Ambience() {
  Clip clip{44100, 2, {}};
  const int frames = clip.rate * 6;
  uint32_t state = 12345;
  auto noise = [&] {
    state = state * 1664525u + 1013904223u;
    return float(state >> 8) / float(1 << 24) * 2.0f - 1.0f;
  };
  std::vector<float> left(frames), right(frames);
  float smoothLeft = 0.0f, smoothRight = 0.0f;
  for (int pass = 0; pass < 2; ++pass) {  // the second pass starts from where the first ended
    for (int i = 0; i < frames; ++i) {
      smoothLeft += 0.02f * (noise() - smoothLeft);
      smoothRight += 0.02f * (noise() - smoothRight);
      left[i] = smoothLeft;
      right[i] = smoothRight;
    }
  }
  for (int i = 0; i < frames; ++i) {
    const float t = float(i) / clip.rate;
    const float hum = 0.08f * std::sin(kTwoPi * 110.0f * t) + 0.04f * std::sin(kTwoPi * 165.0f * t);
    clip.samples.push_back(hum + 1.5f * left[i]);
    clip.samples.push_back(hum + 1.5f * right[i]);
  }
  return clip;
}

// The buttons' sound: two short notes a fifth apart, soft at both ends.
Clip Blip() {
  Clip clip{44100, 1, {}};
  const int frames = clip.rate * 180 / 1000;
  for (int i = 0; i < frames; ++i) {
    const float t = float(i) / clip.rate;
    const float pitch = i < frames / 3 ? 880.0f : 1320.0f;
    const float envelope = std::min(1.0f, t * 400.0f) * std::exp(-t * 14.0f);
    clip.samples.push_back(0.45f * envelope * std::sin(kTwoPi * pitch * t));
  }
  return clip;
}

// An accessory put in place: a soft tap and a bright shimmer falling away.
Clip AccessoryPlace() {
  Clip clip{44100, 1, {}};
  const int frames = clip.rate * 250 / 1000;
  for (int i = 0; i < frames; ++i) {
    const float t = float(i) / clip.rate;
    const float tap = std::exp(-t * 90.0f) * std::sin(kTwoPi * 220.0f * t);
    const float shimmer = std::min(1.0f, t * 300.0f) * std::exp(-t * 12.0f) *
                          (std::sin(kTwoPi * 1568.0f * t) + 0.5f * std::sin(kTwoPi * 2093.0f * t));
    clip.samples.push_back(0.35f * tap + 0.25f * shimmer);
  }
  return clip;
}

// One note of a plucked, slightly hollow timbre that has died away by the note's end, so a piece
// of whole notes loops without a seam.
void AddNote(std::vector<float>& out, int rate, float frequency, float seconds, float level) {
  const int frames = int(seconds * rate);
  for (int i = 0; i < frames; ++i) {
    const float t = float(i) / rate;
    const float fade = 1.0f - float(i) / frames;
    const float envelope = std::min(1.0f, t * 200.0f) * std::exp(-t * 3.0f) * fade;
    const float wave = std::sin(kTwoPi * frequency * t) + 0.3f * std::sin(kTwoPi * 2.0f * frequency * t) +
                       0.15f * std::sin(kTwoPi * 3.0f * frequency * t);
    out.push_back(level * envelope * wave);
  }
}

// A looping piece: each chord's notes rise one after another over a held root an octave down.
Clip Piece(const std::vector<std::vector<float>>& chords, float noteSeconds) {
  Clip clip{22050, 1, {}};
  for (const auto& chord : chords) {
    std::vector<float> melody, bass;
    for (float note : chord) AddNote(melody, clip.rate, note, noteSeconds, 0.28f);
    AddNote(bass, clip.rate, chord.front() / 2.0f, noteSeconds * float(chord.size()), 0.22f);
    for (size_t i = 0; i < melody.size(); ++i) clip.samples.push_back(melody[i] + (i < bass.size() ? bass[i] : 0.0f));
  }
  return clip;
}

// A sung "la-la" line: harmonics of a gliding pitch with vibrato, shaped like a vowel.
Clip Voice() {
  Clip clip{22050, 1, {}};
  const int frames = clip.rate * 900 / 1000;
  float phase = 0.0f;
  for (int i = 0; i < frames; ++i) {
    const float t = float(i) / clip.rate;
    const float progress = float(i) / frames;
    const float pitch = (progress < 0.5f ? 330.0f : 392.0f) * (1.0f + 0.015f * std::sin(kTwoPi * 5.5f * t));
    phase += kTwoPi * pitch / clip.rate;
    const float syllable = std::sin(3.14159265f * std::fmod(progress * 2.0f, 1.0f));
    float sample = 0.0f;
    for (int h = 1; h <= 6; ++h) {
      const float formant = std::exp(-std::pow((h * pitch - 800.0f) / 500.0f, 2.0f)) + 0.3f / h;
      sample += formant * std::sin(phase * h);
    }
    clip.samples.push_back(0.3f * syllable * sample);
  }
  return clip;
}

// A garment moving: a breathy swish of filtered noise under a short glide from one pitch to
// another, for picking a garment up (rising), putting it on (a soft low pop) or back (falling).
Clip Swish(float from, float to, int milliseconds, uint32_t seed) {
  Clip clip{22050, 1, {}};
  const int frames = clip.rate * milliseconds / 1000;
  uint32_t state = seed;
  float smooth = 0.0f;
  float phase = 0.0f;
  for (int i = 0; i < frames; ++i) {
    const float progress = float(i) / frames;
    state = state * 1664525u + 1013904223u;
    smooth += 0.25f * (float(state >> 8) / float(1 << 24) * 2.0f - 1.0f - smooth);
    phase += kTwoPi * (from + (to - from) * progress) / clip.rate;
    const float envelope = std::sin(3.14159265f * progress) * (1.0f - 0.5f * progress);
    clip.samples.push_back(envelope * (0.35f * smooth + 0.3f * std::sin(phase)));
  }
  return clip;
}

// A beep of one pitch with soft edges.
void AddBeep(std::vector<float>& out, int rate, float frequency, int ms, float level) {
  const int frames = rate * ms / 1000;
  for (int i = 0; i < frames; ++i) {
    const float t = float(i) / rate;
    const float edge = std::min(1.0f, std::min(t, float(frames - i) / rate) * 200.0f);
    out.push_back(level * edge * (std::sin(kTwoPi * frequency * t) + 0.25f * std::sin(kTwoPi * 3.0f * frequency * t)));
  }
}

void AddSilence(std::vector<float>& out, int rate, int ms) { out.insert(out.end(), size_t(rate * ms / 1000), 0.0f); }

// The level clock's warning: short beeps of one pitch with gaps between them.
Clip Alarm(float frequency, int beeps, int beepMs) {
  Clip clip{22050, 1, {}};
  for (int i = 0; i < beeps; ++i) {
    AddBeep(clip.samples, clip.rate, frequency, beepMs, 0.4f);
    AddSilence(clip.samples, clip.rate, beepMs / 2);
  }
  return clip;
}

// Notes struck one after another that ring on together, a small fanfare or chime.
Clip Arpeggio(const std::vector<float>& notes, int stepMs, float ringSeconds) {
  Clip clip{22050, 1, {}};
  const int step = clip.rate * stepMs / 1000;
  clip.samples.assign(size_t(step) * notes.size() + size_t(ringSeconds * clip.rate), 0.0f);
  for (size_t n = 0; n < notes.size(); ++n) {
    std::vector<float> note;
    AddNote(note, clip.rate, notes[n], ringSeconds, 0.22f);
    for (size_t i = 0; i < note.size() && n * step + i < clip.samples.size(); ++i) clip.samples[n * step + i] += note[i];
  }
  return clip;
}

// The send button: a quick rising swish of noise and a tick at its top.
Clip SendSwish() {
  Clip clip{22050, 1, {}};
  const int frames = clip.rate * 220 / 1000;
  uint32_t state = 777;
  float smooth = 0.0f;
  for (int i = 0; i < frames; ++i) {
    state = state * 1664525u + 1013904223u;
    const float progress = float(i) / frames;
    const float noise = float(state >> 8) / float(1 << 24) * 2.0f - 1.0f;
    smooth += (0.05f + 0.6f * progress) * (noise - smooth);  // brighter as it rises
    const float t = float(i) / clip.rate;
    const float tick = progress > 0.8f ? std::exp(-(progress - 0.8f) * 60.0f) * std::sin(kTwoPi * 1800.0f * t) : 0.0f;
    clip.samples.push_back(0.5f * std::sin(3.14159265f * progress) * smooth + 0.3f * tick);
  }
  return clip;
}

// A crowd: many voices as smoothed noise that swells and fades; with claps, sharp noise bursts
// at random; with flashes, high clicks of cameras. Looped, the murmur is smoothed across its end.
Clip Crowd(int ms, float swell, int claps, int flashes, uint32_t seed, bool loop) {
  Clip clip{22050, 2, {}};
  const int frames = clip.rate * ms / 1000;
  uint32_t state = seed;
  auto noise = [&] {
    state = state * 1664525u + 1013904223u;
    return float(state >> 8) / float(1 << 24) * 2.0f - 1.0f;
  };
  std::vector<float> murmur[2] = {std::vector<float>(frames), std::vector<float>(frames)};
  float smooth[2] = {0.0f, 0.0f};
  for (int pass = 0; pass < (loop ? 2 : 1); ++pass) {
    for (int i = 0; i < frames; ++i) {
      for (int c = 0; c < 2; ++c) {
        smooth[c] += 0.08f * (noise() - smooth[c]);
        murmur[c][i] = smooth[c];
      }
    }
  }
  std::vector<float> hits(frames, 0.0f);
  for (int k = 0; k < claps + flashes; ++k) {
    const int at = int((noise() * 0.5f + 0.5f) * float(frames - clip.rate / 10));
    const bool flash = k >= claps;
    for (int i = 0; i < clip.rate / 25 && at + i < frames; ++i) {
      const float t = float(i) / clip.rate;
      hits[size_t(at + i)] += flash ? 0.25f * std::exp(-t * 300.0f) * std::sin(kTwoPi * 3500.0f * t)
                                    : 0.2f * std::exp(-t * 90.0f) * noise();
    }
  }
  for (int i = 0; i < frames; ++i) {
    const float progress = float(i) / frames;
    const float envelope = loop ? 1.0f : std::min(1.0f, progress * 8.0f) * (1.0f - std::pow(progress, 3.0f));
    const float voices = 0.8f * (1.0f + swell * std::sin(3.14159265f * progress)) * envelope;
    for (int c = 0; c < 2; ++c) clip.samples.push_back(voices * murmur[c][size_t(i)] + hits[size_t(i)]);
  }
  return clip;
}

// A disappointed "aww": a vowel whose pitch sinks, with a murmur under it.
Clip Aww() {
  Clip clip = Crowd(1400, 0.2f, 0, 0, 99, false);
  float phase = 0.0f;
  for (size_t i = 0; i < clip.samples.size() / 2; ++i) {
    const float progress = float(i) / float(clip.samples.size() / 2);
    phase += kTwoPi * (260.0f - 90.0f * progress) / clip.rate;
    float voice = 0.0f;
    for (int h = 1; h <= 5; ++h) voice += std::exp(-std::pow((h * 200.0f - 700.0f) / 400.0f, 2.0f)) * std::sin(phase * h);
    const float sample = 0.15f * std::sin(3.14159265f * progress) * voice;
    clip.samples[2 * i] += sample;
    clip.samples[2 * i + 1] += sample;
  }
  return clip;
}

// The runway's sounds: the audience's murmur that loops under a level, the clock's warnings, the
// special runs' jingles, the send button, and the crowd reactions of the scoring show.
bool WriteRunwaySounds(const std::filesystem::path& folder) {
  const int wav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  return Write(folder / "audience_ambient.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, Crowd(5000, 0.0f, 0, 0, 4242, true)) &&
         Write(folder / "hurry_0.wav", wav, Alarm(988.0f, 3, 140)) &&
         Write(folder / "hurry_1.wav", wav, Alarm(1175.0f, 4, 100)) &&
         Write(folder / "pair_0.wav", wav, Arpeggio({523.3f, 659.3f}, 120, 0.6f)) &&
         Write(folder / "pair_1.wav", wav, Arpeggio({587.3f, 740.0f}, 120, 0.6f)) &&
         Write(folder / "climax_0.wav", wav, Arpeggio({392.0f, 523.3f, 659.3f, 784.0f}, 110, 0.9f)) &&
         Write(folder / "climax_1.wav", wav, Arpeggio({440.0f, 554.4f, 659.3f, 880.0f}, 110, 0.9f)) &&
         Write(folder / "send_to_runway_click.wav", wav, SendSwish()) &&
         Write(folder / "cheers_cameras_2.wav", wav, Crowd(2200, 0.8f, 12, 10, 11, false)) &&
         Write(folder / "applause_cheers.wav", wav, Crowd(2000, 0.6f, 30, 0, 22, false)) &&
         Write(folder / "cheers_cameras.wav", wav, Crowd(1800, 0.7f, 8, 8, 33, false)) &&
         Write(folder / "standing_ovation.wav", wav, Crowd(2600, 1.0f, 45, 14, 44, false)) &&
         Write(folder / "terrible_score_aw.wav", wav, Aww());
}

// A short run of plucked notes (a fanfare rising, a sigh falling), the last one held.
Clip Phrase(const std::vector<float>& notes, float noteSeconds) {
  Clip clip{22050, 1, {}};
  for (size_t i = 0; i < notes.size(); ++i) {
    const bool last = i + 1 == notes.size();
    AddNote(clip.samples, clip.rate, notes[i], last ? noteSeconds * 4.0f : noteSeconds, 0.4f);
  }
  return clip;
}

// The level end's two phrases and the end-game ceremony's music.
bool WriteLevelEndSounds(const std::filesystem::path& folder) {
  const int wav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  return Write(folder / "level_end_win.wav", wav, Phrase({392.0f, 523.3f, 659.3f, 784.0f, 1046.5f}, 0.12f)) &&
         Write(folder / "level_end_lose.wav", wav, Phrase({440.0f, 415.3f, 392.0f, 329.6f}, 0.22f)) &&
         Write(folder / "stage_4.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS,
               Piece({{261.6f, 329.6f, 392.0f, 523.3f, 659.3f}, {349.2f, 440.0f, 523.3f, 698.5f, 880.0f},
                      {392.0f, 493.9f, 587.3f, 784.0f, 987.8f}, {261.6f, 392.0f, 523.3f, 659.3f, 1046.5f}},
                     0.3f));
}

// Dressing a model: a piece taken off, a garment the model refuses, the voice-over's verdicts on a
// garment (pleased phrases rising, doubtful ones falling) and a power-up landing on a model.
bool WriteDressingSounds(const std::filesystem::path& folder) {
  const int wav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  return Write(folder / "unuse_clothes.wav", wav, Swish(520.0f, 300.0f, 170, 17)) &&
         Write(folder / "gender_0.wav", wav, Alarm(220.0f, 2, 90)) &&
         Write(folder / "gender_1.wav", wav, Alarm(196.0f, 2, 110)) &&
         Write(folder / "style_matched_0.wav", wav, Phrase({523.3f, 659.3f, 784.0f}, 0.09f)) &&
         Write(folder / "style_matched_1.wav", wav, Phrase({587.3f, 740.0f, 880.0f}, 0.09f)) &&
         Write(folder / "style_matched_2.wav", wav, Phrase({440.0f, 554.4f, 659.3f, 880.0f}, 0.08f)) &&
         Write(folder / "style_matched_3.wav", wav, Phrase({392.0f, 493.9f, 587.3f, 784.0f}, 0.08f)) &&
         Write(folder / "style_mismatched_0.wav", wav, Phrase({392.0f, 349.2f}, 0.18f)) &&
         Write(folder / "style_mismatched_1.wav", wav, Phrase({440.0f, 370.0f}, 0.18f)) &&
         Write(folder / "style_mismatched_2.wav", wav, Phrase({349.2f, 293.7f}, 0.2f)) &&
         Write(folder / "powerup_received.wav", wav, Arpeggio({659.3f, 880.0f, 1318.5f}, 70, 0.5f));
}

// The older scoring screen: the chain and signature bonuses, the stars of a final score (a
// fanfare from three stars, a small phrase below) and the final score's chime.
bool WriteOlderShowSounds(const std::filesystem::path& folder) {
  const int wav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  return Write(folder / "style_chain.wav", wav, Arpeggio({523.3f, 659.3f, 784.0f}, 90, 0.6f)) &&
         Write(folder / "model_chain.wav", wav, Arpeggio({440.0f, 587.3f, 740.0f}, 90, 0.6f)) &&
         Write(folder / "outfit_bonus.wav", wav, Arpeggio({392.0f, 523.3f, 659.3f, 784.0f, 1046.5f}, 80, 0.7f)) &&
         Write(folder / "get_star_major.wav", wav, Phrase({523.3f, 659.3f, 784.0f, 1046.5f}, 0.1f)) &&
         Write(folder / "get_star_minor.wav", wav, Phrase({440.0f, 523.3f}, 0.12f)) &&
         Write(folder / "final_score.wav", wav, Arpeggio({784.0f, 1046.5f}, 60, 0.5f));
}

// The power-ups as they are used: a glittering run for Dazzle, a riffle of swishes for the
// shuffles, and a short motif each for the others.
bool WritePowerUpSounds(const std::filesystem::path& folder) {
  const int wav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  Clip shuffle = Swish(300.0f, 900.0f, 120, 19);
  const Clip second = Swish(900.0f, 400.0f, 140, 23);
  shuffle.samples.insert(shuffle.samples.end(), second.samples.begin(), second.samples.end());
  return Write(folder / "powerup_dazzle.wav", wav, Arpeggio({1046.5f, 1318.5f, 1568.0f, 2093.0f, 2637.0f}, 60, 0.7f)) &&
         Write(folder / "powerup_shuffle.wav", wav, shuffle) &&
         Write(folder / "powerup_matching.wav", wav, Arpeggio({523.3f, 784.0f}, 90, 0.4f)) &&
         Write(folder / "powerup_swapstyle.wav", wav, Phrase({659.3f, 523.3f, 659.3f}, 0.08f)) &&
         Write(folder / "powerup_supermodel.wav", wav, Arpeggio({392.0f, 523.3f, 659.3f, 784.0f, 1046.5f}, 80, 0.8f)) &&
         Write(folder / "powerup_highlight.wav", wav, Arpeggio({880.0f, 1174.7f}, 70, 0.5f));
}

// A short bell: the scoring show's ping n (1 to 15) rises one step of a major scale per number.
Clip Ping(int n) {
  static const int kSteps[7] = {0, 2, 4, 5, 7, 9, 11};
  const int semitones = 12 * ((n - 1) / 7) + kSteps[(n - 1) % 7];
  const float frequency = 523.3f * std::pow(2.0f, float(semitones) / 12.0f);
  Clip clip{22050, 1, {}};
  const int frames = clip.rate * 300 / 1000;
  for (int i = 0; i < frames; ++i) {
    const float t = float(i) / clip.rate;
    const float envelope = std::min(1.0f, t * 800.0f) * std::exp(-t * 11.0f);
    clip.samples.push_back(0.3f * envelope *
                           (std::sin(kTwoPi * frequency * t) + 0.35f * std::sin(kTwoPi * 2.76f * frequency * t)));
  }
  return clip;
}

// A commentator's line: syllables of a voice whose pitch glides from one value to another, with
// the vowel's brightness giving each line its mood.
Clip Comment(int syllables, float fromPitch, float toPitch, int ms, float formant) {
  Clip clip{22050, 1, {}};
  const int frames = clip.rate * ms / 1000;
  float phase = 0.0f;
  for (int i = 0; i < frames; ++i) {
    const float t = float(i) / clip.rate;
    const float progress = float(i) / frames;
    const float pitch = (fromPitch + (toPitch - fromPitch) * progress) * (1.0f + 0.02f * std::sin(kTwoPi * 6.0f * t));
    phase += kTwoPi * pitch / clip.rate;
    const float syllable = std::pow(std::sin(3.14159265f * std::fmod(progress * float(syllables), 1.0f)), 0.7f);
    float sample = 0.0f;
    for (int h = 1; h <= 8; ++h) {
      const float weight = std::exp(-std::pow((h * pitch - formant) / 450.0f, 2.0f)) + 0.25f / h;
      sample += weight * std::sin(phase * h);
    }
    clip.samples.push_back(0.22f * syllable * sample);
  }
  return clip;
}

// The scoring show: fifteen pings, the developer's score chime and the commentator's six lines
// from delighted (rising, bright) to appalled (sinking, dark).
bool WriteShowSounds(const std::filesystem::path& folder) {
  const int wav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  bool ok = true;
  for (int n = 1; n <= 15 && ok; ++n) {
    const std::string name = "ping_" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".wav";
    ok = Write(folder / name, wav, Ping(n));
  }
  return ok && Write(folder / "score_pos_1.wav", wav, Arpeggio({784.0f, 987.8f, 1174.7f, 1568.0f}, 60, 0.4f)) &&
         Write(folder / "comment_great.wav", wav, Comment(3, 260.0f, 390.0f, 1100, 1100.0f)) &&
         Write(folder / "comment_lovely.wav", wav, Comment(2, 280.0f, 350.0f, 900, 1000.0f)) &&
         Write(folder / "comment_fine.wav", wav, Comment(2, 250.0f, 260.0f, 800, 850.0f)) &&
         Write(folder / "comment_soso.wav", wav, Comment(3, 240.0f, 220.0f, 1000, 700.0f)) &&
         Write(folder / "comment_poor.wav", wav, Comment(2, 230.0f, 180.0f, 900, 600.0f)) &&
         Write(folder / "comment_awful.wav", wav, Comment(3, 220.0f, 140.0f, 1200, 500.0f));
}

// A tutorial tip popping up: a soft low tap and a quick rise.
Clip Pop() {
  Clip clip{22050, 1, {}};
  const int frames = clip.rate * 120 / 1000;
  float phase = 0.0f;
  for (int i = 0; i < frames; ++i) {
    const float progress = float(i) / frames;
    phase += kTwoPi * (300.0f + 700.0f * progress) / clip.rate;
    clip.samples.push_back(0.4f * std::sin(3.14159265f * progress) * std::sin(phase));
  }
  return clip;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const bool ok = Write(folder / "click.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, Click()) &&
                  Write(folder / "pickup1.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, Chirp(22050, 1, 600.0f)) &&
                  Write(folder / "pickup2.wav", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, Chirp(22050, 1, 700.0f)) &&
                  Write(folder / "pickup3.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, Chirp(44100, 2, 800.0f)) &&
                  Write(folder / "ambience.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, Ambience()) &&
                  Write(folder / "button.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, Blip()) &&
                  Write(folder / "menu_theme.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS,
                        Piece({{261.6f, 329.6f, 392.0f, 523.3f}, {220.0f, 261.6f, 329.6f, 440.0f},
                               {174.6f, 220.0f, 261.6f, 349.2f}, {196.0f, 246.9f, 293.7f, 392.0f}},
                              0.5f)) &&
                  Write(folder / "seaside_0.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS,
                        Piece({{293.7f, 370.0f, 440.0f}, {246.9f, 293.7f, 370.0f}, {196.0f, 246.9f, 293.7f},
                               {220.0f, 277.2f, 329.6f}},
                              0.7f)) &&
                  Write(folder / "seaside_1.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS,
                        Piece({{329.6f, 415.3f, 493.9f}, {277.2f, 329.6f, 415.3f}, {220.0f, 277.2f, 329.6f},
                               {246.9f, 311.1f, 370.0f}},
                              0.6f)) &&
                  Write(folder / "hello.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, Voice()) &&
                  Write(folder / "pickup_clothes.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, Swish(400.0f, 900.0f, 160, 7)) &&
                  Write(folder / "use_clothes.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, Swish(260.0f, 180.0f, 200, 11)) &&
                  Write(folder / "drop_off_clothes.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, Swish(800.0f, 350.0f, 180, 13)) &&
                  WriteRunwaySounds(folder) &&
                  Write(folder / "accessory_place.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, AccessoryPlace()) &&
                  WriteLevelEndSounds(folder) && WriteDressingSounds(folder) && WriteOlderShowSounds(folder) &&
                  WritePowerUpSounds(folder) &&
                  WriteShowSounds(folder) &&
                  Write(folder / "help_popup.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, Pop());
  return ok ? 0 : 1;
}

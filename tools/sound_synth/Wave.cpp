/*
 * Does the sample arithmetic for sounds and writes them as WAV files. Mix adds without a limit, so
 * sums may pass 1; Normalize scales them to a peak, and WriteWav clamps whatever is still outside
 * -1 to 1.
 */
#include "tools/sound_synth/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace sound_synth {
namespace {

// Writes the low byte first, as WAV needs, whatever the machine's byte order.
void Put16(std::ofstream& out, uint16_t v) {
  const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  out.write(bytes, 2);
}

void Put32(std::ofstream& out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v & 0xFFFF));
  Put16(out, static_cast<uint16_t>(v >> 16));
}

}  // namespace

Wave Wave::Silence(float seconds) {
  Wave w;
  w.samples.assign(static_cast<size_t>(std::max(0.0f, seconds) * kSampleRate), 0.0f);
  return w;
}

void Wave::Mix(const Wave& other, float at, float gain) {
  const size_t start = static_cast<size_t>(std::max(0.0f, at) * kSampleRate);
  if (samples.size() < start + other.samples.size()) samples.resize(start + other.samples.size());
  for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
}

void Wave::Normalize(float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  // Silence has no peak to scale by, and going on would divide by zero.
  if (loudest <= 0) return;
  for (float& s : samples) s *= peak / loudest;
}

bool WriteWav(const Wave& wave, const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  // The error code is not looked at: if the folder is missing, opening the file fails next and
  // sets the message.
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  const uint32_t dataBytes = static_cast<uint32_t>(wave.samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out the first 8 bytes of the file: 4 for WAVE, 24 for the format chunk
  // and 8 for the data header make 36. One second is 44100 data bytes, so 44136 is written.
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kSampleRate);
  Put32(out, kSampleRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, dataBytes);
  for (float s : wave.samples) {
    const float clamped = std::clamp(s, -1.0f, 1.0f);
    // Scaling by 32767 keeps both 1 and -1 within int16_t; 0.5 becomes 16384.
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767))));
  }
  if (!out) error = "writing " + file.string() + " failed";
  return static_cast<bool>(out);
}

}  // namespace sound_synth

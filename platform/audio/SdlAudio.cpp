/*
 * Drives SDL_mixer behind the AudioBackend hooks. Open brings up the audio subsystem and then the
 * device, and the destructor undoes those steps in reverse. Chunk and Music load a clip on first
 * use and own it until the output goes; a clip that fails to load is marked broken in the library,
 * so later requests for it end at Resolve.
 */
#include "platform/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/NullAudio.h"

namespace audio {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;

// Adding 0.5 rounds to nearest: with a maximum of 128, 0.7 gives 89.6 and becomes 90, not 89.
int MixerVolume(float volume, bool muted) {
  return muted ? 0 : static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

std::string Reason(const char* error) {
  return error && *error ? error : "the sound system gave no reason";
}

// Silence that holds SDL's audio subsystem open and closes it when it goes.
class SilenceHoldingSdl : public NullAudio {
 public:
  ~SilenceHoldingSdl() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
};

}  // namespace

void SdlAudio::ChunkFree::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}
void SdlAudio::MusicFree::operator()(Mix_Music* music) const {
  Mix_FreeMusic(music);
}

std::unique_ptr<AudioBackend> SdlAudio::Open(ClipLibrary clips, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = Reason(SDL_GetError());
    // The subsystem did not start, so a plain null output with nothing to close is enough.
    return std::make_unique<NullAudio>();
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);  // WAV needs no decoder
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
    // The text is copied before Mix_Quit, as later library calls may change it.
    error = Reason(Mix_GetError());
    Mix_Quit();
    return std::make_unique<SilenceHoldingSdl>();
  }
  Mix_AllocateChannels(kChannels);
  auto audio = std::unique_ptr<SdlAudio>(new SdlAudio(std::move(clips)));
  audio->ApplyVolumes();
  return audio;
}

SdlAudio::SdlAudio(ClipLibrary clips) : clips_(std::move(clips)) {
  // The array has no initial value of its own, and ApplyVolumes reads every entry before any
  // effect has played.
  channelScale_.fill(1);
}

// Playback stops first, then the clips are freed while the mixer is still open. Left to the
// members' own destructors, they would be freed after Mix_CloseAudio.
SdlAudio::~SdlAudio() {
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  music_.clear();
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The pointer stays owned by the map; null means the clip is silent.
Mix_Chunk* SdlAudio::Chunk(const std::string& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second.get();
  auto file = clips_.Resolve(clip);
  if (!file) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV(file->c_str());
  if (!chunk) {
    clips_.MarkBroken(clip, Mix_GetError());
    return nullptr;
  }
  chunks_[clip].reset(chunk);
  return chunk;
}

Mix_Music* SdlAudio::Music(const std::string& clip) {
  if (auto it = music_.find(clip); it != music_.end()) return it->second.get();
  auto file = clips_.Resolve(clip);
  if (!file) return nullptr;
  Mix_Music* music = Mix_LoadMUS(file->c_str());
  if (!music) {
    clips_.MarkBroken(clip, Mix_GetError());
    return nullptr;
  }
  music_[clip].reset(music);
  return music;
}

void SdlAudio::StartMusic(const std::string& clip) {
  // The old track ends even when the new clip turns out to be silent.
  Mix_HaltMusic();
  // -1 loops without end.
  if (Mix_Music* music = Music(clip)) Mix_PlayMusic(music, -1);
}

void SdlAudio::EndMusic() {
  Mix_HaltMusic();
}

void SdlAudio::StartEffect(const std::string& clip, float scale) {
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return;
  // The volume goes on the channel first: a free one still holds its last effect's scale.
  const int channel = Mix_GroupAvailable(-1);
  // The upper bound also keeps the index inside channelScale_.
  if (channel < 0 || channel >= kChannels) return;  // every channel busy: dropped
  channelScale_[static_cast<size_t>(channel)] = scale;
  Mix_Volume(channel, MixerVolume(effectVolume() * scale, muted()));
  Mix_PlayChannel(channel, chunk, 0);
}

float SdlAudio::ClipLength(const std::string& clip) {
  Mix_Chunk* chunk = Chunk(clip);
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!chunk || Mix_QuerySpec(&frequency, &format, &channels) == 0) return 0;
  // Loading converts a chunk to the device's format, so its byte count is divided by the device's
  // rate: 44100 Hz, 2 channels and 16 bits make 176400 bytes a second, and 88200 bytes last 0.5 s.
  double bytesPerSecond = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8.0);
  return bytesPerSecond > 0 ? static_cast<float>(chunk->alen / bytesPerSecond) : 0.0f;
}

// Each channel keeps its own scale, so an effect already playing at half stays at half of the new
// effect volume.
void SdlAudio::ApplyVolumes() {
  Mix_VolumeMusic(MixerVolume(musicVolume(), muted()));
  for (int c = 0; c < kChannels; ++c)
    Mix_Volume(c, MixerVolume(effectVolume() * channelScale_[static_cast<size_t>(c)], muted()));
}

}  // namespace audio

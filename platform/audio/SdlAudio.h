#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/ClipLibrary.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace audio {

// Sound through SDL_mixer: music streamed from its file, effects decoded once and
// kept, on a fixed set of channels (an effect with no free channel is dropped).
class SdlAudio : public AudioBackend {
 public:
  static constexpr int kChannels = 16;

  // Opens the default sound device. When there is none, the output plays nothing (a
  // NullAudio) and error says why; SDL's audio subsystem then stays up until that
  // output goes, because closing it waits for SDL's device watcher (about 100 ms with
  // no device), which the start of the game should not.
  static std::unique_ptr<AudioBackend> Open(ClipLibrary clips, std::string& error);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  float ClipLength(const std::string& clip) override;

 protected:
  void StartMusic(const std::string& clip) override;
  void EndMusic() override;
  void StartEffect(const std::string& clip, float scale) override;
  void ApplyVolumes() override;

 private:
  struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const;
  };
  struct MusicFree {
    void operator()(Mix_Music* music) const;
  };

  explicit SdlAudio(ClipLibrary clips);
  Mix_Chunk* Chunk(const std::string& clip);
  Mix_Music* Music(const std::string& clip);

  ClipLibrary clips_;
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>, std::less<>> chunks_;
  std::map<std::string, std::unique_ptr<Mix_Music, MusicFree>, std::less<>> music_;
  // The scale of the effect each channel plays, kept through every volume change.
  std::array<float, kChannels> channelScale_;
};

}  // namespace audio

// The engine's audio sources played through SDL2_mixer: a looping stream per source (the first one streams
// as music, others play on reserved channels) and one-shots on free channels. A placed source's distance
// scales each of its channels' volume and its side pans them; the music stream takes the distance only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace app {

class MixerAudioDriver : public engine::AudioDriver {
 public:
  /// Opens the sound device; with `silent` SDL's dummy device is used, which plays nothing.
  /// Returns nullptr (with `error`) when no device opens.
  static std::unique_ptr<MixerAudioDriver> Open(bool silent, std::string& error);
  ~MixerAudioDriver() override;

  void Play(int source, const engine::AudioClip& clip, bool loop, float volume) override;
  void PlayOneShot(int source, const engine::AudioClip& clip, float volume) override;
  void Stop(int source) override;
  void SetVolume(int source, float volume) override;
  bool IsPlaying(int source) override;
  void Place(int source, engine::AudioPlacement placement) override;

 private:
  MixerAudioDriver() = default;
  struct Stream {
    int channel = -1;  // -1: the source plays as the music stream
  };
  struct OneShot {
    int source = 0;
    float scale = 1;  // of the source's volume
  };
  struct Music {
    Mix_Music* music = nullptr;
    std::shared_ptr<const std::vector<uint8_t>> bytes;  // the music reads from these while it plays
  };
  Mix_Chunk* Chunk(const engine::AudioClip& clip);
  Music* LoadMusic(const engine::AudioClip& clip);
  int FreeStreamChannel() const;
  void StopStream(int source);
  engine::AudioPlacement PlacementOf(int source) const;
  /// Sets a channel's volume for its source's placement and pans it to the source's side.
  void ApplyToChannel(int channel, int source, float volume);

  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, Music> music_;
  std::map<int, Stream> streams_;
  std::map<int, float> volumes_;
  std::map<int, engine::AudioPlacement> placements_;
  std::vector<bool> panned_;  // by channel: a side effect is registered on it
  std::vector<OneShot> oneShots_;  // by channel
  int musicOwner_ = 0;
  bool audioStarted_ = false;
};

}  // namespace app

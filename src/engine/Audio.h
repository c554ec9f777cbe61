// The engine's audio: clips by name, music and effect sources with volume, loop and mute, and the driver
// that makes the sound. Headless runs and tests use the silent driver, which records what it was asked.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

/// A sound by name: its encoded bytes (from the asset package) or a file path (built-in sounds).
struct AudioClip {
  std::string name;
  std::shared_ptr<const std::vector<uint8_t>> bytes;
  std::string path;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// What a source asks of the sound hardware. Source ids are unique for the run.
class AudioDriver {
 public:
  virtual ~AudioDriver() = default;
  /// Starts the clip as the source's one stream, replacing what it played.
  virtual void Play(int source, const AudioClip& clip, bool loop, float volume) = 0;
  /// Plays the clip once over whatever the source plays.
  virtual void PlayOneShot(int source, const AudioClip& clip, float volume) = 0;
  virtual void Stop(int source) = 0;
  /// Changes the volume of what the source plays now, without restarting it.
  virtual void SetVolume(int source, float volume) = 0;
  /// False once a stream that does not loop has reached its end.
  virtual bool IsPlaying(int source) = 0;
};

/// Plays nothing and counts what it was asked; its streams play until stopped.
class SilentAudioDriver : public AudioDriver {
 public:
  struct Call {
    std::string kind;  // "Play", "PlayOneShot", "Stop", "SetVolume"
    int source = 0;
    std::string clip;
    bool loop = false;
    float volume = 0;
  };
  void Play(int source, const AudioClip& clip, bool loop, float volume) override;
  void PlayOneShot(int source, const AudioClip& clip, float volume) override;
  void Stop(int source) override;
  void SetVolume(int source, float volume) override;
  bool IsPlaying(int source) override;

  const std::vector<Call>& calls() const { return calls_; }
  int Count(const std::string& kind) const;
  void Clear() { calls_.clear(); }

 private:
  std::vector<Call> calls_;
  std::vector<int> playing_;
};

class Audio {
 public:
  /// Installs a driver (the window's mixer); nullptr returns to a fresh silent driver.
  static void SetDriver(std::unique_ptr<AudioDriver> driver);
  static AudioDriver& Driver();
  /// The silent driver in use, or nullptr when another driver is installed.
  static SilentAudioDriver* Silent();
  static int NewSourceId();
};

/// One source of sound on an object: a clip with loop, volume and mute, or one-shots over each other.
class AudioSource : public Behaviour {
 public:
  AudioSource();
  AudioClipPtr clip;
  bool loop = false;
  /// Distance within which the source plays at full volume; kept for the scenes, 2D plays everything full.
  float minDistance = 1;

  float volume() const { return volume_; }
  void setVolume(float volume);
  bool mute() const { return mute_; }
  void setMute(bool mute);

  void Play();
  void Stop();
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
  bool isPlaying() const;
  int id() const { return id_; }

 protected:
  void OnDestroy() override;

 private:
  float Effective() const { return mute_ ? 0.0f : volume_; }
  int id_;
  float volume_ = 1;
  bool mute_ = false;
  bool started_ = false;
};

}  // namespace engine

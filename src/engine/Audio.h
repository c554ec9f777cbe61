// The engine's audio: clips by name, music and effect sources with volume, loop and mute, positional
// sources heard from the main camera, and the driver that makes the sound. Headless runs and tests use
// the silent driver, which records what it was asked.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vector.h"

namespace engine {

/// A sound by name: its encoded bytes (from the asset package) or a file path (built-in sounds).
struct AudioClip {
  std::string name;
  std::shared_ptr<const std::vector<uint8_t>> bytes;
  std::string path;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// How the listener hears a source: the share of its volume that its distance leaves, and the side it
/// comes from. The default is a sound heard as it is.
struct AudioPlacement {
  float gain = 1;  // 1 full volume, 0 silent
  float pan = 0;   // -1 wholly from the left, 0 ahead, 1 wholly from the right
  bool operator==(const AudioPlacement&) const = default;

  /// A sound `offset` world units from the listener, measured in the x-y plane (the camera's depth does
  /// not count: the world is flat). Full volume within `minDistance`, falling linearly to silence at
  /// `maxDistance`; the side follows how far across it stands, wholly to one side at `maxDistance`.
  /// `blend` mixes that placement (1) with the plain sound (0).
  static AudioPlacement At(Vec2 offset, float minDistance, float maxDistance, float blend);
};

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
  /// Places what the source plays now and all it starts later, one-shots included.
  virtual void Place(int source, AudioPlacement placement) = 0;
};

/// Plays nothing and counts what it was asked; its streams play until stopped.
class SilentAudioDriver : public AudioDriver {
 public:
  struct Call {
    std::string kind;  // "Play", "PlayOneShot", "Stop", "SetVolume", "Place"
    int source = 0;
    std::string clip;
    bool loop = false;
    float volume = 0;
    /// The source's placement, as it applies to the sound started or changed here.
    AudioPlacement placement;
  };
  void Play(int source, const AudioClip& clip, bool loop, float volume) override;
  void PlayOneShot(int source, const AudioClip& clip, float volume) override;
  void Stop(int source) override;
  void SetVolume(int source, float volume) override;
  bool IsPlaying(int source) override;
  /// Recorded only when the source's placement changes.
  void Place(int source, AudioPlacement placement) override;

  const std::vector<Call>& calls() const { return calls_; }
  int Count(const std::string& kind) const;
  void Clear() { calls_.clear(); }

 private:
  AudioPlacement PlacementOf(int source) const;
  std::vector<Call> calls_;
  std::vector<int> playing_;
  std::map<int, AudioPlacement> placements_;
};

class Audio {
 public:
  /// Installs a driver (the window's mixer); nullptr returns to a fresh silent driver.
  static void SetDriver(std::unique_ptr<AudioDriver> driver);
  static AudioDriver& Driver();
  /// The silent driver in use, or nullptr when another driver is installed.
  static SilentAudioDriver* Silent();
  static int NewSourceId();
  /// Where positional sources are heard from: the main camera; none without a camera.
  static std::optional<Vec3> ListenerPosition();
};

/// One source of sound on an object: a clip with loop, volume and mute, or one-shots over each other.
/// A positional source (spatialBlend above 0) is placed against the listener when it starts a sound,
/// and again while its stream plays.
class AudioSource : public Behaviour {
 public:
  AudioSource();
  AudioClipPtr clip;
  bool loop = false;
  /// World units from the listener within which a positional source plays at full volume, and at which
  /// it falls silent.
  float minDistance = 1;
  float maxDistance = 500;
  /// 0 plays the sound as it is, 1 wholly by where it stands against the listener; between, a mix.
  float spatialBlend = 0;
  /// Where the sound comes from when that is not the object itself (a label standing for a world point).
  std::optional<Vec3> worldPosition;

  /// How the listener hears the source now; plain without a listener.
  AudioPlacement Placement() const;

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
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  float Effective() const { return mute_ ? 0.0f : volume_; }
  /// Tells the driver the placement when it is not the one last told (always before a positional sound
  /// starts, so a driver installed since hears it too).
  void Place(bool starting);
  int id_;
  AudioPlacement placed_;
  float volume_ = 1;
  bool mute_ = false;
  bool started_ = false;
};

}  // namespace engine

#include "engine/Audio.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

namespace {

struct AudioState {
  std::unique_ptr<AudioDriver> driver;
  int nextId = 1;
  bool hooked = false;
};

AudioState& A() {
  static AudioState* s = new AudioState;
  if (!s->hooked) {
    s->hooked = true;
    // A clean start keeps the installed driver but forgets what the silent one recorded.
    Engine::OnReset([] {
      if (auto* silent = dynamic_cast<SilentAudioDriver*>(A().driver.get())) *silent = SilentAudioDriver{};
    });
  }
  return *s;
}

}  // namespace

void SilentAudioDriver::Play(int source, const AudioClip& clip, bool loop, float volume) {
  calls_.push_back({"Play", source, clip.name, loop, volume});
  if (std::find(playing_.begin(), playing_.end(), source) == playing_.end()) playing_.push_back(source);
}

void SilentAudioDriver::PlayOneShot(int source, const AudioClip& clip, float volume) {
  calls_.push_back({"PlayOneShot", source, clip.name, false, volume});
}

void SilentAudioDriver::Stop(int source) {
  calls_.push_back({"Stop", source, "", false, 0});
  playing_.erase(std::remove(playing_.begin(), playing_.end(), source), playing_.end());
}

void SilentAudioDriver::SetVolume(int source, float volume) { calls_.push_back({"SetVolume", source, "", false, volume}); }

bool SilentAudioDriver::IsPlaying(int source) {
  return std::find(playing_.begin(), playing_.end(), source) != playing_.end();
}

int SilentAudioDriver::Count(const std::string& kind) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.kind == kind; }));
}

void Audio::SetDriver(std::unique_ptr<AudioDriver> driver) {
  A().driver = driver ? std::move(driver) : std::make_unique<SilentAudioDriver>();
}

AudioDriver& Audio::Driver() {
  auto& a = A();
  if (!a.driver) a.driver = std::make_unique<SilentAudioDriver>();
  return *a.driver;
}

SilentAudioDriver* Audio::Silent() { return dynamic_cast<SilentAudioDriver*>(&Driver()); }

int Audio::NewSourceId() { return A().nextId++; }

AudioSource::AudioSource() : id_(Audio::NewSourceId()) {}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  Audio::Driver().SetVolume(id_, Effective());
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  Audio::Driver().SetVolume(id_, Effective());
}

void AudioSource::Play() {
  if (!clip) return;
  started_ = true;
  Audio::Driver().Play(id_, *clip, loop, Effective());
}

void AudioSource::Stop() {
  started_ = false;
  Audio::Driver().Stop(id_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot) return;
  Audio::Driver().PlayOneShot(id_, *oneShot, Effective() * volumeScale);
}

bool AudioSource::isPlaying() const { return started_ && Audio::Driver().IsPlaying(id_); }

void AudioSource::OnDestroy() {
  if (started_) Audio::Driver().Stop(id_);
}

}  // namespace engine

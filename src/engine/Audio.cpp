/*
 * Passes what each source asks for to the one installed driver and works out how distance and side
 * change a sound. A source keeps its own volume, mute and last placement; the driver knows it only
 * by its id. A start sends the placement first and the sound second, so the driver already has the
 * position when the stream or one-shot begins. While a positional stream plays, late updates send
 * the placement again when it has changed.
 */
#include "engine/Audio.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Object.h"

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
      // Assigning in place keeps pointers from Silent() valid. nextId is left alone, so ids stay
      // unique across resets.
      if (auto* silent = dynamic_cast<SilentAudioDriver*>(A().driver.get())) *silent = SilentAudioDriver{};
    });
  }
  return *s;
}

}  // namespace

AudioPlacement AudioPlacement::At(Vec2 offset, float minDistance, float maxDistance, float blend) {
  blend = std::clamp(blend, 0.0f, 1.0f);
  const float d = offset.Length();
  float rolloff = 0;
  // The falloff branch below runs only with minDistance < d < maxDistance, so its divisor is above
  // zero. With distances 1 and 5, d = 3 gives 0.5.
  if (d <= minDistance) rolloff = 1;
  else if (d < maxDistance) rolloff = (maxDistance - d) / (maxDistance - minDistance);
  const float side = maxDistance > 0 ? std::clamp(offset.x / maxDistance, -1.0f, 1.0f) : 0.0f;
  // With blend 0.5, rolloff 0.5 and side 0.6, the gain is 0.5 + 0.25 = 0.75 and the pan 0.3.
  return {1 - blend + blend * rolloff, blend * side};
}

AudioPlacement SilentAudioDriver::PlacementOf(int source) const {
  auto it = placements_.find(source);
  return it == placements_.end() ? AudioPlacement{} : it->second;
}

void SilentAudioDriver::Play(int source, const AudioClip& clip, bool loop, float volume) {
  calls_.push_back({"Play", source, clip.name, loop, volume, PlacementOf(source)});
  if (std::find(playing_.begin(), playing_.end(), source) == playing_.end()) playing_.push_back(source);
}

void SilentAudioDriver::PlayOneShot(int source, const AudioClip& clip, float volume) {
  calls_.push_back({"PlayOneShot", source, clip.name, false, volume, PlacementOf(source)});
}

void SilentAudioDriver::Stop(int source) {
  calls_.push_back({"Stop", source, "", false, 0, PlacementOf(source)});
  playing_.erase(std::remove(playing_.begin(), playing_.end(), source), playing_.end());
}

void SilentAudioDriver::SetVolume(int source, float volume) {
  calls_.push_back({"SetVolume", source, "", false, volume, PlacementOf(source)});
}

void SilentAudioDriver::Place(int source, AudioPlacement placement) {
  // A source not placed yet counts as having the default placement, so placing it there records
  // nothing.
  if (PlacementOf(source) == placement) return;
  placements_[source] = placement;
  calls_.push_back({"Place", source, "", false, 0, placement});
}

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

std::optional<Vec3> Audio::ListenerPosition() {
  const Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  return camera->gameObject()->position();
}

AudioSource::AudioSource() : id_(Audio::NewSourceId()) {}

AudioPlacement AudioSource::Placement() const {
  const std::optional<Vec3> listener = Audio::ListenerPosition();
  if (spatialBlend <= 0 || !listener) return {};
  const Vec3 at = worldPosition ? *worldPosition : gameObject()->position();
  return AudioPlacement::At((at - *listener).xy(), minDistance, maxDistance, spatialBlend);
}

void AudioSource::Place(bool starting) {
  // A plain source that was never placed sends nothing. One whose blend has dropped to 0 passes
  // once more, so the default placement replaces its old one.
  if (spatialBlend <= 0 && placed_ == AudioPlacement{}) return;
  const AudioPlacement now = Placement();
  if (!starting && now == placed_) return;
  placed_ = now;
  Audio::Driver().Place(id_, now);
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  Audio::Driver().SetVolume(id_, Effective());
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  // Muting sends volume 0 but leaves volume_ as it is, so unmuting brings the old level back.
  Audio::Driver().SetVolume(id_, Effective());
}

void AudioSource::Play() {
  if (!clip) return;
  started_ = true;
  Place(true);
  Audio::Driver().Play(id_, *clip, loop, Effective());
}

void AudioSource::Stop() {
  started_ = false;
  Audio::Driver().Stop(id_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot) return;
  Place(true);
  Audio::Driver().PlayOneShot(id_, *oneShot, Effective() * volumeScale);
}

// started_ stays true after a clip runs out, so the driver decides. One-shots don't set it and
// don't count as playing here.
bool AudioSource::isPlaying() const { return started_ && Audio::Driver().IsPlaying(id_); }

void AudioSource::LateUpdate() {
  if (spatialBlend > 0 && isPlaying()) Place(false);
}

void AudioSource::OnDestroy() {
  if (started_) Audio::Driver().Stop(id_);
}

}  // namespace engine

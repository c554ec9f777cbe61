/*
 * Plays engine audio sources through SDL_mixer's one music stream and its channels. Play gives a
 * source the music stream if that is free, else a reserved channel, and records the choice in
 * streams_; PlayOneShot uses the other channels and notes each one's source in oneShots_. Volume
 * and placement are remembered per source, so SetVolume and Place can each combine the new value
 * with the other's last one. Decoded sounds and music stay cached by clip until the destructor
 * frees them.
 */
#include "app/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Log.h"

namespace app {

namespace {

// Less the reserved ones below, 28 channels are left for one-shots.
constexpr int kChannels = 32;
constexpr int kStreamChannels = 4;  // kept back from one-shots for sources that stream beside the music

// Maps 0..1 to the mixer's 0..128: 0.5 gives 64, and anything above 1 is held at 128.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// The prefix keeps a path from matching a name with the same text. Clips without a path are told
// apart by name alone, so those that share a name share one cache entry.
std::string ClipKey(const engine::AudioClip& clip) { return clip.path.empty() ? clip.name : "file:" + clip.path; }

// Bytes in memory win over the path. They are read in place, not copied, so they must outlive the
// reader; a reader made from a file closes that file with itself. Null when there is neither or
// the file does not open.
SDL_RWops* OpenClip(const engine::AudioClip& clip) {
  if (clip.bytes && !clip.bytes->empty())
    return SDL_RWFromConstMem(clip.bytes->data(), static_cast<int>(clip.bytes->size()));
  if (clip.path.empty()) return nullptr;
  FILE* file = std::fopen(clip.path.c_str(), "rb");
  return file ? SDL_RWFromFP(file, SDL_TRUE) : nullptr;
}

}  // namespace

std::unique_ptr<MixerAudioDriver> MixerAudioDriver::Open(bool silent, std::string& error) {
  std::unique_ptr<MixerAudioDriver> d(new MixerAudioDriver);
  // SDL picks its driver when the audio subsystem starts, so the variable has to be set before
  // that.
  if (silent) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  d->audioStarted_ = true;
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(kStreamChannels);
  // Sized only after the device has opened: the destructor takes a non-empty oneShots_ as the sign
  // that the mixer must be closed. A failed Open returns earlier and undoes just the subsystem
  // start.
  d->oneShots_.resize(kChannels);
  d->panned_.resize(kChannels);
  return d;
}

MixerAudioDriver::~MixerAudioDriver() {
  if (!oneShots_.empty()) {
    // Playback stops before the sounds are freed, because the mixer reads from them while they
    // play.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [key, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    for (auto& [key, m] : music_)
      if (m.music) Mix_FreeMusic(m.music);
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A chunk is decoded whole, so the clip's bytes are not needed once it has loaded; music below
// differs.
Mix_Chunk* MixerAudioDriver::Chunk(const engine::AudioClip& clip) {
  std::string key = ClipKey(clip);
  auto it = chunks_.find(key);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  SDL_RWops* rw = OpenClip(clip);
  if (rw) {
    chunk = Mix_LoadWAV_RW(rw, 0);  // closed here: the mixer leaves it open when the data is too short
    SDL_RWclose(rw);
  }
  if (!chunk) engine::Log::Warning("Sound '{0}' could not be read: {1}", clip.name, rw ? Mix_GetError() : "no data");
  chunks_[key] = chunk;  // a clip that fails is not tried again
  return chunk;
}

MixerAudioDriver::Music* MixerAudioDriver::LoadMusic(const engine::AudioClip& clip) {
  std::string key = ClipKey(clip);
  auto it = music_.find(key);
  if (it == music_.end()) {
    Music m;
    SDL_RWops* rw = OpenClip(clip);
    if (rw) {
      // The 1 hands the reader over to the mixer, which closes it with the music.
      m.music = Mix_LoadMUS_RW(rw, 1);
      m.bytes = clip.bytes;
    }
    if (!m.music) engine::Log::Warning("Music '{0}' could not be read: {1}", clip.name, rw ? Mix_GetError() : "no data");
    it = music_.emplace(key, std::move(m)).first;
  }
  // A map's entries stay in place as others are added, so the pointer remains good; a cached
  // failure returns null.
  return it->second.music ? &it->second : nullptr;
}

// A channel counts as taken while a streams_ entry names it, whether or not it still sounds;
// StopStream gives it back.
int MixerAudioDriver::FreeStreamChannel() const {
  for (int c = 0; c < kStreamChannels; ++c) {
    bool taken = std::any_of(streams_.begin(), streams_.end(), [&](const auto& s) { return s.second.channel == c; });
    if (!taken) return c;
  }
  return -1;
}

void MixerAudioDriver::StopStream(int source) {
  auto it = streams_.find(source);
  if (it == streams_.end()) return;
  if (it->second.channel < 0) {
    if (musicOwner_ == source) {
      Mix_HaltMusic();
      musicOwner_ = 0;
    }
  } else {
    Mix_HaltChannel(it->second.channel);
  }
  streams_.erase(it);
}

engine::AudioPlacement MixerAudioDriver::PlacementOf(int source) const {
  auto it = placements_.find(source);
  return it == placements_.end() ? engine::AudioPlacement{} : it->second;
}

void MixerAudioDriver::ApplyToChannel(int channel, int source, float volume) {
  const engine::AudioPlacement p = PlacementOf(source);
  Mix_Volume(channel, MixVolume(volume * p.gain));
  // The mixer's angles run clockwise from ahead: 90 is the right, 270 the left. The distance is left at 0
  // since the gain above already carries it (the mixer's own distance never quite reaches silence).
  int angle = static_cast<int>(std::lround(std::clamp(p.pan, -1.0f, 1.0f) * 90));
  // Pan -0.5 gives -45 and becomes 315; pan 1 stays at 90.
  if (angle < 0) angle += 360;
  // (0, 0) removes the side that the channel's sound had (the mixer also drops it when the sound ends).
  if (angle != 0 || panned_[channel]) Mix_SetPosition(channel, static_cast<Sint16>(angle), 0);
  panned_[channel] = angle != 0;
}

// The placement is stored even when nothing plays, so a later Play or one-shot starts with it.
void MixerAudioDriver::Place(int source, engine::AudioPlacement placement) {
  placements_[source] = placement;
  auto v = volumes_.find(source);
  const float base = v == volumes_.end() ? 1.0f : v->second;
  auto it = streams_.find(source);
  if (it != streams_.end()) {
    if (it->second.channel < 0) Mix_VolumeMusic(MixVolume(base * placement.gain));
    else ApplyToChannel(it->second.channel, source, base);
  }
  for (int c = kStreamChannels; c < static_cast<int>(oneShots_.size()); ++c)
    if (oneShots_[c].source == source && Mix_Playing(c)) ApplyToChannel(c, source, base * oneShots_[c].scale);
}

void MixerAudioDriver::Play(int source, const engine::AudioClip& clip, bool loop, float volume) {
  // Frees the source's own channel or the music first, so that the same call can use it again.
  StopStream(source);
  volumes_[source] = volume;
  if (musicOwner_ != 0 && !Mix_PlayingMusic()) StopStream(musicOwner_);  // its music has ended
  // 0 stands for no owner, so a source needs another id. If the music cannot be loaded or started
  // the call ends silent; it does not try a channel.
  if (musicOwner_ == 0) {
    if (Music* m = LoadMusic(clip)) {
      Mix_VolumeMusic(MixVolume(volume * PlacementOf(source).gain));
      if (Mix_PlayMusic(m->music, loop ? -1 : 1) == 0) {
        musicOwner_ = source;
        streams_[source] = Stream{-1};
      }
    }
    return;
  }
  int channel = FreeStreamChannel();
  Mix_Chunk* chunk = channel >= 0 ? Chunk(clip) : nullptr;
  if (!chunk) return;
  Mix_Volume(channel, MixVolume(volume * PlacementOf(source).gain));
  // Here 0 extra loops means once, where Mix_PlayMusic above takes 1 for the same; -1 repeats
  // without end in both.
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return;
  ApplyToChannel(channel, source, volume);  // a channel's effects end with its sound, so they are set anew
  streams_[source] = Stream{channel};
}

void MixerAudioDriver::PlayOneShot(int source, const engine::AudioClip& clip, float volume) {
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return;
  // -1 asks for a free channel outside the reserved ones.
  int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0 || channel >= static_cast<int>(oneShots_.size())) return;  // every channel busy: dropped
  ApplyToChannel(channel, source, volume);
  auto v = volumes_.find(source);
  float base = v == volumes_.end() ? 1.0f : v->second;
  // Keeps the one-shot in proportion to its source: 0.4 at a source volume of 0.8 stores 0.5, and
  // a later SetVolume to 0.4 plays it at 0.2. A source volume of 0 stores 1 instead of dividing by
  // it.
  oneShots_[channel] = OneShot{source, base > 0 ? volume / base : 1.0f};
}

// One-shots of the source play on to their end.
void MixerAudioDriver::Stop(int source) { StopStream(source); }

void MixerAudioDriver::SetVolume(int source, float volume) {
  volumes_[source] = volume;
  auto it = streams_.find(source);
  const float gain = PlacementOf(source).gain;
  if (it != streams_.end()) {
    if (it->second.channel < 0) Mix_VolumeMusic(MixVolume(volume * gain));
    else Mix_Volume(it->second.channel, MixVolume(volume * gain));
  }
  // Entries outlive their sounds, so Mix_Playing is asked before a channel is touched.
  for (int c = kStreamChannels; c < static_cast<int>(oneShots_.size()); ++c)
    if (oneShots_[c].source == source && Mix_Playing(c)) Mix_Volume(c, MixVolume(volume * oneShots_[c].scale * gain));
}

// Answers for the source's stream alone; a running one-shot does not count.
bool MixerAudioDriver::IsPlaying(int source) {
  auto it = streams_.find(source);
  if (it == streams_.end()) return false;
  if (it->second.channel < 0) return musicOwner_ == source && Mix_PlayingMusic();
  return Mix_Playing(it->second.channel) != 0;
}

}  // namespace app

// The game's sound: one music source (one clip at a time, usually looping) and one effect source (one-shots
// over each other), the music and effect switches kept on the device, and the clips kept after first load.
#pragma once

#include <map>
#include <string>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Service.h"

class SoundManager : public engine::Behaviour, public engine::Service<SoundManager> {
 public:
  static constexpr float kBgmVolume = 0.5f;
  static constexpr float kEffectVolume = 1.0f;
  static constexpr float kMinDistance = 499.0f;

  /// Creates the two sources when missing and applies the stored switches.
  void Init();
  /// Music off keeps the music playing at volume 0, so switching it on resumes where it is.
  void Set_IsBGM(bool on);
  void Set_IsEffectSound(bool on);
  bool Get_IsBGM() const { return m_isBGM; }
  bool Get_IsEffectSound() const { return m_isEffectSound; }

  void Play_BGM(const engine::AudioClipPtr& clip, bool loop);
  /// The package's "Sound_{name}"; with keep, taken from or added to the kept clips under the bare name.
  void Play_BGM(const std::string& name, bool loop, bool keep);
  void Stop_BGM();

  void Play_EffectSound(const engine::AudioClipPtr& clip);
  /// The package's "Sound_{name}" (or the bare name without the prefix flag); nothing loads while off.
  void Play_EffectSound(const std::string& name, bool keep, bool prefix = true);
  void Play_ClickSound();
  /// "Sound_{name}" through the kept clips.
  engine::AudioClipPtr Get_AudioClip(const std::string& name);

  /// A sound built into the app ("Sounds/Sound_Login"), read from the installed data folder.
  static engine::AudioClipPtr BuiltInClip(const std::string& name);

  engine::AudioSource* m_audioSource_BGM = nullptr;
  engine::AudioSource* m_audioSource_Effect = nullptr;
  const std::map<std::string, engine::AudioClipPtr>& KeptClips() const { return m_dicAudioClip; }

 private:
  engine::AudioClipPtr Kept(const std::string& key, const std::string& asset);
  static engine::AudioClipPtr FromPackage(const std::string& asset);

  bool m_isBGM = true;
  bool m_isEffectSound = true;
  engine::AudioClipPtr m_clickSoundClip;
  std::map<std::string, engine::AudioClipPtr> m_dicAudioClip;
};

#include "core/services/SoundManager.h"

#include <filesystem>

#include "core/services/AssetBundleManager.h"
#include "engine/Object.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"

namespace {

const char* const kBgmKey = "BGM";
const char* const kEffectKey = "EffectSound";
const char* const kClickClip = "Sounds/Sound_Click";

std::string SoundAsset(const std::string& name) { return "Sound_" + name; }

}  // namespace

void SoundManager::Init() {
  if (!m_audioSource_BGM) {
    m_audioSource_BGM = gameObject()->AddComponent<engine::AudioSource>();
    m_audioSource_BGM->minDistance = kMinDistance;
  }
  if (!m_audioSource_Effect) {
    m_audioSource_Effect = gameObject()->AddComponent<engine::AudioSource>();
    m_audioSource_Effect->minDistance = kMinDistance;
  }
  Set_IsBGM(platform::Prefs::GetInt(kBgmKey, 1) == 1);
  Set_IsEffectSound(platform::Prefs::GetInt(kEffectKey, 1) == 1);
}

void SoundManager::Set_IsBGM(bool on) {
  if (m_audioSource_BGM) m_audioSource_BGM->setVolume(on ? kBgmVolume : 0.0f);
  m_isBGM = on;
  platform::Prefs::SetInt(kBgmKey, on ? 1 : 0);
}

void SoundManager::Set_IsEffectSound(bool on) {
  if (m_audioSource_Effect) m_audioSource_Effect->setVolume(on ? kEffectVolume : 0.0f);
  m_isEffectSound = on;
  platform::Prefs::SetInt(kEffectKey, on ? 1 : 0);
}

void SoundManager::Play_BGM(const engine::AudioClipPtr& clip, bool loop) {
  if (!m_audioSource_BGM) Init();
  m_audioSource_BGM->loop = loop;
  m_audioSource_BGM->clip = clip;
  if (clip) m_audioSource_BGM->Play();
  else m_audioSource_BGM->Stop();  // no clip: the old music does not go on
}

void SoundManager::Play_BGM(const std::string& name, bool loop, bool keep) {
  Play_BGM(keep ? Kept(name, SoundAsset(name)) : FromPackage(SoundAsset(name)), loop);
}

void SoundManager::Stop_BGM() {
  if (m_audioSource_BGM) m_audioSource_BGM->Stop();
}

void SoundManager::Play_EffectSound(const engine::AudioClipPtr& clip) {
  if (!m_isEffectSound || !clip) return;
  if (!m_audioSource_Effect) Init();
  m_audioSource_Effect->PlayOneShot(clip, 1.0f);
}

void SoundManager::Play_EffectSound(const std::string& name, bool keep, bool prefix) {
  if (!m_isEffectSound) return;
  std::string asset = prefix ? SoundAsset(name) : name;
  Play_EffectSound(keep ? Kept(asset, asset) : FromPackage(asset));
}

void SoundManager::Play_ClickSound() {
  if (!m_clickSoundClip) m_clickSoundClip = BuiltInClip(kClickClip);
  Play_EffectSound(m_clickSoundClip);
}

engine::AudioClipPtr SoundManager::Get_AudioClip(const std::string& name) { return Kept(name, SoundAsset(name)); }

engine::AudioClipPtr SoundManager::Kept(const std::string& key, const std::string& asset) {
  auto found = m_dicAudioClip.find(key);
  if (found != m_dicAudioClip.end()) return found->second;
  // A missing clip is kept too, so the package is not asked again.
  return m_dicAudioClip[key] = FromPackage(asset);
}

engine::AudioClipPtr SoundManager::FromPackage(const std::string& asset) {
  return AssetBundleManager::Instance().LoadAudioClip(asset);
}

engine::AudioClipPtr SoundManager::BuiltInClip(const std::string& name) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  std::filesystem::path base = std::filesystem::path(platform::Resources::Root()) / name;
  clip->path = base.string() + ".ogg";
  for (const char* ext : {".ogg", ".wav"}) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(base.string() + ext, ec)) {
      clip->path = base.string() + ext;
      break;
    }
  }
  return clip;
}

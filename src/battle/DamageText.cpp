/*
 * Init takes a text out of the pool, styles and places it, plays its sound and starts both the
 * growth tween and the Life coroutine. Life later calls Release, which sets the pool flag and
 * hides the label. In between, LateUpdate raises the stored world point and Place projects it onto
 * the canvas again, so the number stays over its spot when the camera moves.
 */
#include "battle/DamageText.h"

#include <cmath>

#include "battle/DamageController.h"
#include "core/data/LanguageManager.h"
#include "core/player/TimeManager.h"
#include "core/services/SoundManager.h"
#include "core/services/UtilManager.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using Opt = DamageController::eDmgOption;

constexpr int kMissText = 10230;
constexpr int kCriticalText = 10231;
constexpr engine::Color kMissColor{1.0f, 200 / 255.0f, 200 / 255.0f, 1};
constexpr engine::Color kHealColor{100 / 255.0f, 1.0f, 100 / 255.0f, 1};
constexpr engine::Color kAntHurtColor{1.0f, 100 / 255.0f, 100 / 255.0f, 1};
constexpr engine::Color kMagicColor{100 / 255.0f, 100 / 255.0f, 1.0f, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};
constexpr int kHitSounds = 4;  // "Hit_0" to "Hit_3"

// True only when all the given flags are set: enemy and minus alone (10) do not match enemy, minus
// and AD (42).
bool Has(int options, int flags) { return (options & flags) == flags; }

std::string HitSound() { return "Hit_" + std::to_string(engine::Random::Range(0, kHitSounds)); }

}  // namespace

// Row order decides when several match. A critical AD hit on an enemy (2 + 8 + 16 + 32 = 58) takes
// the critical row, and a hit with both AD and AP takes the AD row. A miss ignores the amount.
DamageText::Style DamageText::Get_Style(float amount, int options) {
  const engine::Color black = engine::Color::Black();
  if (Has(options, Opt::E_MISS)) return {LanguageManager::Get_Text(kMissText), kMissColor, kRed, "Hit_Miss", 1.4f};
  const std::string number = UtilManager::CalcMoneyToString(amount);
  if (Has(options, Opt::E_CRITICAL)) return {LanguageManager::Get_Text(kCriticalText) + "\n" + number, kRed, kYellow, "Hit_Critical", 1.5f};
  // Below the critical row, an amount of zero or less leaves the label empty, but the row's sound
  // still plays.
  const std::string shown = amount > 0 ? number : "";
  if (Has(options, Opt::E_ANT | Opt::E_PLUS)) return {shown, kHealColor, black, "", 1.2f};
  if (Has(options, Opt::E_ANT | Opt::E_MINUS)) return {shown, kAntHurtColor, black, HitSound(), 1.2f};
  if (Has(options, Opt::E_ENEMY | Opt::E_PLUS)) return {shown, kHealColor, black, "", 1.2f};
  if (Has(options, Opt::E_ENEMY | Opt::E_MINUS | Opt::E_AD))
    return {shown, engine::Color::White(), black, HitSound(), 1.2f};
  if (Has(options, Opt::E_ENEMY | Opt::E_MINUS | Opt::E_AP)) return {shown, kMagicColor, black, HitSound(), 1.2f};
  return {shown, engine::Color::White(), black, "", 1.2f};  // no row matches: a plain number
}

void DamageText::Init(engine::Vec3 worldPos, float amount, int options) {
  if (!m_text) m_text = gameObject()->GetComponent<engine::Text>();
  m_vecWorldPos = worldPos;
  m_fOffsetX = engine::Random::Range(-kJitterX, kJitterX);
  engine::Object* o = gameObject();
  o->localScale = {kStartScale, kStartScale, 0};
  o->SetAsFirstSibling();  // beneath the numbers shown earlier
  o->SetActive(true);
  // Both flags are cleared here and set again in Release; Take_Text goes by m_isPool.
  m_isPool = false;
  o->IsPool = false;
  const Style style = Get_Style(amount, options);
  if (m_text) {
    m_text->text = style.text;
    m_text->color = style.color;
    m_text->outline = true;
    m_text->outlineColor = style.outline;
    m_text->setEnabled(true);
  }
  Play_Sound(style.sound);
  // Placed at once, so a reused text does not stay at its former spot until the next LateUpdate.
  Place();
  // An earlier growth tween would go on changing the scale alongside the new one.
  m_grow.Kill();
  m_grow = engine::Tween::Scale(o, engine::Vec3{style.scale, style.scale, 0}, kGrowTime);
  // A Life left from an earlier Init would release this showing too soon.
  StopAllCoroutines();
  StartCoroutine(Life());
}

// The two waits add up, so the text is released about 2.3 s after Init.
engine::Routine DamageText::Life() {
  co_await engine::WaitSeconds(kGrowTime);
  co_await engine::WaitSeconds(kLifeTime);
  Release();
}

// Only the label is disabled; the object stays active, so its audio source is not switched off
// with the text.
void DamageText::Release() {
  m_isPool = true;
  gameObject()->IsPool = true;
  if (m_text) m_text->setEnabled(false);
}

void DamageText::Play_Sound(const std::string& name) {
  if (name.empty() || !SoundManager::HasInstance() || !SoundManager::Instance().Get_IsEffectSound()) return;
  // The source is created with the first sound that gets this far, so texts that stay silent never
  // carry one.
  if (!m_audioSource) {
    m_audioSource = gameObject()->AddComponent<engine::AudioSource>();
    m_audioSource->minDistance = kSoundMinDistance;
    m_audioSource->maxDistance = kSoundMaxDistance;
    m_audioSource->spatialBlend = 1;
  }
  m_audioSource->worldPosition = m_vecWorldPos;  // heard where the hit is, not where the label stands
  if (engine::AudioClipPtr clip = SoundManager::Instance().Get_AudioClip(name)) m_audioSource->PlayOneShot(clip);
}

void DamageText::LateUpdate() {
  // The rise follows the battle speed: 0.4 units a second at speed 2 over a 0.02 s frame gives
  // 0.016. A pooled text drifts on unseen, and Init overwrites the point.
  m_vecWorldPos.y += m_fUpSpeed * TimeManager::Get_TimeScale() * engine::Time::deltaTime();
  if (!m_isPool) Place();
}

// The container spans the battle canvas with its pivot in the middle, so a screen point maps to its
// local space by the canvas scale alone.
void DamageText::Place() {
  engine::Camera* camera = engine::Camera::main();
  engine::Object* container = gameObject()->parent();
  engine::Canvas* canvas = container ? engine::RectTransform::Of(container)->rootCanvas() : nullptr;
  // Without a camera or canvas the text keeps its last position; the scale test also prevents a
  // division by zero below.
  if (!camera || !canvas || canvas->scaleFactor() <= 0) return;
  const engine::Vec3 screen = camera->WorldToScreenPoint(m_vecWorldPos);
  const engine::Vec2 size = canvas->size();
  const float k = canvas->scaleFactor();
  // Dividing by the scale gives canvas units, and subtracting half the size moves the origin to
  // the middle. Screen x 1200 at scale 2 on a canvas 1000 wide gives 600 - 500 = 100, plus the
  // sideways offset.
  gameObject()->localPosition = {screen.x / k - size.x / 2 + m_fOffsetX, screen.y / k - size.y / 2, 0};
}

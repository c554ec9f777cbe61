#include "core/services/YieldInstructionCache.h"

#include <map>
#include <memory>

#include "engine/Engine.h"

namespace {

std::map<float, std::unique_ptr<YieldInstructionCache::Wait>>& Cache() {
  static auto* cache = [] {
    auto* c = new std::map<float, std::unique_ptr<YieldInstructionCache::Wait>>;
    engine::Engine::OnReset([c] { c->clear(); });
    return c;
  }();
  return *cache;
}

}  // namespace

engine::WaitAwaiter YieldInstructionCache::Wait::operator co_await() const {
  switch (kind) {
    case engine::WaitKind::Seconds: return engine::WaitSeconds(seconds);
    case engine::WaitKind::EndOfFrame: return engine::EndOfFrame();
    case engine::WaitKind::FixedStep: return engine::NextFixedStep();
    default: return engine::NextFrame();
  }
}

const YieldInstructionCache::Wait& YieldInstructionCache::WaitForEndOfFrame() {
  static const Wait wait{engine::WaitKind::EndOfFrame, 0};
  return wait;
}

const YieldInstructionCache::Wait& YieldInstructionCache::WaitForFixedUpdate() {
  static const Wait wait{engine::WaitKind::FixedStep, 0};
  return wait;
}

const YieldInstructionCache::Wait& YieldInstructionCache::WaitForSeconds(float seconds) {
  if (seconds != seconds) seconds = 0;  // NaN would break the map's order
  auto& slot = Cache()[seconds];
  if (!slot) slot = std::make_unique<Wait>(Wait{engine::WaitKind::Seconds, seconds});
  return *slot;
}

size_t YieldInstructionCache::CachedCount() { return Cache().size(); }

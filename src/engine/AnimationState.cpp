/*
 * Plays skeleton animations on numbered tracks and reports starts, events, completions and ends to
 * listeners. SetAnimation and AddAnimation build entries through Make; Update moves the tracks on,
 * has Fire report what the step passed, and lets the next queued entry take over within the same
 * step. Listeners may change tracks from inside a callback, so the update looks the track up again
 * afterwards and stops when its entry was replaced.
 */
#include "engine/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

namespace {
// Lives as long as the program, so animationName can return a reference even without a clip.
const std::string kNoName;
constexpr double kEpsilon = 1e-9;
}  // namespace

const std::string& TrackEntry::animationName() const { return animation ? animation->name : kNoName; }

// For a clip of 1 second, track time 2.5 gives 0.5 when looping and 1 when not. A delayed entry
// stays at 0 while it waits.
float TrackEntry::animationTime() const {
  float d = duration();
  if (trackTime <= 0 || d <= 0) return 0;
  if (!loop) return static_cast<float>(std::min<double>(trackTime, d));
  return static_cast<float>(std::fmod(trackTime, static_cast<double>(d)));
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
  // Entries hold plain pointers to clips in the old data, so they must go before that data may be
  // released.
  ClearTracks();
  data_ = std::move(data);
}

// Growing the vector can move the tracks, so a Track reference must not be used after anything
// that may add a track, listeners included. Callers rule out negative numbers first.
AnimationState::Track& AnimationState::At(int track) {
  if (track >= static_cast<int>(tracks_.size())) tracks_.resize(static_cast<size_t>(track) + 1);
  return tracks_[static_cast<size_t>(track)];
}

TrackEntryPtr AnimationState::Make(int track, std::string_view name, bool loop) {
  const SkeletonAnimationClip* clip = data_ ? data_->FindAnimation(name) : nullptr;
  if (track < 0 || !clip) {
    Log::Warning("Skeleton '{0}': no animation '{1}'", data_ ? data_->name : std::string("<none>"), std::string(name));
    return nullptr;
  }
  auto e = std::make_shared<TrackEntry>();
  e->trackIndex = track;
  e->animation = clip;
  e->loop = loop;
  return e;
}

void AnimationState::StartEntry(int index, const TrackEntryPtr& entry) {
  Track& t = At(index);
  // The new entry is in place before onEnd runs, so an animation set by that listener wins, and
  // the check below then skips onStart for the entry it replaced. The local pointer keeps the old
  // entry alive for its listeners.
  TrackEntryPtr old = std::move(t.current);
  t.current = entry;
  if (old) onEnd.Invoke(*old);
  if (entry && tracks_[static_cast<size_t>(index)].current == entry) onStart.Invoke(*entry);
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  TrackEntryPtr e = Make(track, name, loop);
  if (!e) return nullptr;
  // Cleared before StartEntry, so that whatever an onEnd or onStart listener queues is kept.
  At(track).queue.clear();
  StartEntry(track, e);
  return e;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  TrackEntryPtr e = Make(track, name, loop);
  if (!e) return nullptr;
  Track& t = At(track);
  TrackEntryPtr last = t.queue.empty() ? t.current : t.queue.back();
  if (!last) {
    e->trackTime = -std::max(0.0f, delay);  // an empty track waits out the delay first
    StartEntry(track, e);
    return e;
  }
  double d = delay;
  if (delay <= 0) {
    double end = last->duration();
    // Rounds up to the end of the loop now playing: length 1 and track time 2.3 give 3, and a
    // delay of -0.25 then makes 2.75. kEpsilon keeps a time a hair past 2 from counting as a third
    // loop.
    if (last->loop && end > 0 && last->trackTime > 0) end = std::max(1.0, std::ceil(last->trackTime / end - kEpsilon)) * end;
    d = std::max(0.0, end + delay);
  }
  e->delay = d;
  t.queue.push_back(e);
  return e;
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[static_cast<size_t>(track)].current;
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
  tracks_[static_cast<size_t>(track)].queue.clear();
  StartEntry(track, nullptr);
}

void AnimationState::ClearTracks() {
  for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

void AnimationState::Update(float delta) {
  if (delta <= 0) return;
  for (size_t i = 0; i < tracks_.size(); ++i) UpdateTrack(static_cast<int>(i), static_cast<double>(delta) * timeScale);
}

bool AnimationState::Fire(int index, const TrackEntryPtr& entry, double from, double to) {
  // Points in (from, to] fire, and those at 0 too when the entry has just begun: events at their
  // times and a completion at each end of the animation.
  struct Due {
    double at;
    int order;  // at one instant: the ending loop's events, its completion, then the next loop's start
    const SkeletonEventData* event;
  };
  double lo = std::max(from, 0.0);
  if (to <= lo) return true;
  auto inRange = [&](double at) { return (from <= 0 ? at >= 0 : at > from) && at <= to; };
  double d = entry->duration();
  bool loops = entry->loop && d > 0;
  // Starts one loop early so that rounding in the division cannot lose a point; inRange drops what
  // was already reported.
  long first = loops ? std::max(0L, static_cast<long>(std::floor(lo / d)) - 1) : 0;
  long last = loops ? static_cast<long>(std::floor(to / d)) : 0;
  std::vector<Due> due;
  for (long k = first; k <= last; ++k) {
    double base = static_cast<double>(k) * d;
    for (const auto& ev : entry->animation->events) {
      double at = base + ev.time;
      if (inRange(at)) due.push_back({at, k > 0 && ev.time == 0 ? 2 : 0, &ev});
    }
    double end = base + d;
    if (inRange(end)) due.push_back({end, 1, nullptr});
  }
  // Loops are collected one after another, so the list needs sorting; being stable, the sort keeps
  // events of equal time and order as the clip lists them.
  std::stable_sort(due.begin(), due.end(),
                   [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
  for (const Due& x : due) {
    if (x.event) onEvent.Invoke(*entry, *x.event);
    else onComplete.Invoke(*entry);
    if (At(index).current != entry) return false;
  }
  return true;
}

void AnimationState::UpdateTrack(int index, double delta) {
  TrackEntryPtr cur = At(index).current;
  double remaining = delta;  // in state time
  while (cur && remaining > 0) {
    Track& t = At(index);
    TrackEntryPtr next = t.queue.empty() ? nullptr : t.queue.front();
    double scale = cur->timeScale;
    double old = cur->trackTime, target = old + remaining * scale;
    double until = target;
    bool switching = next && scale > 0 && target >= next->delay;
    // When the delay has already passed, as for an entry queued after a finished animation, the
    // switch happens at the old time instead of moving time back.
    if (switching) until = std::max(old, next->delay);
    cur->trackTime = until;
    if (!Fire(index, cur, old, until)) return;
    if (!switching) return;
    // Hands the unused time to the next entry. From 0.75 with 0.5 left at scale 2 the target is
    // 1.75; a switch at 1 leaves 0.75 / 2 = 0.375.
    remaining = scale > 0 ? (target - until) / scale : 0;
    At(index).queue.pop_front();
    StartEntry(index, next);
    if (At(index).current != next) return;
    cur = next;
  }
}

}  // namespace engine

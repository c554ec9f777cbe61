// The tracks of a skeleton: each plays one animation at a time with a queue of animations to follow.
// Update advances every track; each event of an animation reaches the listeners exactly once at its
// time, in time order, also when one update spans several events or several loops. A listener may
// set a new animation: the events of the replaced one that were still due in that update are dropped.
#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/SkeletonData.h"

namespace engine {

struct TrackEntry {
  int trackIndex = 0;
  const SkeletonAnimationClip* animation = nullptr;
  bool loop = false;
  float timeScale = 1;
  /// Seconds of the track's time since the entry started (below 0 while a delayed first entry waits).
  double trackTime = 0;
  /// For a queued entry: the previous entry's track time at which this one starts.
  double delay = 0;

  const std::string& animationName() const;
  float duration() const { return animation ? animation->duration : 0; }
  /// The time within the animation (wrapped when looping, held at the end otherwise).
  float animationTime() const;
  /// True once a non-looping entry has played to its end (a looping one after its first loop).
  bool IsComplete() const { return trackTime >= duration(); }
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr);
  void SetData(std::shared_ptr<const SkeletonData> data);

  /// Multiplies the time of every track.
  float timeScale = 1;

  /// Plays an animation on a track now, dropping what the track played and queued. An unknown name
  /// logs a warning, leaves the track as it was and returns nullptr.
  TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
  /// Queues an animation after the track's last one. A delay of 0 or less counts from the end of the
  /// previous animation (its next loop end when it loops); a positive delay from its start.
  TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay);
  TrackEntryPtr GetCurrent(int track) const;
  void ClearTrack(int track);
  void ClearTracks();

  void Update(float delta);

  Event<TrackEntry&, const SkeletonEventData&> onEvent;
  /// Each time an entry reaches its end (every loop, for a looping one).
  Event<TrackEntry&> onComplete;
  Event<TrackEntry&> onStart;
  /// When an entry stops playing (replaced, cleared or followed by the next).
  Event<TrackEntry&> onEnd;

 private:
  struct Track {
    TrackEntryPtr current;
    std::deque<TrackEntryPtr> queue;
  };
  TrackEntryPtr Make(int track, std::string_view name, bool loop);
  Track& At(int track);
  void UpdateTrack(int index, double delta);
  // Dispatches the events and completions of [from, to); false when a listener replaced the entry.
  bool Fire(int index, const TrackEntryPtr& entry, double from, double to);
  void StartEntry(int index, const TrackEntryPtr& entry);
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
};

}  // namespace engine

/*
 * Turns JSON text into checked, read-only skeleton data and finds clips and skins in it by name.
 * Parse handles the text and passes the value to FromJson, which fills a new SkeletonData piece by
 * piece. The first failed check ends the load through Fail, so a caller gets complete data or
 * nullptr, not a half-filled object.
 */
#include "engine/SkeletonData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "engine/Property.h"

namespace engine {

namespace {
// Returns nullptr so that a check can report and leave in one statement; the message is dropped
// when the caller passed no error pointer.
std::shared_ptr<const SkeletonData> Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return nullptr;
}
}  // namespace

// A linear search in which the first of several equal names wins. The pointer refers into the
// vector, so it lasts only as long as this data does.
const SkeletonAnimationClip* SkeletonData::FindAnimation(std::string_view animation) const {
  for (const auto& a : animations)
    if (a.name == animation) return &a;
  return nullptr;
}

const SkinData* SkeletonData::FindSkin(std::string_view skin) const {
  for (const auto& s : skins)
    if (s.name == skin) return &s;
  return nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, std::string* error) {
  ParsedJson parsed = ParseJson(text);
  if (!parsed) return Fail(error, "skeleton data: " + parsed.error);
  return FromJson(parsed.value, error);
}

// Absent optional keys keep the defaults of the structs, while a present key that fails its check
// rejects the whole document.
std::shared_ptr<const SkeletonData> SkeletonData::FromJson(const nlohmann::json& j, std::string* error) {
  if (!j.is_object()) return Fail(error, "skeleton data must be a JSON object");
  auto data = std::make_shared<SkeletonData>();
  if (j.contains("name") && !prop::Read(j["name"], data->name)) return Fail(error, "\"name\" must be a text");
  if (j.contains("size") && !prop::Read(j["size"], data->size)) return Fail(error, "\"size\" must be two numbers");
  if (j.contains("animations")) {
    if (!j["animations"].is_array()) return Fail(error, "\"animations\" must be a list");
    for (const auto& a : j["animations"]) {
      SkeletonAnimationClip clip;
      if (!a.is_object() || !a.contains("name") || !prop::Read(a["name"], clip.name))
        return Fail(error, "every animation needs a \"name\"");
      // Read before the events, whose times are checked against it.
      if (a.contains("duration") && (!prop::Read(a["duration"], clip.duration) || clip.duration < 0))
        return Fail(error, "animation '" + clip.name + "': \"duration\" must be a number of seconds, 0 or more");
      if (a.contains("loop") && !prop::Read(a["loop"], clip.loop))
        return Fail(error, "animation '" + clip.name + "': \"loop\" must be true or false");
      if (a.contains("events")) {
        if (!a["events"].is_array()) return Fail(error, "animation '" + clip.name + "': \"events\" must be a list");
        for (const auto& e : a["events"]) {
          SkeletonEventData ev;
          // Both ends are allowed: in a clip of 0.8 seconds an event at 0.8 passes and one at 0.9
          // fails. Without a "time" the event sits at 0, the only time a clip of no duration
          // accepts.
          if (!e.is_object() || !e.contains("name") || !prop::Read(e["name"], ev.name) ||
              (e.contains("time") && !prop::Read(e["time"], ev.time)) || ev.time < 0 || ev.time > clip.duration)
            return Fail(error, "animation '" + clip.name + "': every event needs a \"name\" and a \"time\" within the animation");
          // The payload is optional, and unlike the fields above a failed read here does not
          // reject the data.
          if (e.contains("int")) prop::Read(e["int"], ev.intValue);
          if (e.contains("float")) prop::Read(e["float"], ev.floatValue);
          if (e.contains("string")) prop::Read(e["string"], ev.stringValue);
          clip.events.push_back(std::move(ev));
        }
        // Stable, so events at the same time keep their order in the JSON.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const SkeletonEventData& x, const SkeletonEventData& y) { return x.time < y.time; });
      }
      data->animations.push_back(std::move(clip));
    }
  }
  if (j.contains("skins")) {
    if (!j["skins"].is_array()) return Fail(error, "\"skins\" must be a list");
    for (const auto& s : j["skins"]) {
      SkinData skin;
      if (!s.is_object() || !s.contains("name") || !prop::Read(s["name"], skin.name))
        return Fail(error, "every skin needs a \"name\"");
      if (s.contains("attachments") && !prop::Read(s["attachments"], skin.attachments))
        return Fail(error, "skin '" + skin.name + "': \"attachments\" must be a list of texts");
      data->skins.push_back(std::move(skin));
    }
  }
  return data;
}

}  // namespace engine

// A battle's transcript: one line per spawn, hit, death and wave event, read from the hub's units and the
// castle once a frame, so a run with a fixed seed and fixed frames always writes the same lines and a
// change that alters the battle shows as a difference. Units are named by their template and their
// place in the hub's list of that code ("Ant_100#0"); times are seconds since the transcript began.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

class AI_Base;

class BattleTranscript : public engine::Behaviour {
 public:
  const std::vector<std::string>& Get_Lines() const { return m_lines; }
  /// The lines joined, each ending in a newline.
  std::string Get_Text() const;
  /// A line of the run's own, such as a player's action or a notice, at the current time.
  void Note(const std::string& what) { Write(what); }

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Seen {
    bool live = false;
    float hp = 0;
  };
  void Observe(const std::string& name, const AI_Base* unit, bool live);
  void Write(const std::string& what);

  double m_start = 0;
  int m_wave = 0;
  bool m_isOver = false;
  std::map<std::string, Seen> m_seen;
  std::vector<std::string> m_lines;
};

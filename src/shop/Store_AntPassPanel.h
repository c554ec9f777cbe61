// The pass panel: the held pass, its contents and the moment it ends. It closes itself once the pass's
// time is up.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Behaviour.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class Store_AntPassPanel : public engine::Behaviour {
 public:
  static constexpr int kEndsText = 198;

  /// Finds the "StorePassPanel" template's parts; false when one is missing.
  bool Bind(engine::Object* panel);
  /// Shows the pass of that id from the chart's rows and takes the back key.
  void Open(int nUUID, const nlohmann::json& chart);
  /// "yyyy/MM/dd  HH:mm:ss  " and the ends text, from the record's expiry.
  void Refresh_RemainTime();
  void OnClick_Close();
  bool Get_IsOpen() const;
  /// The expiry line of an expiry text; the text itself, with the ends text, when it does not read.
  static std::string Format_RemainTime(const std::string& expiry);

  int m_nUUID = 0;
  engine::Image* m_antpassImage = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Text* m_remainTimeText = nullptr;
  engine::Text* m_expText = nullptr;

 protected:
  void Update() override;

 private:
  engine::Object* m_panel = nullptr;
};

// A free rune offered by the rune-page editor's chooser for one slot: its grade frame, picture and level,
// and the check mark of the chosen candidate. The editor owns the pool of them.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class Rune;
class SelectRunePagePanel;
namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class RuneOfRunePageObject : public engine::Behaviour {
 public:
  /// Shows the rune under the parent, its check mark off.
  void Init(const Rune& rune, engine::Object* parent);
  /// Hidden, without a rune: free in the pool.
  void Release();
  bool Get_IsPool() const;
  void Set_Check(bool isOn);
  bool Get_IsCheck() const;
  int Get_UUID() const { return m_nUUID; }
  /// The held rune shown, or nullptr.
  Rune* Get_Rune() const;
  /// -1 without a rune.
  int Get_Grade() const;
  int Get_Level() const;
  void Set_Editor(SelectRunePagePanel* editor) { m_selectRunePagePanel = editor; }
  /// The check mark on, then the editor takes the tap.
  void OnClick_Select();

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Image* m_gradeImage = nullptr;
  engine::Image* m_runeImage = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Object* m_checkObj = nullptr;
  engine::Button* m_selectButton = nullptr;

 protected:
  void Awake() override;

 private:
  int m_nUUID = -1;
  SelectRunePagePanel* m_selectRunePagePanel = nullptr;
};

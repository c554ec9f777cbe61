// The tower skins tab of the account window: one tile per castle of chart "Castle_Info", owned or not,
// in code order, and a large preview of the castle last tapped (the equipped one when the tab fills).
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Behaviour.h"

class Account_TowerObject;
class HorizontalContentSizeController;
namespace engine {
class Image;
class Object;
}  // namespace engine

class Account_Tower : public engine::Behaviour {
 public:
  static constexpr const char* kChart = "Castle_Info";

  /// At every opening of the account window: the tiles made the first time, refreshed later; then the
  /// preview of the equipped castle.
  virtual void Init();
  /// The preview shows that castle and its barriers.
  void Select(int nCode);
  void Refresh();

  const std::vector<Account_TowerObject*>& Get_Tiles() const { return m_listAccountTowerObj; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  nlohmann::json m_jd_CastleInfo;
  std::string m_sTileTemplate;
  engine::Object* m_contentTr = nullptr;
  HorizontalContentSizeController* m_HCSC = nullptr;
  engine::Image* m_select_CastleImage = nullptr;
  engine::Image* m_select_Barrier_L_Image = nullptr;
  engine::Image* m_select_Barrier_R_Image = nullptr;

 private:
  void Create_Tiles();
  std::vector<Account_TowerObject*> m_listAccountTowerObj;
};

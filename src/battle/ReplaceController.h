// Between two waves the player may list every ant on the field by the side it defends and move the
// selected ones to the other side or sell them for red jelly.
#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.h"

class CanvasGroupController;
class ReplacementObject;
namespace engine {
class Object;
class Text;
}  // namespace engine

class ReplaceController : public engine::Behaviour {
 public:
  using RowMaker = std::function<ReplacementObject*(engine::Object* parent)>;

  static ReplaceController* Instance() { return s_instance; }
  ~ReplaceController() override;

  /// Shows or hides the open button; an open panel is closed first.
  virtual void Enable_Replacement(bool isEnable);
  void OnClick_Open();
  void OnClick_Close();
  void OnClick_Replace();
  void OnClick_Sale();
  void Add_Select(int nNum, int nSalePrice);

  int Get_SelectNum() const { return m_nSelectNum; }
  int Get_SalePrice() const { return m_nSalePrice; }
  const std::vector<ReplacementObject*>& Get_Rows() const { return m_listReplacementObj; }
  bool Get_IsOpen() const;

  // Scene layout, set by whoever builds the screen.
  CanvasGroupController* m_panelCGC = nullptr;
  engine::Object* m_openBtnObj = nullptr;
  engine::Object* m_leftContent = nullptr;
  engine::Object* m_rightContent = nullptr;
  engine::Text* m_salePriceText = nullptr;
  engine::Text* m_leftPopulationText = nullptr;
  engine::Text* m_rightPopulationText = nullptr;
  RowMaker m_rowMaker;

 protected:
  void Awake() override;

 private:
  void Refresh_ReplacementObject();
  ReplacementObject* Take_Row();
  void Refresh_SaleText();
  void Set_CameraAndUnitInfo(bool on);
  int Count_LiveAnts() const;

  static inline ReplaceController* s_instance = nullptr;
  std::vector<ReplacementObject*> m_listReplacementObj;
  int m_nSelectNum = 0;
  int m_nSalePrice = 0;
};

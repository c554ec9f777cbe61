// Sizers that fit a grid's cells (and a scroll view's content) to the view they sit in. Each sits on
// the object that has the grid layout.
#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

/// Sizes the grid's cells once, when first shown: columns fill the view's width, square or not.
class ContentSizeController : public engine::Behaviour {
 public:
  engine::RectTransform* m_scrollViewRectTr = nullptr;
  bool m_isSquare = true;
  bool m_isCellSize_ScrollViewWidth = true;
  bool m_isCellSize_ScrollViewHeight = false;
  float m_fRowCount = 1;

  void Apply();
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  void Start() override { Apply(); }
};

/// Sizes the grid's cells once, keeping their aspect: the columns fill the width, or the rows the height.
class ContentSizeController_New : public engine::Behaviour {
 public:
  engine::RectTransform* m_scrollView_Tr = nullptr;
  bool m_isStandard_X = true;

  void Apply();
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  void Start() override { Apply(); }
};

/// A one-column list: cells as wide as the view, and the content as tall as its rows (plus extra rows).
class VerticalContentSizeController : public engine::Behaviour {
 public:
  engine::RectTransform* m_scrollViewTr = nullptr;
  int m_nAddObjNum = 0;

  void Resize(int rowCount);
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;
};

/// A one-row list: cells as tall as the view, and the content as wide as its columns (plus extra ones).
class HorizontalContentSizeController : public engine::Behaviour {
 public:
  engine::RectTransform* m_scrollViewTr = nullptr;
  int m_nAddObjNum = 0;

  void Resize(int columnCount);
  float Get_CellSizeX() const;
  float Get_CellSizeY() const;
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;
};

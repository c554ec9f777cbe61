#include "core/ui/ContentSizeController.h"

#include "engine/Object.h"
#include "engine/Property.h"

namespace {

engine::Vec2 ViewSize(engine::RectTransform* view) { return view ? view->size() : engine::Vec2{}; }

}  // namespace

void ContentSizeController::Apply() {
  auto* grid = gameObject()->GetComponent<engine::GridLayoutGroup>();
  if (!grid || grid->constraintCount <= 0) return;
  engine::Vec2 view = ViewSize(m_scrollViewRectTr);
  const auto& pad = grid->padding;
  float n = static_cast<float>(grid->constraintCount);
  float computed = (view.x - pad.left - pad.right - grid->spacing.x * (n - 1)) / n;
  float width = computed, height;
  if (m_isSquare) {
    height = width;
  } else {
    if (m_isCellSize_ScrollViewHeight && m_fRowCount > 0)
      height = (view.y - pad.top - pad.bottom - grid->spacing.y * (m_fRowCount - 1)) / m_fRowCount;
    else
      height = grid->cellSize.y;
    width = m_isCellSize_ScrollViewWidth ? computed : grid->cellSize.x;
  }
  grid->cellSize = {width, height};
}

bool ContentSizeController::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_scrollViewRectTr") return engine::prop::ReadRef(value, m_scrollViewRectTr);
  if (name == "m_isSquare") return engine::prop::Read(value, m_isSquare);
  if (name == "m_isCellSize_ScrollViewWidth") return engine::prop::Read(value, m_isCellSize_ScrollViewWidth);
  if (name == "m_isCellSize_ScrollViewHeight") return engine::prop::Read(value, m_isCellSize_ScrollViewHeight);
  if (name == "m_fRowCount") return engine::prop::Read(value, m_fRowCount);
  return Behaviour::SetProperty(name, value);
}

void ContentSizeController_New::Apply() {
  auto* grid = gameObject()->GetComponent<engine::GridLayoutGroup>();
  if (!grid || grid->constraintCount <= 0 || grid->cellSize.x <= 0 || grid->cellSize.y <= 0) return;
  engine::Vec2 view = ViewSize(m_scrollView_Tr);
  const auto& pad = grid->padding;
  float n = static_cast<float>(grid->constraintCount);
  engine::Vec2 cell = grid->cellSize;
  if (m_isStandard_X) {
    float width = (view.x - pad.left - pad.right - grid->spacing.x * (n - 1)) / n;
    grid->cellSize = {width, width * cell.y / cell.x};
  } else {
    float height = (view.y - pad.top - pad.bottom - grid->spacing.y * (n - 1)) / n;
    grid->cellSize = {height * cell.x / cell.y, height};
  }
}

bool ContentSizeController_New::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_scrollView_Tr") return engine::prop::ReadRef(value, m_scrollView_Tr);
  if (name == "m_isStandard_X") return engine::prop::Read(value, m_isStandard_X);
  return Behaviour::SetProperty(name, value);
}

void VerticalContentSizeController::Resize(int rowCount) {
  auto* grid = gameObject()->GetComponent<engine::GridLayoutGroup>();
  if (!grid || grid->cellSize.x <= 0) return;
  engine::Vec2 view = ViewSize(m_scrollViewTr);
  const auto& pad = grid->padding;
  float width = view.x - pad.left - pad.right;
  float height = width * grid->cellSize.y / grid->cellSize.x;
  grid->cellSize = {width, height};
  float rows = static_cast<float>(rowCount + m_nAddObjNum);
  engine::RectTransform::Of(gameObject())
      ->SetSize({width + pad.left + pad.right, grid->spacing.y * (rows - 1) + height * rows + pad.top + pad.bottom});
}

bool VerticalContentSizeController::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_scrollViewTr") return engine::prop::ReadRef(value, m_scrollViewTr);
  if (name == "m_nAddObjNum") return engine::prop::Read(value, m_nAddObjNum);
  return Behaviour::SetProperty(name, value);
}

void HorizontalContentSizeController::Resize(int columnCount) {
  auto* grid = gameObject()->GetComponent<engine::GridLayoutGroup>();
  if (!grid || grid->cellSize.y <= 0) return;
  engine::Vec2 view = ViewSize(m_scrollViewTr);
  const auto& pad = grid->padding;
  float height = view.y - pad.top - pad.bottom;
  float width = height * grid->cellSize.x / grid->cellSize.y;
  grid->cellSize = {width, height};
  float columns = static_cast<float>(columnCount + m_nAddObjNum);
  engine::RectTransform::Of(gameObject())
      ->SetSize({grid->spacing.x * (columns - 1) + width * columns + pad.left + pad.right, height + pad.top + pad.bottom});
}

float HorizontalContentSizeController::Get_CellSizeX() const {
  auto* grid = gameObject()->GetComponent<engine::GridLayoutGroup>();
  return grid ? grid->cellSize.x : 0;
}

float HorizontalContentSizeController::Get_CellSizeY() const {
  auto* grid = gameObject()->GetComponent<engine::GridLayoutGroup>();
  return grid ? grid->cellSize.y : 0;
}

bool HorizontalContentSizeController::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_scrollViewTr") return engine::prop::ReadRef(value, m_scrollViewTr);
  if (name == "m_nAddObjNum") return engine::prop::Read(value, m_nAddObjNum);
  return Behaviour::SetProperty(name, value);
}

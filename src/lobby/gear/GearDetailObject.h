// A pickable gear item in the lists of a detail panel's sub-panels: its level and the picked mark, and
// the taps that the family's detail panel routes by its mode to the sub-panel that is open. The detail
// panel owns the pool of them; the sub-panels fill, release and reorder the objects.
#pragma once

#include <string>

#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"

class GearDetailPanel;
namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class GearDetailObjectBase : public engine::Behaviour {
 public:
  /// Not picked, no item, hidden: free in the pool.
  void Release();
  /// Flips the picked state; the mark shows exactly while picked.
  void Select();
  bool Get_IsSelect() const { return m_isSelect; }
  void Set_IsSelect(bool isSelect);
  bool Get_IsActive() const;
  void Set_SiblingIndex(int nIndex);
  int Get_UUID() const { return m_nUUID; }
  /// -1 without an item.
  virtual int Get_Grade() const = 0;
  virtual int Get_Level() const = 0;
  /// The tap: flipped and handed to the open sub-panel, flipped back when it refuses; nothing in the
  /// mode that lists no sub-panel.
  void OnClick_Select();
  /// The item's information card, which gives the back key back to the open sub-panel's close.
  void OnClick_MoreInformation();

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Object* m_selectImgObj = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Button* m_selectButton = nullptr;
  engine::Button* m_moreInformationButton = nullptr;

 protected:
  void Awake() override;
  /// Keeps the id and shows the level, not picked, under the parent.
  void Show(int uuid, int level, engine::Object* parent);
  static void Set_Picture(engine::Image* bg, int grade, engine::Image* picture, const std::string& sprite);
  virtual GearDetailPanel* Get_DetailPanel() const = 0;
  virtual void Open_MoreInformation(UtilManager::void_void escapeMethod) const = 0;

  int m_nUUID = -1;
  bool m_isSelect = false;
};

template <class Family>
class GearDetailObject : public GearDetailObjectBase {
 public:
  using Item = typename Family::Item;

  /// The held item shown, or nullptr.
  Item* Get_Item() const { return m_nUUID >= 0 ? Family::Find(m_nUUID) : nullptr; }
  int Get_Grade() const override {
    return Read([](const Item& i) { return i.Get_Grade(); });
  }
  int Get_Level() const override {
    return Read([](const Item& i) { return i.Get_Level(); });
  }

 protected:
  template <class F>
  int Read(F field) const {
    const Item* item = Get_Item();
    return item ? field(*item) : -1;
  }
};

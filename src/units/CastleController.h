// The battle scene's owner of the castle: it creates the castle the player has equipped, shows its HP on
// the battle screen, counts the damage the castle takes in each wave for the untouched-castle relics,
// and is the way scrolls, relics and commander skills read and change the castle and its barriers.
#pragma once

#include <string>

#include "battle/GameManager.h"
#include "engine/Behaviour.h"
#include "engine/Vector.h"
#include "units/AI_Base.h"

class Barrier_AI;
class Castle_AI;
namespace engine {
class Image;
class Text;
}  // namespace engine

class CastleController : public engine::Behaviour {
 public:
  using eDirection = GameManager::eDirection;
  using eDefenseType = AI_Base::eDefenseType;

  /// Creates the equipped castle at the spawn marker; called by the battle's set-up.
  virtual void Init();
  /// The wave is over: an untouched castle fires its relics, and the count starts again.
  virtual void Clear_Wave();
  /// Adds the magnitude of a damage amount to the wave's castle damage.
  void Add_CastleDamage_Wave(float damage);
  float Get_CastleDamage_Wave() const { return m_fCastleDamage_Wave; }
  /// Refreshes the HP bar of the battle screen; current over initial HP.
  float Check_CastleHpProgress(float initHp, float currHp);
  /// The castle's and then each barrier's stats again, from the calculator.
  virtual void Reset_Stats();

  virtual int Get_CastleCode() const { return m_nCastleCode; }
  Castle_AI* Get_Castle_AI() const { return m_castleAI; }
  Barrier_AI* Get_Barrier_AI(eDirection direction) const;

  // Forwards to the castle.
  float Get_Castle_Init_Hp() const;
  float Get_Castle_Curr_Hp() const;
  float Get_Castle_Init_Atk() const;
  float Get_Castle_Curr_Atk() const;
  float Get_Castle_Init_AtkSpd() const;
  float Get_Castle_Curr_AtkSpd() const;
  float Get_Castle_Init_AtkRange() const;
  float Get_Castle_Curr_AtkRange() const;
  float Get_Castle_Init_Defense(eDefenseType type) const;
  float Get_Castle_Curr_Defense(eDefenseType type) const;
  int Get_Castle_Init_SplashNum() const;
  bool Get_IsCastle_AttackOfTwoWay() const;
  /// Where the castle stands on the ground (the controller's place before the castle exists).
  virtual engine::Vec3 Get_Castle_Bottom_Pos() const;
  virtual int Get_Castle_SortOrder() const;
  void Set_Castle_Init_Hp(float value);
  void Set_Castle_Init_Atk(float value);
  void Set_Castle_Init_AtkRange(float value);
  void Set_Castle_Init_Defense(eDefenseType type, float value);
  void Set_Castle_Curr_Atk(float value);
  void Set_Castle_Curr_AtkSpd(float value);
  void Set_Castle_Curr_AtkRange(float value);
  void Set_IsCastle_AttackOfTwoWay(bool on);
  void Set_Castle_Curr_SplashNum(int count);
  void Set_Castle_IsFoolish(bool on);
  /// Adds a reflection percent.
  void Set_Castle_IsReflection(float percent);

  // Forwards to the barrier of a side; 0, or nothing, for a direction other than -1 and 1.
  float Get_Barrier_Init_Hp(eDirection direction) const;
  float Get_Barrier_Init_Defense(eDirection direction, eDefenseType type) const;
  engine::Vec3 Get_Barrier_Bottom_Pos(eDirection direction) const;
  int Get_Barrier_SortOrder(eDirection direction) const;
  void Set_Barrier_Init_Hp(eDirection direction, float value);
  void Set_Barrier_Init_Defense(eDirection direction, eDefenseType type, float value);
  void Set_Barrier_IsReflection(eDirection direction, float percent);
  void Set_Barrier_Resurrection(eDirection direction, float hp);

  // Set with the scene.
  engine::Object* m_castleSpawnTr = nullptr;
  engine::Object* m_castleHpProgressObj = nullptr;
  engine::Image* m_castleHpProgressImage = nullptr;
  engine::Text* m_castleHpText = nullptr;
  engine::Image* m_castleImage = nullptr;

 protected:
  /// The castle object from its template under the marker; nullptr when the package lacks it.
  virtual engine::Object* Create_Castle(const std::string& templateName, engine::Object* parent);

  Castle_AI* m_castleAI = nullptr;
  int m_nCastleCode = 0;
  float m_fCastleDamage_Wave = 0;
};

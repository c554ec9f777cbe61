// The draw engine: buckets, card, gear and box draws, and the new items they make.
#include "shop/GachaManager.h"

#include <algorithm>
#include <string>

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/TimeManager.h"
#include "core/services/SceneLoadManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/LogOnce.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "shop/BoxFactory.h"
#include "shop/Box_FreeRegend.h"
#include "shop/BucketPick.h"
#include "shop/GearOptionRolls.h"

namespace {

// Set by the constructor, not by Instance, so a manager added to a scene in another way is found
// as well.
GachaManager* s_instance = nullptr;

constexpr int kStoneOutcome = 0;
constexpr const char* kLobbyScene = "Lobby";

/// The gear draw shape the three families share; calcProb(grade) makes, stores and answers one item.
template <class Item, class CalcProb>
void Draw_Gear(GachaManager::GearDraws<Item>& out, int nNum, const std::vector<float>& stoneOrItem,
               const std::vector<float>& grades, int nFixedGrade, CalcProb calcProb) {
  // The list is reused by each draw of the family, so the reference a caller got from the draw
  // before now shows the new results.
  out.clear();
  // A fixed grade passes over both odds tables: each draw gives an item, with no stones and no
  // misses.
  if (nFixedGrade >= 0) {
    for (int i = 0; i < nNum; ++i) out.emplace_back(0, calcProb(nFixedGrade));
    return;
  }
  int stones = 0;
  // A roll that hits no outcome repeats the one before it, and a miss on the first draw counts as
  // a stone. Rolls of item, miss, stone, miss give two item draws and two stones.
  int previous = kStoneOutcome;
  for (int i = 0; i < nNum; ++i) {
    int outcome = bucket::Pick(stoneOrItem);
    if (outcome < 0) outcome = previous;
    previous = outcome;
    if (outcome == kStoneOutcome) {
      ++stones;
      continue;
    }
    const int grade = bucket::Pick(grades);
    // A grade roll that misses gives nothing: the draw is used up and the list is one entry
    // shorter.
    if (grade >= 0) out.emplace_back(0, calcProb(grade));
  }
  // Stones are gathered into a single last entry. Ten draws with three stones and no grade miss
  // give seven items and then (3, no item).
  if (stones > 0) out.emplace_back(stones, std::nullopt);
}

/// The card record of the code; a code the player has no record of gets a new, unowned one.
Ant_Info& CardRecord(int code) {
  Player& player = Player::Instance();
  if (Ant_Info* info = player.Get_AntInfo(code)) return *info;
  engine::LogOnce::Warning("gacha: no card record of ant {0}; making one", code);
  Ant_Info info;
  info.Init(code, ItemCodeManager::Get_AntGrade(code), 0, 0, -1, false);
  player.Add_AntInfo(info);
  // Read back from the Player, because the caller changes the record through this reference; a
  // change to the local one would be lost.
  return *player.Get_AntInfo(code);
}

// Callers read the Player's last id anew for each item or box they make, not once for a whole
// draw.
int NextId(int lastId) { return counter::Add(lastId, 1); }

}  // namespace

GachaManager::GachaManager() { s_instance = this; }

GachaManager::~GachaManager() {
  // An older manager that goes after a newer one was made must not clear the newer one's entry.
  if (s_instance == this) s_instance = nullptr;
}

GachaManager& GachaManager::Instance() {
  // Adding the component runs the constructor, which sets s_instance, so the pointer is valid on
  // the next line.
  if (!s_instance) engine::Object::Create("GachaManager", &engine::Engine::SceneRoot())->AddComponent<GachaManager>();
  return *s_instance;
}

void GachaManager::Count_TowardClaim(Player::eGachaType type, int nNum) {
  if (nNum <= 0) return;
  Player::Instance().Add_TotalGachaCount(type, nNum);
  // The claim display is refreshed only in the lobby scene; elsewhere the raised count is all that
  // happens.
  if (SceneLoadManager::Instance().Get_SceneName() == kLobbyScene) Box_FreeRegend::Refresh_Family(type);
}

// ---------------- Cards ----------------

const GachaManager::CardDraws& GachaManager::Gacha_Card(int nNum, const std::vector<float>& fArrGradeProb,
                                                        int nFixedGrade, bool isIncludeCount, int nMultiple_Num) {
  // Counts the draws asked for, before they are made, so a draw whose grade roll misses counts as
  // well.
  if (isIncludeCount) Count_TowardClaim(Player::eGachaType::E_CARD, nNum);
  m_dicGachaCard.clear();
  for (int i = 0; i < nNum; ++i) {
    const int grade = nFixedGrade >= 0 ? nFixedGrade : bucket::Pick(fArrGradeProb);
    // A missed grade roll adds no card. One step gives nMultiple_Num pieces of a single card, not
    // that many separate cards.
    if (grade >= 0) CalcProb_Card(grade, nMultiple_Num);
  }
  return m_dicGachaCard;
}

void GachaManager::CalcProb_Card(int grade, int nMultiple_Num) {
  const int code = Create_Card(grade, nMultiple_Num);
  // Create_Card adds no pieces to a top level card, and this same level test turns the draw into
  // gold instead. The two tests must stay alike, or a draw would give both pieces and gold, or
  // neither.
  const bool isTopLevel = CardRecord(code).Get_Level() >= ItemCodeManager::Get_AntMaxLevel();
  // All top level cards of a draw share the gold key, whatever their code, so their gold is summed
  // in one entry.
  const int key = isTopLevel ? kGoldKey : code;
  // The gold is read from the Card_Reinforce row of the card's own grade and does not grow with
  // nMultiple_Num.
  const int amount = isTopLevel ? ChartCell::Int(ChartManager::Instance().GetChart("Card_Reinforce"),
                                                 ItemCodeManager::Get_AntGrade(code), "MaxLevel_ReturnGold")
                                : nMultiple_Num;
  // Searched from the front to keep the entries in the order first drawn. Code 7 drawn twice at 5
  // pieces stays one entry, with 10.
  auto it = std::find_if(m_dicGachaCard.begin(), m_dicGachaCard.end(), [key](const auto& e) { return e.first == key; });
  if (it == m_dicGachaCard.end()) it = m_dicGachaCard.insert(m_dicGachaCard.end(), {key, 0});
  it->second = counter::Add(it->second, amount);
}

int GachaManager::Create_Card(int grade, int nMultiple_Num) {
  const int first = ItemCodeManager::Get_Ant_Grade_StartIndex(grade);
  const int last = ItemCodeManager::Get_Ant_EndIndex(grade, first);
  // Both indexes are included, hence the + 1: a grade that spans 10 to 14 draws from Range(10,
  // 15). The index is a place in the card order and must be turned into a code before it is used
  // as one.
  const int code = ItemCodeManager::Get_Ant_IndexToCode(engine::Random::Range(first, last + 1));
  Ant_Info& card = CardRecord(code);
  if (card.Get_Level() < ItemCodeManager::Get_AntMaxLevel())
    card.Set_Piece(counter::Add(card.Get_Piece(), nMultiple_Num));
  return code;
}

// ---------------- Gear ----------------

const GachaManager::GearDraws<Equipment>& GachaManager::Gacha_Equipment(int nNum,
                                                                        const std::vector<float>& fArrItemOrStoneProb,
                                                                        const std::vector<float>& fArrFixedGradeProb,
                                                                        int nFixedGrade, bool isIncludeCount) {
  if (isIncludeCount) Count_TowardClaim(Player::eGachaType::E_EQUIPMENT, nNum);
  // The shared draw rolls the outcome and the grade; the callback makes and stores one item, so
  // each is with the Player before the next is drawn.
  Draw_Gear(m_listGachaEquipment, nNum, fArrItemOrStoneProb, fArrFixedGradeProb, nFixedGrade,
            [this](int grade) { return CalcProb_Equipment(grade); });
  return m_listGachaEquipment;
}

const GachaManager::GearDraws<Relic>& GachaManager::Gacha_Relic(int nNum, const std::vector<float>& fArrStoneOrItemProb,
                                                                const std::vector<float>& fArrGradeProb,
                                                                int nFixedGrade, bool isIncludeCount) {
  if (isIncludeCount) Count_TowardClaim(Player::eGachaType::E_RELIC, nNum);
  Draw_Gear(m_listGachaRelic, nNum, fArrStoneOrItemProb, fArrGradeProb, nFixedGrade,
            [this](int grade) { return CalcProb_Relic(grade); });
  return m_listGachaRelic;
}

const GachaManager::GearDraws<Rune>& GachaManager::Gacha_Rune(int nNum, const std::vector<float>& fArrStoneOrItemProb,
                                                              const std::vector<float>& fArrGradeProb, int nFixedGrade,
                                                              bool isIncludeCount) {
  if (isIncludeCount) Count_TowardClaim(Player::eGachaType::E_RUNE, nNum);
  Draw_Gear(m_listGachaRune, nNum, fArrStoneOrItemProb, fArrGradeProb, nFixedGrade,
            [this](int grade) { return CalcProb_Rune(grade); });
  return m_listGachaRune;
}

Equipment GachaManager::CalcProb_Equipment(int grade) {
  Equipment item = Create_Equipment(grade);
  // A refusal is only logged. The item is still returned and takes its place in the draw list.
  if (!Player::Instance().Add_Equipment(item))
    engine::Log::Warning("gacha: equipment {0} is held already", item.Get_UUID());
  return item;
}

Relic GachaManager::CalcProb_Relic(int grade) {
  Relic item = Create_Relic(grade);
  if (!Player::Instance().Add_Relic(item)) engine::Log::Warning("gacha: relic {0} is held already", item.Get_UUID());
  return item;
}

Rune GachaManager::CalcProb_Rune(int grade) {
  Rune item = Create_Rune(grade);
  if (!Player::Instance().Add_Rune(item)) engine::Log::Warning("gacha: rune {0} is held already", item.Get_UUID());
  return item;
}

template <class Option>
std::vector<Option> GachaManager::Draw_DistinctOptions(int nNum, int kinds, std::set<Option>& scratch) {
  // Only `kinds` different values exist, so without this cap the loop below would never end: 5
  // asked of 4 would wait for a fifth.
  if (nNum > kinds) {
    engine::LogOnce::Warning("gacha: {0} distinct sub options asked of {1}; drawing {1}", nNum, kinds);
    nNum = kinds;
  }
  scratch.clear();
  std::vector<Option> options;
  while (static_cast<int>(options.size()) < nNum) {
    const Option option = static_cast<Option>(engine::Random::Range(0, kinds));
    // A repeated option is not inserted and the loop rolls again. The vector keeps the order
    // drawn, which the set does not.
    if (scratch.insert(option).second) options.push_back(option);
  }
  return options;
}

Equipment GachaManager::Create_Equipment(int grade) {
  using Main = EquipmentController::eMainOption;
  using Sub = EquipmentController::eSubOption;
  Equipment item;
  item.Set_Grade(grade);
  const int antRows = ChartCell::RowCount(ChartManager::Instance().GetChart("Ant_Info"));
  // The ant is drawn from all chart rows with equal chance, whatever the item's grade.
  item.Set_AntCode(ItemCodeManager::Get_Ant_IndexToCode(engine::Random::Range(0, antRows)));
  item.Set_UUID(NextId(Player::Instance().Get_LastEquipmentUUID()));
  const auto main = static_cast<Main>(engine::Random::Range(0, static_cast<int>(Main::E_TOTAL)));
  // The coin is tossed only for a main option that has a constant form, which then comes up half
  // the time; the others stay false.
  const bool isConst =
      GearOptionRolls::Get_Equipment_MainOption_IsExistOfConst(main) && engine::Random::Range(0, 2) == 0;
  item.Set_E_EquipmentMainOption(main);
  item.Set_IsConst(isConst);
  // The value depends on the option and on isConst, so both must be settled first and match what
  // is stored in the item.
  item.Set_EquipmentMainOptionAbility(GearOptionRolls::Get_Random_EquipmentMainOptionAbility(main, isConst));
  const std::vector<Sub> subs = Draw_DistinctOptions(GearOptionRolls::Get_Equipment_SubOptionNum(grade),
                                                     static_cast<int>(Sub::E_TOTAL), m_dicDuplicateSubOption_Equipment);
  std::vector<float> values;
  // One value for each sub option in the same order, so that values[i] belongs to subs[i]; sorting
  // one list alone would mix them up.
  for (Sub sub : subs) values.push_back(GearOptionRolls::Get_Random_EquipmentSubOptionAbility(sub, grade));
  item.Set_E_EquipmentSubOption(subs);
  item.Set_EquipmentSubOptionAbility(values);
  return item;
}

Rune GachaManager::Create_Rune(int grade) {
  using Main = RuneController::eMainOption;
  using Sub = RuneController::eSubOption;
  Rune item;
  item.Set_Grade(grade);
  item.Set_UUID(NextId(Player::Instance().Get_LastRuneUUID()));
  // The form is drawn on its own and has no part in the choice of main or sub options.
  item.Set_E_RuneForm(static_cast<RuneController::eRuneForm>(
      engine::Random::Range(0, static_cast<int>(RuneController::eRuneForm::E_TOTAL))));
  const auto main = static_cast<Main>(engine::Random::Range(0, static_cast<int>(Main::E_TOTAL)));
  const bool isConst = GearOptionRolls::Get_Rune_MainOption_IsExistOfConst(main) && engine::Random::Range(0, 2) == 0;
  item.Set_E_RuneMainOption(main);
  item.Set_IsConst(isConst);
  item.Set_RuneMainOptionAbility(GearOptionRolls::Get_Random_RuneMainOptionAbility(main, isConst));
  // Runes keep a scratch set of their own, as their sub options are another enum than those of
  // equipment.
  const std::vector<Sub> subs = Draw_DistinctOptions(GearOptionRolls::Get_Rune_SubOptionNum(grade),
                                                     static_cast<int>(Sub::E_TOTAL), m_dicDuplicateSubOption_Rune);
  std::vector<float> values;
  for (Sub sub : subs) values.push_back(GearOptionRolls::Get_Random_RuneSubOptionAbility(sub, grade));
  item.Set_E_RuneSubOption(subs);
  item.Set_RuneSubOptionAbility(values);
  return item;
}

Relic GachaManager::Create_Relic(int grade) {
  Relic item;
  item.Set_Grade(grade);
  item.Set_UUID(NextId(Player::Instance().Get_LastRelicUUID()));
  item.Set_Code(GearOptionRolls::Get_Relic_RandomCode(grade));
  // The abilities are looked up by the code, so the code must be set first. The grade acts only
  // through the code drawn for it.
  item.Set_Ability(GearOptionRolls::Get_Relic_RandomAbility_Array(item.Get_Code()));
  return item;
}

// ---------------- Boxes ----------------

const std::vector<Box_Base*>& GachaManager::Gacha_Box(int nNum, BoxController::eType eType,
                                                      const std::vector<float>& fArrGradeProb, int nLevel,
                                                      int nFixedGrade) {
  // Holds plain pointers to boxes the Player owns. They serve only while the Player keeps those
  // boxes, and the next box draw empties the list.
  m_listGachaBox.clear();
  Player& player = Player::Instance();
  for (int i = 0; i < nNum; ++i) {
    // A missed grade roll gives a box of grade 0 here, where card and gear draws give nothing.
    const int grade = nFixedGrade >= 0 ? nFixedGrade : std::max(0, bucket::Pick(fArrGradeProb));
    std::unique_ptr<Box_Base> box = BoxFactory::Create(BoxFactory::ClassNameOf(eType));
    if (!box) {
      engine::Log::Warning("gacha: no box class for type {0}", static_cast<int>(eType));
      // Ends the whole draw, since the type is the same for each box; the list holds what was
      // stored so far.
      return m_listGachaBox;
    }
    box->Init(eType, NextId(player.Get_LastBoxUUID()), nLevel, grade, false,
              TimeManager::Instance().Get_Curr_DateTime());
    // Taken before the move, which leaves `box` empty.
    Box_Base* stored = box.get();
    // A box the Player does not take is left out of the list, so the result may be shorter than
    // nNum.
    if (player.Add_Box(std::move(box))) m_listGachaBox.push_back(stored);
  }
  return m_listGachaBox;
}

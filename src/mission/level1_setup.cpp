#include "mission/level1_setup.h"

#include "mission/level_rows.h"
#include "platform/store/prefs.h"

namespace game {

using namespace platform;

namespace {

using L = LevelController;
using Levels = LevelRows<L>;

const Levels& Table() {
  static const Levels table({&L::wolfnight1, &L::wolfnight2, &L::wolfnight3, &L::wolfnight4, &L::wolfnight5,
                             &L::wolfnight6, &L::wolfnight7, &L::boar1, &L::boar2, &L::boar3, &L::boar4, &L::boar5,
                             &L::boar6, &L::rocks});
  return table;
}

const std::vector<std::vector<Levels::Row>>& Chains() {
  const Levels& t = Table();
  static const std::vector<std::vector<Levels::Row>> chains = {
      {
          {"Wolflevel3", nullptr, {&L::wolfnight1, &L::wolfnight2}},
          {"Wolflevel4", nullptr, t.Range(&L::wolfnight1, &L::wolfnight4)},
          {"Wolflevel6", nullptr, t.Range(&L::wolfnight1, &L::wolfnight6)},
          {"Wolflevel8", nullptr, t.Range(&L::wolfnight1, &L::wolfnight7)},
      },
      {
          {"Boarlevel3", nullptr, t.Range(&L::boar1, &L::boar3)},
          {"Boarlevel5", nullptr, t.Range(&L::boar1, &L::boar4)},
          {"Boarlevel6", nullptr, t.Range(&L::boar1, &L::boar5)},
          {"Boarlevel7", nullptr, t.Range(&L::boar1, &L::boar6)},
      },
  };
  return chains;
}

}  // namespace

void LevelController::Start() {
  for (const auto& chain : Chains()) {
    for (const Levels::Row& row : chain) {
      if (Prefs::GetInt(row.key) != 1) continue;
      ApplyNight(skyboxnight, false);
      Table().Apply(*this, row);
      break;  // the rest of the chain is skipped
    }
  }
}

const std::vector<std::vector<const char*>>& LevelController::NightKeys() const {
  static const std::vector<std::vector<const char*>> keys = {
      {"Wolflevel3", "Wolflevel4", "Wolflevel6", "Wolflevel8"},
      {"Boarlevel3", "Boarlevel5", "Boarlevel6", "Boarlevel7"},
  };
  return keys;
}

}  // namespace game

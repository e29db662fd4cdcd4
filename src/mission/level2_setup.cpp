#include "mission/level2_setup.h"

#include "mission/level_rows.h"
#include "platform/store/prefs.h"

namespace game {

using namespace platform;

namespace {

using L = Level_2_Controller;
using Levels = LevelRows<L>;

const Levels& Table() {
  static const Levels table({&L::Rabbit1, &L::Rabbit2, &L::Rabbit3, &L::Rabbit4, &L::Rabbit5, &L::Rabbit6, &L::Rabbit7,
                             &L::Rabbit8, &L::Eagle1, &L::Eagle2, &L::Eagle3, &L::Eagle4, &L::Eagle5, &L::Eagle6,
                             &L::Eagle7, &L::Eagle8, &L::Eagle9, &L::Eagle10});
  return table;
}

const std::vector<std::vector<Levels::Row>>& Chains() {
  const Levels& t = Table();
  static const std::vector<std::vector<Levels::Row>> chains = {
      {
          {"RabbitLevel3", nullptr, t.Range(&L::Rabbit1, &L::Rabbit3)},
          {"RabbitLevel5", nullptr, Levels::Join(t.Range(&L::Rabbit1, &L::Rabbit3), {&L::Rabbit6, &L::Rabbit8})},
          {"RabbitLevel8", nullptr, t.Range(&L::Rabbit1, &L::Rabbit8)},
      },
      {
          {"Eaglelevel5", nullptr, {&L::Eagle1, &L::Eagle2, &L::Eagle5, &L::Eagle7, &L::Eagle9}},
          {"Eaglelevel6",
           nullptr,
           {&L::Eagle2, &L::Eagle3, &L::Eagle5, &L::Eagle6, &L::Eagle7, &L::Eagle9, &L::Eagle10}},
          {"Eaglelevel8", nullptr, t.Range(&L::Eagle1, &L::Eagle10)},
      },
  };
  return chains;
}

}  // namespace

void Level_2_Controller::Start() {
  for (const auto& chain : Chains()) {
    for (const Levels::Row& row : chain) {
      if (Prefs::GetInt(row.key) != 1) continue;
      ApplyNight(skyboxnight, false);
      Table().Apply(*this, row);
      break;
    }
  }
}

const std::vector<std::vector<const char*>>& Level_2_Controller::NightKeys() const {
  static const std::vector<std::vector<const char*>> keys = {
      {"RabbitLevel3", "RabbitLevel5", "RabbitLevel8"},
      {"Eaglelevel5", "Eaglelevel6", "Eaglelevel8"},
  };
  return keys;
}

}  // namespace game

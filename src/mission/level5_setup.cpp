#include "mission/level5_setup.h"

#include <string>
#include <vector>

#include "mission/level_rows.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/store/prefs.h"

namespace game {

using namespace platform;

namespace {

using S = StagInstantiate;
using Levels = LevelRows<S>;

// Every animal a row sets, in list order.
const Levels& Table() {
  static const Levels table({&S::Stag1,   &S::Stag2,   &S::Stag3,   &S::Stag4,   &S::Stag5,   &S::Stag6,
                             &S::Stag7,   &S::Stag8,   &S::Stag9,   &S::Stag10,  &S::Rabbit0, &S::Rabbit1,
                             &S::Rabbit2, &S::Rabbit3, &S::Rabbit4, &S::Rabbit5, &S::Rabbit6, &S::Rabbit7,
                             &S::Rabbit8, &S::Rabbit9, &S::Rabbit10});
  return table;
}

const std::vector<Levels::Row>& Rows() {
  const Levels& t = Table();
  static const std::vector<Levels::Row> rows = {
      {"Staglevel3", &S::campoint1, {&S::Stag1, &S::Stag2}},
      {"Staglevel4", &S::campoint1, Levels::Join(t.Range(&S::Stag1, &S::Stag6), {&S::Stag8, &S::Stag10})},
      {"Staglevel7", &S::campoint2, t.Range(&S::Stag1, &S::Stag8)},
      {"RabbitLevel1", &S::Rabbitcampoint, {&S::Rabbit0, &S::Rabbit1}},
      {"RabbitLevel2", &S::Rabbitcampoint2, Levels::Join({&S::Rabbit0}, t.Range(&S::Rabbit4, &S::Rabbit7))},
      {"RabbitLevel4", &S::Rabbitcampoint, t.Range(&S::Rabbit0, &S::Rabbit4)},
      {"RabbitLevel6", &S::Rabbitcampoint2, t.Range(&S::Rabbit2, &S::Rabbit10)},
      {"RabbitLevel7", &S::Rabbitcampoint2, t.Range(&S::Rabbit0, &S::Rabbit10)},
  };
  return rows;
}

}  // namespace

void StagInstantiate::Start() {
  Time::timeScale = 1;
  Debug::Log(std::to_string(Prefs::GetInt("Staglevel1")));
  // Every key is its own test: a later row that also reads 1 wins.
  for (const Levels::Row& row : Rows())
    if (Prefs::GetInt(row.key) == 1) Table().Apply(*this, row);
}

}  // namespace game

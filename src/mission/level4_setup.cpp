#include "mission/level4_setup.h"

#include <vector>

#include "mission/level_rows.h"
#include "platform/store/prefs.h"

namespace game {

using namespace platform;

namespace {

using W = WolfInstantiate;
using Levels = LevelRows<W>;

// Every animal a row sets, in list order.
const Levels& Table() {
  static const Levels table({&W::wolf1,  &W::wolf2,  &W::wolf3,   &W::boar1,   &W::boar2,  &W::boar3,
                             &W::boar4,  &W::boar5,  &W::boar6,   &W::boar7,   &W::boar8,  &W::eagle1,
                             &W::eagle2, &W::eagle3, &W::eagle4,  &W::eagle5,  &W::eagle6, &W::eagle7,
                             &W::eagle8, &W::eagle9, &W::eagle10, &W::eagle11, &W::eagle12});
  return table;
}

// Each chain applies its first row whose key reads 1; the chains run in this order.
const std::vector<std::vector<Levels::Row>>& Chains() {
  const Levels& t = Table();
  static const std::vector<std::vector<Levels::Row>> chains = {
      {
          {"Wolflevel1", &W::wolfcampoint, {&W::wolf1, &W::wolf2}},
          {"Wolflevel2", &W::wolfcampoint, t.Range(&W::wolf1, &W::wolf3)},
      },
      {
          {"Boarlevel1", &W::BoarCamPoint1, {&W::boar1, &W::boar2}},
          {"Boarlevel2", &W::BoarCamPoint1, t.Range(&W::boar1, &W::boar3)},
          {"Boarlevel4", &W::BoarCamPoint1, t.Range(&W::boar1, &W::boar5)},
          {"Boarlevel8", &W::BoarCamPoint1, t.Range(&W::boar1, &W::boar8)},
      },
      {
          {"Eaglelevel1", &W::eagle1campoint, {&W::eagle1, &W::eagle2, &W::eagle11, &W::eagle12}},
          {"Eaglelevel2", &W::eagle1campoint, t.Range(&W::eagle1, &W::eagle4)},
          {"Eaglelevel3", &W::eagle1campoint2, t.Range(&W::eagle6, &W::eagle11)},
          {"Eaglelevel4", &W::eagle1campoint2,
           Levels::Join(t.Range(&W::eagle1, &W::eagle3), t.Range(&W::eagle8, &W::eagle12))},
          {"Eaglelevel7", &W::eagle1campoint2, t.Range(&W::eagle1, &W::eagle12)},
      },
  };
  return chains;
}

}  // namespace

void WolfInstantiate::Start() {
  for (const auto& chain : Chains()) {
    for (const Levels::Row& row : chain) {
      if (Prefs::GetInt(row.key) != 1) continue;
      Table().Apply(*this, row);
      break;  // the rest of the chain is skipped
    }
  }
}

}  // namespace game

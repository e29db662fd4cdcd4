#include "mission/wolf_instantiate.h"

#include <vector>

#include "platform/core/transform.h"
#include "platform/store/prefs.h"

namespace game {

using namespace platform;

namespace {

using W = WolfInstantiate;
using ObjectField = Ref<GameObject> W::*;
using PointField = Ref<Transform> W::*;

// The lists every row sets, in list order.
const ObjectField kList[] = {&W::wolf1,   &W::wolf2,   &W::wolf3,   &W::boar1,  &W::boar2,   &W::boar3,
                             &W::boar4,   &W::boar5,   &W::boar6,   &W::boar7,  &W::boar8,   &W::eagle1,
                             &W::eagle2,  &W::eagle3,  &W::eagle4,  &W::eagle5, &W::eagle6,  &W::eagle7,
                             &W::eagle8,  &W::eagle9,  &W::eagle10, &W::eagle11, &W::eagle12};

struct Row {
  const char* key;
  PointField campoint;
  std::vector<ObjectField> active;
};

std::vector<ObjectField> Range(ObjectField first, ObjectField last) {
  std::vector<ObjectField> out;
  bool in = false;
  for (ObjectField f : kList) {
    in = in || f == first;
    if (in) out.push_back(f);
    if (f == last) break;
  }
  return out;
}

std::vector<ObjectField> Join(std::vector<ObjectField> a, const std::vector<ObjectField>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Each chain applies its first row whose key reads 1; the chains run in this order.
const std::vector<std::vector<Row>>& Chains() {
  static const std::vector<std::vector<Row>> chains = {
      {
          {"Wolflevel1", &W::wolfcampoint, {&W::wolf1, &W::wolf2}},
          {"Wolflevel2", &W::wolfcampoint, Range(&W::wolf1, &W::wolf3)},
      },
      {
          {"Boarlevel1", &W::BoarCamPoint1, {&W::boar1, &W::boar2}},
          {"Boarlevel2", &W::BoarCamPoint1, Range(&W::boar1, &W::boar3)},
          {"Boarlevel4", &W::BoarCamPoint1, Range(&W::boar1, &W::boar5)},
          {"Boarlevel8", &W::BoarCamPoint1, Range(&W::boar1, &W::boar8)},
      },
      {
          {"Eaglelevel1", &W::eagle1campoint, {&W::eagle1, &W::eagle2, &W::eagle11, &W::eagle12}},
          {"Eaglelevel2", &W::eagle1campoint, Range(&W::eagle1, &W::eagle4)},
          {"Eaglelevel3", &W::eagle1campoint2, Range(&W::eagle6, &W::eagle11)},
          {"Eaglelevel4", &W::eagle1campoint2, Join(Range(&W::eagle1, &W::eagle3), Range(&W::eagle8, &W::eagle12))},
          {"Eaglelevel7", &W::eagle1campoint2, Range(&W::eagle1, &W::eagle12)},
      },
  };
  return chains;
}

}  // namespace

void WolfInstantiate::Start() {
  for (const auto& chain : Chains()) {
    for (const Row& row : chain) {
      if (Prefs::GetInt(row.key) != 1) continue;
      Transform* target = player.get();
      if (Transform* point = (this->*row.campoint).get(); target && point) {
        target->SetPosition(point->position());
        target->SetRotation(point->rotation());
      }
      for (ObjectField f : kList) {
        GameObject* go = (this->*f).get();
        if (!go) continue;
        bool on = false;
        for (ObjectField a : row.active) on = on || a == f;
        go->SetActive(on);
      }
      break;  // the rest of the chain is skipped
    }
  }
}

}  // namespace game

#include "mission/stag_instantiate.h"

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/store/prefs.h"

namespace game {

using namespace platform;

namespace {

using ObjectField = Ref<GameObject> StagInstantiate::*;
using PointField = Ref<Transform> StagInstantiate::*;

// The lists every row sets, in list order.
const ObjectField kList[] = {
    &StagInstantiate::Stag1,   &StagInstantiate::Stag2,   &StagInstantiate::Stag3,   &StagInstantiate::Stag4,
    &StagInstantiate::Stag5,   &StagInstantiate::Stag6,   &StagInstantiate::Stag7,   &StagInstantiate::Stag8,
    &StagInstantiate::Stag9,   &StagInstantiate::Stag10,  &StagInstantiate::Rabbit0, &StagInstantiate::Rabbit1,
    &StagInstantiate::Rabbit2, &StagInstantiate::Rabbit3, &StagInstantiate::Rabbit4, &StagInstantiate::Rabbit5,
    &StagInstantiate::Rabbit6, &StagInstantiate::Rabbit7, &StagInstantiate::Rabbit8, &StagInstantiate::Rabbit9,
    &StagInstantiate::Rabbit10};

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

const std::vector<Row>& Rows() {
  using S = StagInstantiate;
  static const std::vector<Row> rows = {
      {"Staglevel3", &S::campoint1, {&S::Stag1, &S::Stag2}},
      {"Staglevel4", &S::campoint1, Join(Range(&S::Stag1, &S::Stag6), {&S::Stag8, &S::Stag10})},
      {"Staglevel7", &S::campoint2, Range(&S::Stag1, &S::Stag8)},
      {"RabbitLevel1", &S::Rabbitcampoint, {&S::Rabbit0, &S::Rabbit1}},
      {"RabbitLevel2", &S::Rabbitcampoint2, Join({&S::Rabbit0}, Range(&S::Rabbit4, &S::Rabbit7))},
      {"RabbitLevel4", &S::Rabbitcampoint, Range(&S::Rabbit0, &S::Rabbit4)},
      {"RabbitLevel6", &S::Rabbitcampoint2, Range(&S::Rabbit2, &S::Rabbit10)},
      {"RabbitLevel7", &S::Rabbitcampoint2, Range(&S::Rabbit0, &S::Rabbit10)},
  };
  return rows;
}

}  // namespace

void StagInstantiate::Start() {
  Time::timeScale = 1;
  Debug::Log(std::to_string(Prefs::GetInt("Staglevel1")));
  for (const Row& row : Rows()) {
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
  }
}

}  // namespace game

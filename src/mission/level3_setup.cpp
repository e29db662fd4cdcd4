#include "mission/level3_setup.h"

#include "mission/level_rows.h"
#include "platform/store/prefs.h"

namespace game {

using namespace platform;

namespace {

using D = DuckLevelController;
using Levels = LevelRows<D>;

struct DuckRow {
  Levels::Row row;
  bool night;
};

const Levels& Table() {
  static const Levels table({&D::Duck1, &D::Duck2, &D::Duck3,  &D::Duck4,  &D::Duck5,  &D::Duck6,    &D::Duck7,
                             &D::Duck8, &D::Duck9, &D::Duck10, &D::Duck11, &D::Duck12, &D::Stag1,    &D::Stag2,
                             &D::Stag3, &D::Stag4, &D::Stag5,  &D::Stag6,  &D::Stag7,  &D::DuckTree, &D::StagTree});
  return table;
}

// A row's animals with the tree of its time of day.
DuckRow Day(const char* key, std::vector<Levels::ObjectField> animals) {
  animals.push_back(&D::DuckTree);
  return {{key, nullptr, std::move(animals)}, false};
}
DuckRow Night(const char* key, std::vector<Levels::ObjectField> animals) {
  animals.push_back(&D::StagTree);
  return {{key, nullptr, std::move(animals)}, true};
}

const std::vector<std::vector<DuckRow>>& Chains() {
  const Levels& t = Table();
  static const std::vector<std::vector<DuckRow>> chains = {
      {
          Day("Ducklevel1", t.Range(&D::Duck1, &D::Duck3)),
          Day("Ducklevel2", t.Range(&D::Duck1, &D::Duck4)),
          Day("Ducklevel3", t.Range(&D::Duck1, &D::Duck6)),
          Night("Ducklevel4", t.Range(&D::Duck1, &D::Duck4)),
          Night("Ducklevel5", Levels::Join(t.Range(&D::Duck1, &D::Duck3), t.Range(&D::Duck10, &D::Duck12))),
          Day("Ducklevel6", Levels::Join(t.Range(&D::Duck1, &D::Duck6), t.Range(&D::Duck9, &D::Duck12))),
          Night("Ducklevel7", t.Range(&D::Duck3, &D::Duck10)),
          Night("Ducklevel8", t.Range(&D::Duck1, &D::Duck12)),
      },
      {
          Night("Staglevel2", t.Range(&D::Stag1, &D::Stag4)),
          Night("Staglevel5", t.Range(&D::Stag1, &D::Stag5)),
          Night("Staglevel8", t.Range(&D::Stag1, &D::Stag7)),
      },
  };
  return chains;
}

}  // namespace

void DuckLevelController::Start() {
  for (const auto& chain : Chains()) {
    for (const DuckRow& r : chain) {
      if (Prefs::GetInt(r.row.key) != 1) continue;
      if (r.night) ApplyNight(skyboxnight, true);
      else ApplyDay(skyboxday);
      Table().Apply(*this, r.row);
      break;
    }
  }
}

const std::vector<std::vector<const char*>>& DuckLevelController::NightKeys() const {
  // Each key is its own test here.
  static const std::vector<std::vector<const char*>> keys = {{"Staglevel8"},      {"Staglevel5"}, {"Staglevel2"},
                                                             {"Ducklevel1Night"}, {"Ducklevel4"}, {"Ducklevel5"},
                                                             {"Ducklevel7"},      {"Ducklevel8"}};
  return keys;
}

}  // namespace game

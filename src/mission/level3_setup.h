#pragma once
// The set-up of the "Level3" lakeside: duck levels 1 to 8 (some by day, some
// by night) and stag levels 2, 5, 8 (by night). Two chains of level keys
// (duck, stag); in each the first key at 1 sets the level's day or night and
// leaves exactly its animals active, with the duck pond's tree by day and the
// stags' tree by night. The night-vision control also serves the campaign's
// night duck level ("Ducklevel1Night"), which otherwise plays the lake as built.
// With every key at 0 the scene keeps what it was built with.
#include <vector>

#include "mission/night_level_setup.h"

namespace game {

class DuckLevelController : public NightLevelSetup {
 public:
  platform::MaterialPtr skyboxday, skyboxnight;
  platform::Ref<platform::GameObject> Duck1, Duck2, Duck3, Duck4, Duck5, Duck6, Duck7, Duck8, Duck9, Duck10, Duck11,
      Duck12;
  platform::Ref<platform::GameObject> Stag1, Stag2, Stag3, Stag4, Stag5, Stag6, Stag7;
  platform::Ref<platform::GameObject> DuckTree, StagTree;

 protected:
  void Start() override;
  const std::vector<std::vector<const char*>>& NightKeys() const override;
};

}  // namespace game

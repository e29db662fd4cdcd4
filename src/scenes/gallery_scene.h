#pragma once
// "Gallery" (ridgeline --scene Gallery): where anyone looks at content. Every creature plays each of its
// clips in turn with its name and clip floating above it, the rifles turn on
// their stands, the jeep drives on the spot, a bullet streaks by, and the
// landscapes and skies can be stepped through.
//
// Keys: Left / Right (or a tap on the left or right third of the screen) step
// through the views; K (or a tap in the middle) the skies; L the landscapes.
// Views: "Creatures" (each playing its clips in turn), "On the move" (all
// walking or flying), "Down" (all in their death pose), "Rifles", "Vehicles",
// "The place" (the landscape seen from the shooting spot).
#include <string>
#include <vector>

#include "platform/core/scene.h"

namespace game {

void BuildGalleryContent(platform::Scene& scene);

// What the gallery opens on: set before loading (screenshots, tests, the L key).
struct GalleryStart {
  int view = 0;
  int landscape = 0;  // index into LandscapeDescs()
  int sky = -1;       // index into SkyPresets(); -1 takes the landscape's own
};
void SetGalleryStart(const GalleryStart& start);
const GalleryStart& GetGalleryStart();
const std::vector<std::string>& GalleryViewNames();

}  // namespace game

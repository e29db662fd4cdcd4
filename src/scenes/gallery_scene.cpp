// "Gallery": every creature playing its clips, the rifles on
// stands, the vehicles, the skies and the landscapes, for anyone looking at the
// game's content (ridgeline --scene Gallery).
#include "platform/services/services.h"
#include "scenes/content/gallery_content.h"
#include "scenes/build_list.h"
#include "scenes/game_setup.h"

namespace game {

void RegisterGalleryScene() { RegisterScene("Gallery", BuildGalleryContent); }

}  // namespace game

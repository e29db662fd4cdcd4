#include "scenes/store_notice_overlay.h"

#include "platform/app/app.h"
#include "platform/core/game_object.h"
#include "platform/store/prefs.h"
#include "content/ui/ui_art.h"
#include "content/ui/ui_look.h"

namespace game {
namespace {

class StoreNoticeOverlay : public platform::Behaviour {
 public:
  void Awake() override {
    look_.panel = MakePanel("storenotice.panel", 800, 150);
    look_.text =
        MakeTextStyle("storenotice.text", Look().smallSize, Look().text, platform::TextAnchor::MiddleLeft, false, true);
    look_.ok = MakeButtonStyle("storenotice.ok", 124, 58, "OK");
  }
  // Drawn last of the scene's objects, so it sits on top of the screen.
  void OnGUI() override {
    // A false result ends the notice, and the object switches itself off so it is not drawn again.
    if (!platform::DrawStoreNotice(look_)) gameObject()->SetActive(false);
  }

 private:
  platform::StoreNoticeLook look_;
};

}  // namespace

void AddStoreNoticeOverlay(platform::Scene& fresh) {
  if (platform::Prefs::Notice().empty()) return;
  fresh.CreateObject("StoreNotice")->AddComponent<StoreNoticeOverlay>();
}

}  // namespace game

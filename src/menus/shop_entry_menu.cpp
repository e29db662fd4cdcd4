#include "menus/shop_entry_menu.h"

#include "menus/links.h"
#include "platform/core/game_object.h"
#include "platform/services/services.h"

namespace game {

void Mainmenu::Start() {
  if (!adshow) return;
  platform::Adverts::ShowInterstitial();
  adshow = false;
}

void Mainmenu::play() { platform::SceneManager::LoadScene("GunSelection"); }
void Mainmenu::back() { platform::SceneManager::LoadScene("GunSelection"); }
void Mainmenu::rateUsYes() { OpenLink(Link::RateStore); }
void Mainmenu::btnMore() { OpenLink(Link::DeveloperPage); }
void Mainmenu::policy() { OpenLink(Link::PrivacyPolicy); }

}  // namespace game

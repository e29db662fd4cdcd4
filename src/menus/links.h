#pragma once
// The addresses the menus open, kept in one place. The privacy policy is a page
// that ships with the game and opens as a local file; the store and developer
// pages are web addresses. Every one goes through Application::OpenURL, the one
// place tests replace so nothing they press starts a browser.
#include <string>
#include "platform/services/services.h"

namespace game {

enum class Link {
  PrivacyPolicy,   // the page beside the game
  GameStore,       // the game's store page
  DeveloperStore,  // the developer's store page
  RateStore,       // the store page the rate-us panel offers
  DeveloperPage,   // the developer page of the button menu
};

// The address of a link. The privacy page is found beside the executable
// (data/privacy.html), then in the source tree the build came from.
std::string LinkAddress(Link link);
// Opens it; false when the address was refused or could not be handed on.
bool OpenLink(Link link);

}  // namespace game

#include "platform/services/adverts.h"

#include "platform/core/log.h"
#include "platform/store/prefs.h"

namespace platform {
namespace {
// The service's own encoding: 1 = granted, 2 = refused (0 means never asked).
constexpr int kGranted = 1;
constexpr int kRefused = 2;
}  // namespace

bool Adverts::HasConsentRecord() { return Prefs::HasKey("UserConsent"); }
// False for a refusal as well as for no answer; HasConsentRecord tells the two apart.
bool Adverts::HasConsent() { return Prefs::GetInt("UserConsent") == kGranted; }

void Adverts::SetConsent(bool granted) {
  Prefs::SetInt("UserConsent", granted ? kGranted : kRefused);
  Prefs::SetInt("CcpaConsent", granted ? kGranted : kRefused);
  Debug::Log("ads", granted ? "consent recorded: granted" : "consent recorded: refused");
}

void Adverts::Initialize() {
  initialized_ = true;
  // This build carries no advert network: the line says what a real one would be told.
  Debug::Log("ads", HasConsent() ? "advert service started; the player allows personalised adverts (none are shown)"
                                 : "advert service started; the player refused personalised adverts (none are shown)");
}

bool Adverts::isInitialized() { return initialized_; }

// The stored consent keys are left alone, so the answer survives.
void Adverts::Reset() {
  initialized_ = false;
  interstitialsShown = 0;
  onAdClosed = nullptr;
}

void Adverts::ShowInterstitial() {
  ++interstitialsShown;
  Debug::Log("ads", "interstitial requested (the local service shows none)");
  // Runs before ShowInterstitial returns, with the count already raised. Calling an empty
  // std::function would throw, hence the test.
  if (onAdClosed) onAdClosed();
}

}  // namespace platform

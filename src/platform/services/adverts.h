#pragma once
// The advertising service, as a local service: it records the player's consent
// answer in its own keys and otherwise only writes log lines. No advert is shown
// and nothing leaves the machine.
#include <functional>

namespace platform {

class Adverts {
 public:
  // Has the consent question been answered (on this installation)?
  static bool HasConsentRecord();
  static bool HasConsent();
  // Records the player's answer in "UserConsent" and "CcpaConsent".
  static void SetConsent(bool granted);
  static void Initialize();
  static bool isInitialized();
  static void ShowInterstitial();
  // Forgets the session: not initialised, no adverts shown, no close handler.
  static void Reset();
  // Called once a shown advert closes; the local service calls it at once.
  static inline std::function<void()> onAdClosed;
  static inline int interstitialsShown = 0;

 private:
  static inline bool initialized_ = false;
};

}  // namespace platform

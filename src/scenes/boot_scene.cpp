// "Boot": the first thing a player sees. On the first run a short word on
// privacy with Accept and a link to the privacy page; after that (and on every
// later run) the logo and a loading bar for five seconds, then the main menu.
#include <algorithm>

#include "menus/boot_screen.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/services/services.h"
#include "content/ui/menu_art.h"
#include "content/ui/ui_look.h"
#include "scenes/build_list.h"
#include "scenes/game_setup.h"
#include "scenes/menu_kit.h"

namespace game {

using namespace platform;

namespace {

constexpr const char* kConsentText =
    "Ridgeline plays offline. It shows no adverts and collects nothing about you: your progress "
    "stays in one file on this computer, and nothing is ever sent anywhere.";

constexpr Rect kBarRect{312, 560, 400, 18};

// Fills the loading bar as the wait runs.
class LoadingBar : public Behaviour {
 public:
  Ref<LoadingScript> script;

  void Update() override {
    auto* s = script.get();
    auto* fill = GetComponent<ScreenPicture>();
    if (!s || !fill) return;
    const double done = s->waiting() ? (Time::time - s->waitStarted()) / LoadingScript::kLoadingWait : 0.0;
    const float t = static_cast<float>(std::clamp(done, 0.0, 1.0));
    fill->pixelRect = {kBarRect.x, kBarRect.y, std::max(kBarRect.height, kBarRect.width * t), kBarRect.height};
  }
};

void BuildBoot(Scene&) {
  const UiLook& l = Look();
  MakeFlatCamera({0.07f, 0.10f, 0.09f, 1});

  auto* script = GameObject::Create("LoadingScript")->AddComponent<LoadingScript>();

  // The consent panel.
  GameObject* policy = MakePictureObject("PolicyPanel", MakePanel("boot.panel", 640, 430), {192, 170, 640, 430});
  Transform* pp = policy->transform();
  MakePictureObject("PolicyLogo", MakeLogo("boot.logo", 520, 130), {252, 60, 520, 130}, pp);
  MakeTextObject("PolicyTitle", "Before you start", {232, 215, 560, 50}, 34, l.gold, TextAnchor::MiddleCenter, true,
                 false, pp);
  MakeTextObject("PolicyText", kConsentText, {242, 280, 540, 150}, 24, l.text, TextAnchor::UpperCenter, false, true,
                 pp);
  MakeSceneButton(
      "Accept", "ACCEPT", {292, 480, 210, 76}, ButtonTone::Primary, [script] { script->accept(); }, pp);
  MakeSceneButton(
      "Policy", "PRIVACY POLICY", {522, 480, 210, 76}, ButtonTone::Secondary, [script] { script->policy(); }, pp);
  policy->SetActive(false);

  // The loading panel.
  GameObject* loading = GameObject::Create("LoadingPanel");
  Transform* lp = loading->transform();
  MakePictureObject("LoadingLogo", MakeLogo("boot.logo", 520, 130), {252, 260, 520, 130}, lp);
  MakeTextObject("LoadingText", "Loading...", {312, 505, 400, 40}, 26, l.textDim, TextAnchor::MiddleCenter, false,
                 false, lp);
  MakePictureObject("LoadingTrack", MakeBar("boot.bar.track", 400, 18, {0.02f, 0.03f, 0.03f, 0.85f}), kBarRect, lp);
  GameObject* fill = MakePictureObject("LoadingFill", MakeBar("boot.bar.fill", 400, 18, l.primaryTop), kBarRect, lp);
  fill->AddComponent<LoadingBar>()->script = script;
  loading->SetActive(false);

  script->policyPanel = policy;
  script->loadingPanel = loading;
}

}  // namespace

void RegisterBootScene() { RegisterScene("Boot", BuildBoot); }

}  // namespace game

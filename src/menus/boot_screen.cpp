#include "menus/boot_screen.h"

#include "menus/links.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/services/services.h"

namespace game {

using platform::Adverts;

namespace {
void SetActive(const platform::Ref<platform::GameObject>& ref, bool on) {
  if (auto* go = ref.get()) go->SetActive(on);
}
}  // namespace

void LoadingScript::Start() {
  if (!Adverts::HasConsentRecord()) {
    SetActive(policyPanel, true);
    SetActive(loadingPanel, false);
    return;  // the panel waits for accept
  }
  SetActive(policyPanel, false);
  SetActive(loadingPanel, true);
  Adverts::Initialize();
  StartLoadingWait();
}

void LoadingScript::accept() {
  if (waiting_) return;  // a second tap while the panel fades changes nothing
  Adverts::SetConsent(true);
  SetActive(loadingPanel, true);
  SetActive(policyPanel, false);
  Adverts::Initialize();
  StartLoadingWait();
}

void LoadingScript::policy() { OpenLink(Link::PrivacyPolicy); }

void LoadingScript::StartLoadingWait() {
  waiting_ = true;
  waitStarted_ = platform::Time::time;
  StartCoroutine(LoadingWait());
}

platform::Routine LoadingScript::LoadingWait() {
  co_await platform::Wait(kLoadingWait);
  platform::SceneManager::LoadScene("Newmenu");
}

}  // namespace game

#include "content/content_fields.h"

#include "content/contact_shadow.h"
#include "platform/core/shared_state.h"

namespace game {

void RegisterContentFields() {
  // The drawn ground the blobs lie on belongs to the landscape that set it.
  platform::SharedState::RegisterReset("ContactShadow", [] {
    ContactShadow::groundHeight = nullptr;
    ContactShadow::groundTerrain.reset();
  });
}

}  // namespace game

#pragma once
// Names the content kit's class-level state in the shared-state registry, so
// the test kit's reset puts it back between tests like every other folder's.

namespace game {

void RegisterContentFields();

}  // namespace game

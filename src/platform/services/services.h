#pragma once
// The services the game asks the platform for: scene loading by name or build
// index, the application (quit, frame rate, opening an address), the "working"
// spinner and the advertising service.
#include "platform/services/activity_indicator.h"
#include "platform/services/adverts.h"
#include "platform/services/application.h"
#include "platform/services/display.h"
#include "platform/services/scene_manager.h"

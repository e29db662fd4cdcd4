#pragma once
// Navigation as the game sees it: agents with destinations over the scene's
// navigation mesh, and the mesh's own queries.
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_module.h"

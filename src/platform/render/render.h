#pragma once
// The rendering contract the game includes: cameras, meshes and their
// renderers, materials and shaders by name, lights, the scene's environment
// (fog, ambient light, sky), how terrains are drawn, full-screen image effects,
// and simple shapes for blockouts and markers.
#include "platform/core/mesh_data.h"
#include "platform/core/texture.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/render/terrain_renderer.h"

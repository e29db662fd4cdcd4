#pragma once
// Real frames for render tests: an offscreen window (SDL's offscreen driver on
// Mesa's software renderer, no display needed) with the renderer attached,
// over a fresh test game. Pixels are read back as a top-row-first texture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kit/test_game.h"
#include "platform/app/window.h"
#include "platform/gui/screen.h"
#include "platform/render/render.h"
#include "platform/render/renderer.h"

namespace rendertest {

class RenderFixture : public ::testing::Test {
 protected:
  void OpenWindow(int width, int height) {
    platform::WindowOptions o;
    o.width = width;
    o.height = height;
    o.offscreen = true;
    o.vsync = false;
    std::string message;
    ASSERT_TRUE(window_.Open(o, message)) << message;
    int w = 0, h = 0;
    window_.GetDrawableSize(w, h);
    std::string error;
    ASSERT_TRUE(platform::Renderer::Instance().AttachContext(w, h, &error)) << error;
    platform::Renderer::Instance().SetDrawableSize(w, h);
    platform::InstallRenderModule();
  }
  void TearDown() override {
    platform::Renderer::Instance().DetachContext();
    window_.Close();
    platform::Screen::width = 1024;
    platform::Screen::height = 768;
  }
  platform::TexturePtr Pixels() { return platform::Renderer::Instance().ReadPixels(); }
  // Keeps a frame for a person to look at when RIDGELINE_RENDER_OUT names a folder.
  void Keep(const platform::Texture& frame, const std::string& name) {
    if (const char* dir = std::getenv("RIDGELINE_RENDER_OUT"))
      platform::WritePng(std::string(dir) + "/" + name + ".png", frame);
  }

  testkit::TestGame game;
  platform::Window window_;
};

// Colour distance, 0..~1.7.
inline float Distance(platform::Color a, platform::Color b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

}  // namespace rendertest

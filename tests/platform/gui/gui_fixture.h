#pragma once
// A fresh game with the input and GUI modules installed and idle, the screen
// at 1024x768, and a probe behaviour whose OnGUI runs a test's drawing code.
#include <gtest/gtest.h>

#include <functional>

#include "kit/test_game.h"
#include "platform/gui/draw_record.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_module.h"
#include "platform/input/input.h"

namespace testkit {

class GuiProbe : public platform::Behaviour {
 public:
  std::function<void()> draw;
  void OnGUI() override {
    if (draw) draw();
  }
};

class GuiFixture : public ::testing::Test {
 protected:
  GuiFixture() : input(InstallModules()) {
    platform::Screen::width = 1024;
    platform::Screen::height = 768;
  }
  ~GuiFixture() override {
    platform::Screen::width = 1024;
    platform::Screen::height = 768;
  }

  static platform::InputModule& InstallModules() {
    platform::GUIModule::Install();
    return *platform::InputModule::Get();
  }

  GuiProbe* Probe(std::function<void()> draw, std::string name = "probe") {
    auto* p = game.CreateWith<GuiProbe>(std::move(name));
    p->draw = std::move(draw);
    return p;
  }
  const platform::DrawRecord& record() const { return platform::LastDrawRecord(); }

  TestGame game;
  platform::InputModule& input;
};

}  // namespace testkit

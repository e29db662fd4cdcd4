#include "platform/app/store_notice.h"

#include <string>

#include "platform/gui/screen.h"
#include "platform/store/prefs.h"

namespace platform {
namespace {

constexpr float kW = 1024;
constexpr float kH = 768;
constexpr Rect kPanel{112, 16, 800, 150};
constexpr Rect kText{140, 30, 600, 122};
constexpr Rect kOk{764, 62, 124, 58};

}  // namespace

bool DrawStoreNotice(const StoreNoticeLook& look) {
  const std::string notice = Prefs::Notice();
  if (notice.empty()) return false;
  const Matrix4x4 saved = GUI::matrix;
  GUI::matrix = CanvasMatrix(kW, kH);
  if (look.panel) GUI::DrawTexture(kPanel, look.panel);
  GUI::Label(kText, notice, look.text);
  if (GUI::Button(kOk, "", look.ok)) Prefs::DismissNotice();
  GUI::matrix = saved;
  return true;
}

}  // namespace platform

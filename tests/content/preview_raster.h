#pragma once
// A tiny software rasteriser for looking at content without the renderer: flat
// lit triangles with a depth buffer into an RGB image, written as PNG. Faces seen
// from behind are painted magenta, so a wrong winding shows at a glance.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/mesh_data.h"

namespace testkit {

class PreviewImage {
 public:
  PreviewImage(int width, int height, platform::Color background);
  int width() const { return w_; }
  int height() const { return h_; }

  // Draws `mesh` (already in world space) seen from `eye` toward `target`, into
  // the cell (x, y, w, h) of the image. Back faces: magenta.
  void Draw(const platform::MeshData& mesh, platform::Vector3 eye, platform::Vector3 target, int x, int y, int w, int h,
            float fovDegrees = 40.0f);
  // Counts pixels painted magenta (back faces seen).
  int BackFacePixels() const;
  void Fill(int x, int y, int w, int h, platform::Color c);
  bool WritePng(const std::string& path) const;

 private:
  int w_, h_;
  std::vector<std::uint8_t> rgb_;
  std::vector<float> depth_;
  std::vector<std::uint8_t> back_;  // per pixel: last written by a face seen from behind
};

}  // namespace testkit

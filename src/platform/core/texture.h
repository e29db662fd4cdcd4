#pragma once
// An RGBA image with a name: UI art, screen pictures, material textures. The
// pixels live here (made by code); the renderer uploads them on first use and
// again whenever `version` changes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace platform {

class Texture {
 public:
  Texture() = default;
  Texture(std::string name, int width, int height);
  // A copy is a new picture to the renderer: it gets its own upload.
  Texture(const Texture& other);
  Texture& operator=(const Texture& other);
  ~Texture();

  // A picture whose pixels `paint` makes the first time anything reads or
  // writes them (the renderer's upload when it is first drawn, a test), so the
  // art of screens not shown yet costs nothing at start-up. Its size is known
  // at once; `paint` gets the texture with its pixels cleared.
  static std::shared_ptr<Texture> Deferred(std::string name, int width, int height,
                                           std::function<void(Texture&)> paint);
  bool painted() const { return !paint_; }
  // Paints one deferred picture still waiting, if any; false when none waits.
  // The renderer calls it once a frame after the first, so later screens find
  // their art ready.
  static bool PaintOneWaiting();
  // Entries on the list of pictures waiting to be painted, gone ones included
  // until they are swept: it stays near the number of pictures alive.
  static std::size_t WaitingCount();

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  int width() const { return width_; }
  int height() const { return height_; }

  // Row 0 is the top row of the picture.
  std::vector<std::uint8_t>& pixels() {
    EnsurePainted();
    return pixels_;
  }
  const std::vector<std::uint8_t>& pixels() const {
    EnsurePainted();
    return pixels_;
  }
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  // Call after changing pixels so the renderer uploads them again.
  void MarkChanged() { ++version_; }
  std::uint64_t version() const { return version_; }

  bool repeat = false;  // wrap (terrain detail) or clamp (UI art)
  bool smooth = true;   // linear or nearest filtering

  // Renderer side: how the uploaded copy of a picture that goes away is freed,
  // set by the renderer before its first upload (the core knows nothing of GL).
  using ReleaseUpload = void (*)(std::uint32_t handle, std::uint32_t context);
  static void SetReleaseUpload(ReleaseUpload release);
  // Renderer side: its handle for the uploaded copy, and the GL context that
  // handle belongs to (a handle from an earlier context is never reused).
  mutable std::uint32_t gpuHandle = 0;
  mutable std::uint64_t gpuVersion = 0;
  mutable std::uint32_t gpuContext = 0;
  // Renderer side: where the picture is see-through (see screen_cover.h), worked
  // out once per version.
  struct Cover {
    std::uint64_t version = 0;
    bool opaqueOutside = false;  // every texel outside `box` is opaque
    bool uniform = false;        // ...and of the one colour `rgba`
    int box[4] = {0, 0, 0, 0};   // x0, y0, x1, y1 of the see-through texels, top-left origin, ends exclusive
    std::uint8_t rgba[4] = {0, 0, 0, 255};
    // The picture in tiles of kTile texels, row by row: what each tile holds,
    // counting the texel round it that filtering reaches.
    static constexpr int kTile = 32;
    enum Kind : std::uint8_t { Clear, Solid, Opaque, Mixed };
    int tilesX = 0, tilesY = 0;
    std::vector<Kind> tiles;
    std::vector<std::uint32_t> tileColor;  // RGBA of a Solid tile
    // When every texel row is of one colour (a top-to-bottom shade), each row's
    // RGBA, top first; empty otherwise.
    std::vector<std::uint32_t> rowColor;
  };
  mutable Cover cover;
  // GUI side: the picture's mean colour (the margins round a backdrop take it),
  // worked out once per version. Kept here, not in a table keyed by address:
  // a new picture made where a freed one lay would get the old one's colour.
  mutable std::uint64_t meanVersion = 0;
  mutable Color meanColor;

 private:
  std::string name_;
  int width_ = 0, height_ = 0;
  void EnsurePainted() const {
    if (paint_) PaintNow();
  }
  void PaintNow() const;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 1;
  mutable std::function<void(Texture&)> paint_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace platform

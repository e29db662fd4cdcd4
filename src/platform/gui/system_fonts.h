#pragma once
// Finding the text face on the system through fontconfig, so the game draws
// text wherever the distribution put its fonts. Private to the GUI's fonts.
#include <filesystem>
#include <optional>

namespace platform::font_detail {

// One face in a font file (a collection holds several).
struct FaceFile {
  std::filesystem::path file;
  int index = 0;
};

// DejaVu Sans in its regular or bold weight as fontconfig (set up as
// FONTCONFIG_FILE and the system say) resolves it; when the system has no
// DejaVu, its own choice of sans-serif face. Only scalable TrueType or CFF
// outlines count, since those are what the rasteriser reads. Nothing when
// fontconfig knows no such face.
std::optional<FaceFile> FindSansFace(bool bold);

}  // namespace platform::font_detail

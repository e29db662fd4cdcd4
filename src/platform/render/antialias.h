#pragma once
// Smoothing the stairs along the edges of the world's geometry, and how the
// renderer picks a way to do it. Pure rules (no GL): the renderer asks them
// once it knows the driver and, for Auto, once it has timed some frames.
//
// Two ways are built. Multisampling draws the cameras into a multisampled
// framebuffer and resolves it: the best picture, and next to free on a
// graphics card, but on a software renderer it costs 2.5 to 3 frames (2 samples
// cost as much as 4 there). The edge filter draws the cameras into a texture
// and writes it to the window through one pass of a small filter that blends
// each pixel on a contrasty edge with the picture along the edge: on a
// software renderer about one frame more, since there every pixel pays for
// every tap (its early way out spares nothing), and merely drawing the cameras
// into a texture and copying it out costs some 15 % of a frame. So no way
// stays within a tenth of the frame there, and Auto leaves the edges as drawn.
// The GUI is drawn after either, unfiltered: its art is smooth already, and
// text would blur.
#include <optional>
#include <string_view>

namespace platform {

// The player's wish; the game keeps it in the store as its number (0 auto, 1 off, 2 on).
enum class AntialiasSetting { Auto = 0, Off = 1, On = 2 };
// What the renderer does.
enum class AntialiasMethod { None, EdgeFilter, Multisample };

struct Antialias {
  // Samples per pixel when multisampling.
  static constexpr int kSamples = 4;
  // Auto keeps multisampling only while the frames it times (drawn and
  // finished, without the frame cap's wait) are this quick: 50 frames a second;
  // a slower machine is better served by a steadier frame.
  static constexpr double kAutoMostMs = 20.0;
  // Frames Auto lets pass before timing (shaders compile, pictures are painted)
  // and the frames it times.
  static constexpr int kAutoSettleFrames = 60, kAutoTimedFrames = 60;

  // A stored value out of range reads as Auto.
  static AntialiasSetting FromStored(int value);
  // "mesa llvmpipe", "softpipe", "SwiftShader": the driver draws on the CPU.
  static bool IsSoftwareRenderer(std::string_view glRenderer);
  // On: multisampling on a graphics card, the edge filter on a software
  // renderer (there the cheaper of the two). Auto: multisampling on a graphics
  // card while the timed frame (median ms, none before it is timed) stays
  // within kAutoMostMs, and nothing on a software renderer.
  static AntialiasMethod Choose(AntialiasSetting setting, bool software, std::optional<double> timedFrameMs);
  // "OFF", "EDGE FILTER", "4X MULTISAMPLING": for the log and the settings screen.
  static const char* MethodName(AntialiasMethod method);
};

}  // namespace platform

// The frame target: while the world's edges are smoothed, the cameras draw
// into it instead of the window, and ResolveFrameTarget writes it to the
// window before the GUI is drawn over it. Multisampled, the write is GL's
// resolve; for the edge filter it is one pass of that filter.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/core/log.h"
#include "platform/render/antialias.h"
#include "platform/render/renderer_impl.h"

namespace platform {

void RendererImpl::SetAntialias(AntialiasSetting setting) {
  if (setting != antialiasSetting) {
    autoFrames_ = 0;
    autoTimes_.clear();
    autoTimed_.reset();
  }
  antialiasSetting = setting;
  ChooseAntialias(true);
}

void RendererImpl::ChooseAntialias(bool say) {
  const AntialiasMethod before = antialiasMethod;
  antialiasMethod = forcedMethod ? *forcedMethod : Antialias::Choose(antialiasSetting, softwareRenderer, autoTimed_);
  if (say || antialiasMethod != before)
    Debug::Log("render", std::string("edges: ") + Antialias::MethodName(antialiasMethod));
}

void RendererImpl::FreeFrameTarget() {
  if (frame_.framebuffer) glDeleteFramebuffers(1, &frame_.framebuffer);
  if (frame_.method == AntialiasMethod::EdgeFilter && frame_.color) glDeleteTextures(1, &frame_.color);
  if (frame_.method == AntialiasMethod::Multisample && frame_.color) glDeleteRenderbuffers(1, &frame_.color);
  if (frame_.depth) glDeleteRenderbuffers(1, &frame_.depth);
  if (frame_.resolveFramebuffer) glDeleteFramebuffers(1, &frame_.resolveFramebuffer);
  if (frame_.resolveColor) glDeleteTextures(1, &frame_.resolveColor);
  frame_ = {};
}

void RendererImpl::BeginFrameTarget() {
  screenFbo_ = 0;
  if (antialiasMethod == AntialiasMethod::None) {
    if (frame_.framebuffer) FreeFrameTarget();
    return;
  }
  int samples = 0;
  if (antialiasMethod == AntialiasMethod::Multisample) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples = std::min(Antialias::kSamples, static_cast<int>(most));
    if (samples < 2) return;  // the driver has none: drawn plain
  }
  if (frame_.framebuffer && (frame_.method != antialiasMethod || frame_.width != drawableW ||
                             frame_.height != drawableH || frame_.samples != samples))
    FreeFrameTarget();
  if (!frame_.framebuffer) {
    frame_.method = antialiasMethod;
    frame_.width = drawableW;
    frame_.height = drawableH;
    frame_.samples = samples;
    bool complete = true;
    if (samples > 0) {
      glGenTextures(1, &frame_.resolveColor);
      glBindTexture(GL_TEXTURE_2D, frame_.resolveColor);
      glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, drawableW, drawableH);
      glGenFramebuffers(1, &frame_.resolveFramebuffer);
      glBindFramebuffer(GL_FRAMEBUFFER, frame_.resolveFramebuffer);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frame_.resolveColor, 0);
      complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glGenFramebuffers(1, &frame_.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer);
    glGenRenderbuffers(1, &frame_.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, frame_.depth);
    if (samples > 0) {
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, drawableW, drawableH);
      glGenRenderbuffers(1, &frame_.color);
      glBindRenderbuffer(GL_RENDERBUFFER, frame_.color);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, drawableW, drawableH);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, frame_.color);
    } else {
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, drawableW, drawableH);
      glGenTextures(1, &frame_.color);
      glBindTexture(GL_TEXTURE_2D, frame_.color);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, drawableW, drawableH, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frame_.color, 0);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, frame_.depth);
    if (!complete || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      // Said once: the method is dropped, so this is not tried again each frame.
      Debug::LogError("render", std::string("the driver cannot draw a frame for ") +
                                    Antialias::MethodName(antialiasMethod) + "; edges are drawn plain");
      FreeFrameTarget();
      antialiasMethod = AntialiasMethod::None;
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      return;
    }
  }
  screenFbo_ = frame_.framebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, screenFbo_);
}

void RendererImpl::ResolveFrameTarget() {
  if (!screenFbo_) return;
  // Only what the cameras could draw: a screen cover hides the rest.
  int box[4] = {0, 0, drawableW, drawableH};
  if (cover_) {
    box[0] = std::clamp(cover_->box[0], 0, drawableW);
    box[2] = std::clamp(cover_->box[2], 0, drawableW);
    box[1] = std::clamp(drawableH - cover_->box[3], 0, drawableH);
    box[3] = std::clamp(drawableH - cover_->box[1], 0, drawableH);
  }
  glViewport(0, 0, drawableW, drawableH);
  if (cover_) {
    // The window is black where the cover hides the world, as when the
    // cameras draw straight to it: the GUI leaves that black unpainted.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glEnable(GL_SCISSOR_TEST);
  glScissor(box[0], box[1], std::max(0, box[2] - box[0]), std::max(0, box[3] - box[1]));
  if (frame_.method == AntialiasMethod::Multisample) {
    auto copy = [&](GLuint from, GLuint to) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
      glBlitFramebuffer(box[0], box[1], box[2], box[3], box[0], box[1], box[2], box[3], GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
    };
    copy(frame_.framebuffer, frame_.resolveFramebuffer);
    copy(frame_.resolveFramebuffer, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    DrawEdgeFilter();
  }
  glDisable(GL_SCISSOR_TEST);
  screenFbo_ = 0;
  device.InvalidateState();
}

void RendererImpl::DrawEdgeFilter() {
  const Shader* shader = Shader::Find("Hidden/Edge Smooth");
  GlProgram* p = shader ? device.Program(*shader, true) : nullptr;
  if (!p) return;
  device.Use(*p);
  device.ApplyMaterial(*p, nullptr, frame_.color);
  if (p->texelSize >= 0)
    glUniform4f(p->texelSize, 1.0f / static_cast<float>(drawableW), 1.0f / static_cast<float>(drawableH),
                static_cast<float>(drawableW), static_cast<float>(drawableH));
  device.SetBlend(BlendMode::Opaque);
  device.SetDepth(false, false);
  device.SetCull(false, false);
  device.DrawFullScreen();
}

void RendererImpl::TimeAutoFrame() {
  if (antialiasSetting != AntialiasSetting::Auto || softwareRenderer || autoTimed_ || forcedMethod) return;
  if (++autoFrames_ <= Antialias::kAutoSettleFrames) return;
  // Finished, so the time is the graphics card's too, not only the queueing.
  glFinish();
  autoTimes_.push_back(
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart_).count());
  if (static_cast<int>(autoTimes_.size()) < Antialias::kAutoTimedFrames) return;
  std::nth_element(autoTimes_.begin(), autoTimes_.begin() + static_cast<long>(autoTimes_.size() / 2), autoTimes_.end());
  autoTimed_ = autoTimes_[autoTimes_.size() / 2];
  Debug::Log("render", "a frame takes " + std::to_string(*autoTimed_) + " ms with the edges smoothed");
  ChooseAntialias(false);
}

}  // namespace platform

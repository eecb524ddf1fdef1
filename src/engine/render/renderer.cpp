/*
 * Takes a frame from the camera to the framebuffer that was bound at the start. A Pipeline gathers
 * what is to be drawn, uploads the uniforms, draws the shadow map and the world into targets of
 * its own, and then copies or filters the result across. It is fixed to one quality level: made
 * when first needed, and dropped when the level changes.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/app/app.h"
#include "engine/render/camera.h"
#include "engine/render/gl/draw.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/passes/edge_pass.h"
#include "engine/render/passes/gather.h"
#include "engine/render/passes/mesh_pass.h"
#include "engine/render/passes/post_pass.h"
#include "engine/render/passes/sea_pass.h"
#include "engine/render/passes/shadow_map.h"
#include "engine/render/passes/sky_pass.h"

namespace velmarin {
namespace {

struct QualityLevel {
  // 0 for no shadows.
  int shadowResolution;
  int samples;
  // After drawing, in a pass of their own, which costs far less than samples do.
  bool smoothsEdges;
  bool postProcesses;
};

constexpr std::array<QualityLevel, 3> kLevels{{
    {0, 1, false, false},
    {1024, 1, true, false},
    {2048, 4, false, true},
}};

// All that the device holds for drawing at one quality level.
class Pipeline {
 public:
  explicit Pipeline(const QualityLevel& level)
      : level_(level), meshPass_(level.shadowResolution > 0), seaPass_(level.shadowResolution > 0) {
    if (level.shadowResolution > 0) shadowMap_.emplace(level.shadowResolution);
  }

  bool Supports(Blend blend) const { return meshPass_.Supports(blend); }

  void Draw(const FrameView& view, GLuint framebuffer) {
    meshes_.Begin(view, shadowMap_.has_value());
    // Fills the soft pass as well as the mesh queue; DrawWorld flushes it later in the same frame.
    Gather(view, meshes_, softPass_);
    meshes_.End();
    uniforms_.Upload(view, shadowMap_ ? shadowMap_->FitTo(view) : ShadowFrame{});

    const Vec2Int size(App::ScreenSize());
    const gl::RenderTarget& scene = gl::RenderTarget::Ensure(scene_, {size, true, level_.samples});
    DrawWorld(view, scene);

    // Samples can only be merged into a target of the very same format, which the screen need not have.
    const gl::RenderTarget& picture =
        level_.samples > 1 ? gl::RenderTarget::Ensure(resolved_, {size}) : scene;
    if (&picture != &scene) scene.CopyTo(picture.Id());
    const PostProcessVolume* volume = PostProcessVolume::running.Latest();
    // At the highest level without a running volume, this falls through to the plain copy.
    if (volume && level_.postProcesses) {
      if (!postPass_) postPass_.emplace();
      postPass_->Draw(*volume, picture.Picture(), framebuffer);
    } else if (level_.smoothsEdges) {
      if (!edgePass_) edgePass_.emplace();
      edgePass_->Draw(picture.Picture(), framebuffer);
    } else {
      picture.CopyTo(framebuffer);
    }
  }

 private:
  // Solid things go first, as the water needs the depth and alpha they leave; the water comes
  // next, and then what blends without writing depth.
  void DrawWorld(const FrameView& view, const gl::RenderTarget& scene) {
    const Sea* sea = Sea::running.Latest();
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    if (shadowMap_) {
      glEnable(GL_DEPTH_TEST);
      shadowMap_->Begin();
      meshPass_.DrawShadows(meshes_);
      shadowMap_->End();
    }

    scene.Bind();
    // With the test off no depth is written either, so the sky cannot hide what is drawn later.
    glDisable(GL_DEPTH_TEST);
    skyPass_.Draw(view);
    glEnable(GL_DEPTH_TEST);
    meshPass_.DrawOpaque(meshes_, sea);
    glEnable(GL_BLEND);
    if (sea) seaPass_.DrawWater(view, *sea);

    // What follows is still hidden by nearer solid things, but leaves no depth to hide what comes
    // after it.
    glDepthMask(GL_FALSE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (sea) seaPass_.DrawFoam(view, *sea);
    meshPass_.DrawBlended(meshes_);
    // Quads and ribbons are joined without regard to which side faces the camera.
    glDisable(GL_CULL_FACE);
    softPass_.Flush();

    // glClear obeys this mask too: left off, it would keep the next frame from clearing its depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
  }

  QualityLevel level_;
  FrameUniforms uniforms_;
  MeshQueue meshes_;
  SkyPass skyPass_;
  MeshPass meshPass_;
  SeaPass seaPass_;
  SoftPass softPass_;
  std::optional<ShadowMap> shadowMap_;
  std::optional<PostPass> postPass_;
  std::optional<EdgePass> edgePass_;
  std::optional<gl::RenderTarget> scene_;
  std::optional<gl::RenderTarget> resolved_;
};

int& quality = PerRun<int>(1);
std::optional<Pipeline>& pipeline = PerRun<std::optional<Pipeline>>();

Pipeline& CurrentPipeline() { return pipeline ? *pipeline : pipeline.emplace(kLevels[quality]); }

}  // namespace

void Renderer::SetQuality(int level) {
  level = std::clamp(level, 0, static_cast<int>(kLevels.size()) - 1);
  // Levels out of range are clamped, so 7 acts as 2. Setting the same level again keeps the
  // Pipeline and all it holds.
  if (std::exchange(quality, level) != level) pipeline.reset();
}

int Renderer::Quality() { return quality; }

RenderStats Renderer::Stats() { return gl::drawn; }

bool Renderer::Supports(const Material& material) {
  // Must come first, as CurrentPipeline may have to build its shaders here.
  App::RequireGraphics();
  return CurrentPipeline().Supports(material.blend);
}

std::string_view Renderer::ShaderName(const Material& material) {
  return MeshPass::ShaderName(material.blend);
}

void Renderer::Draw() {
  gl::drawn = {};
  GLint framebuffer = 0;
  // Drawing binds other targets, so this one is remembered, both to receive the picture and to be
  // bound again.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  const Vec2Int size(App::ScreenSize());
  const Camera* camera = Camera::Main();
  // A target without width or height could not be drawn into, so such a screen is only cleared.
  if (camera && size.x > 0 && size.y > 0) {
    const Lighting* lighting = Lighting::running.Latest();
    CurrentPipeline().Draw(FrameView(*camera, lighting ? Daylight(*lighting) : Daylight{}), framebuffer);
  } else {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  glBindVertexArray(0);
}

}  // namespace velmarin

#include "content/islands/tree_templates.h"

#include <fmt/format.h>

#include "content/models/trees.h"
#include "core/layers.h"
#include "core/pools/pool_object_control.h"
#include "core/tag_manager.h"
#include "engine/animation/shake_animation.h"
#include "engine/animation/spring_wobble.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace velmarin {
namespace {

constexpr float kCrownHeight = 3.3f;
constexpr float kTrunkRadius = 0.5f;
constexpr float kTrunkHeight = 4.4f;
constexpr float kLogHeight = 2.6f;

constexpr std::string_view kGreenLeaves = "LeafEffectPoint";
constexpr std::string_view kPinkLeaves = "PinkLeafEffectPoint";

constexpr TreeKind kKinds[] = {
    {"Round", models::RoundTree, TagManager::Tree, kGreenLeaves},
    {"Pink", models::PinkTree, TagManager::Tree, kPinkLeaves},
    {"Autumn", models::AutumnTree, TagManager::Tree, kGreenLeaves},
    {"Fir", models::FirTree, TagManager::Tree, kGreenLeaves},
    {"SnowyFir", models::SnowyFirTree, TagManager::Tree, kGreenLeaves},
    {"Palm", models::PalmTree, TagManager::CoconutTree, "CoconutPoint"},
    {"Cypress", models::CypressTree, TagManager::Tree, kGreenLeaves},
    {"Dead", models::DeadTree, TagManager::Tree, kGreenLeaves},
    {"Crystal", models::CrystalTree, TagManager::Tree, kPinkLeaves},
};

void BuildTree(Object& tree, const TreeKind& kind, int variant) {
  tree.tag = kind.tag;
  tree.SetLayer(layers::kItem);
  // With these drags a felled tree comes to lie flat beside its place, just as it turns into a log.
  Body& body = tree.Add<Body>(Body::Motion::Kinematic);
  body.drag = 3;
  body.angularDrag = 1.9f;
  tree.Add<CapsuleCollider>(kTrunkRadius, kTrunkHeight, kUp * (kTrunkHeight / 2));
  tree.AddChild(std::string(kind.crownPoint), kUp * kCrownHeight);

  Object& model = tree.AddChild("Model");
  model.Add<MeshRenderer>(kind.model(variant));
  model.Add<SpringWobble>();
  model.Add<ShakeAnimation>();
}

void BuildFelledLog(Object& log) {
  log.SetLayer(layers::kItem);
  log.Add<MeshRenderer>(models::FelledLog());
  log.Add<Body>().angularDrag = 2;
  log.Add<CapsuleCollider>(kTrunkRadius, kLogHeight, kUp * (kLogHeight / 2));
  log.Add<PoolObjectControl>();
}

}  // namespace

std::vector<Template> TreeKind::Templates() const {
  std::vector<Template> templates;
  for (int variant = 0; variant < models::kTreeVariants; ++variant) {
    templates.emplace_back(fmt::format("{}Tree{}", name, variant),
                           [this, variant](Object& tree) { BuildTree(tree, *this, variant); });
  }
  return templates;
}

const TreeKind& TreeKindNamed(std::string_view name) {
  for (const TreeKind& kind : kKinds) {
    if (kind.name == name) return kind;
  }
  Log::Fatal(fmt::format("There is no kind of tree named {}", name));
}

void RegisterTrees() {
  for (const TreeKind& kind : kKinds) {
    for (const Template& tree : kind.Templates())
      Assets::Register<Template>("Trees/" + tree.Name(), [tree] { return tree; });
  }
  Assets::RegisterTemplate("Wood", BuildFelledLog);
}

}  // namespace velmarin
